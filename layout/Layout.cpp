/*
 * Works out where a font's glyphs and widths end in a ROM image and refuses a layout that reaches
 * past the image. The checks go from layout to font to instance, and RequireEnd throws at the
 * first end that does not fit. Ends are 64-bit offsets one past the last byte used.
 */
#include "layout/Layout.h"

#include <algorithm>

namespace kestrin {

namespace {

std::uint64_t InstanceStart(const FontLayout& font, int instance) {
  // Instance 0 adds nothing, so a font of one instance can leave its step at 0.
  return static_cast<std::uint64_t>(instance) * font.instanceStep;
}

std::uint32_t MaxOf(const std::vector<std::uint32_t>& offsets) {
  return offsets.empty() ? 0 : *std::max_element(offsets.begin(), offsets.end());
}

std::string FontName(const FontLayout& font, int instance) {
  std::string name = "font \"" + font.name + "\"";
  if (font.instances > 1)
    name += " (" + std::to_string(instance + 1) + " of " + std::to_string(font.instances) + ")";
  return name;
}

void RequireEnd(const FontLayout& font, int instance, const char* key, const char* what,
                std::uint64_t end, std::uint64_t romSize) {
  // An end equal to romSize still fits, since it is one past the last byte.
  if (end <= romSize) return;
  throw LayoutError(FontName(font, instance) + ": " + key + ": " + what + " end at byte " +
                    std::to_string(end) + ", past the ROM's " + std::to_string(romSize) + " bytes");
}

}  // namespace

std::uint64_t GlyphsEnd(const FontLayout& font, int instance) {
  const GlyphBits& bits = font.glyphs.bits;
  // The largest offset of each list gives the last bit, as every combination of the three occurs.
  // The sum is widened first so that it cannot wrap.
  const std::uint64_t lastBit = std::uint64_t{MaxOf(bits.planes)} + MaxOf(bits.x) + MaxOf(bits.y);
  // The last glyph counts up to its last pixel bit, not its whole stride. With at 0, count 2,
  // stride 128 and last bit 1000, the end is 128 + 125 + 1 = 254. Count must be at least 1.
  return font.glyphs.at + InstanceStart(font, instance) +
         static_cast<std::uint64_t>(font.count - 1) * font.glyphs.stride + lastBit / 8 + 1;
}

std::uint64_t WidthTableBytes(const FontLayout& font) {
  if (font.widths.form != WidthForm::Table) return 0;
  const auto count = static_cast<std::uint64_t>(font.count);
  // An odd count leaves half a byte over, which still takes a byte: 5 chars need 3.
  return font.widths.bits == 4 ? (count + 1) / 2 : count;
}

std::uint64_t WidthTableEnd(const FontLayout& font, int instance) {
  if (font.widths.form != WidthForm::Table) return 0;
  return font.widths.at + InstanceStart(font, instance) + WidthTableBytes(font);
}

void CheckInstanceFitsRom(const FontLayout& font, int i, std::uint64_t romSize) {
  RequireEnd(font, i, "glyphs.at", "the glyphs", GlyphsEnd(font, i), romSize);
  if (font.widths.form == WidthForm::Table)
    RequireEnd(font, i, "widths.at", "the widths", WidthTableEnd(font, i), romSize);
  // The width byte may lie after the glyph's last pixel bit, where the check of the glyphs does
  // not reach.
  if (font.widths.form == WidthForm::Record)
    RequireEnd(font, i, "widths.offset", "the widths",
               font.glyphs.at + InstanceStart(font, i) +
                   static_cast<std::uint64_t>(font.count - 1) * font.glyphs.stride +
                   font.widths.offset + 1,
               romSize);
}

void CheckFontFitsRom(const FontLayout& font, std::uint64_t romSize) {
  for (int i = 0; i < font.instances; ++i) CheckInstanceFitsRom(font, i, romSize);
}

void CheckLayoutFitsRom(const GameLayout& layout, std::uint64_t romSize) {
  for (const FontLayout& font : layout.fonts) CheckFontFitsRom(font, romSize);
}

}  // namespace kestrin
