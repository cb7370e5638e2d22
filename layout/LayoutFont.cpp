/*
 * Copies one font's pixels and widths between a ROM image and a LayoutFont, at the places a
 * FontLayout gives. Reading and writing run alike: Require checks the instance and the fit, a
 * codec built from the layout's bit offsets moves the glyphs, then a second pass moves the widths.
 * Both directions find their bytes through GlyphStart and TableByte, so what one writes the other
 * reads back from the same place. The overloads taking a GameLayout look the font up by number and
 * pass it on.
 */
#include "layout/LayoutFont.h"

#include <string>

#include "layout/GlyphCodec.h"

namespace kestrin {

namespace {

// The range check comes first, so InstanceStart never casts a negative number to unsigned. The
// message counts from one: instance 2 of a font with 2 instances gives "has 2 instances, not 3".
void Require(const FontLayout& font, int instance, std::size_t romSize) {
  if (instance < 0 || instance >= font.instances)
    throw std::out_of_range("font \"" + font.name + "\" has " + std::to_string(font.instances) +
                            " instances, not " + std::to_string(instance + 1));
  CheckInstanceFitsRom(font, instance, romSize);
}

// One step shifts the glyphs and the width table alike, as GlyphStart and TableByte both add it.
// The cast comes before the product so that it is not computed in int.
std::uint64_t InstanceStart(const FontLayout& font, int instance) {
  return static_cast<std::uint64_t>(instance) * font.instanceStep;
}

std::size_t GlyphStart(const FontLayout& font, int instance, int c) {
  return static_cast<std::size_t>(font.glyphs.at + InstanceStart(font, instance) +
                                  static_cast<std::uint64_t>(c) * font.glyphs.stride);
}

// The width table's byte and nibble shift of char c (shift 0 for 8 bits).
std::size_t TableByte(const FontLayout& font, int instance, int c, int& shift) {
  const std::uint64_t base = font.widths.at + InstanceStart(font, instance);
  if (font.widths.bits == 8) {
    shift = 0;
    return static_cast<std::size_t>(base + static_cast<std::uint64_t>(c));
  }
  // Two chars share a byte, and the order says which half the even one takes. With LowFirst, char
  // 4 gives byte 2 with shift 0 and char 5 gives byte 2 with shift 4; the other order swaps the
  // shifts.
  const bool lowNibble = (c % 2 == 0) == (font.widths.order == NibbleOrder::LowFirst);
  shift = lowNibble ? 0 : 4;
  return static_cast<std::size_t>(base + static_cast<std::uint64_t>(c / 2));
}

const FontLayout& FontOf(const GameLayout& layout, int font) {
  if (font < 0 || static_cast<std::size_t>(font) >= layout.fonts.size())
    throw std::out_of_range("the layout \"" + layout.name + "\" has " +
                            std::to_string(layout.fonts.size()) + " fonts, not " +
                            std::to_string(font + 1));
  return layout.fonts[static_cast<std::size_t>(font)];
}

}  // namespace

LayoutFont MakeLayoutFont(const FontLayout& font) {
  LayoutFont chars;
  chars.count = font.count;
  chars.cellWidth = font.cellWidth;
  chars.cellHeight = font.cellHeight;
  chars.bpp = font.bpp;
  // CellPixels multiplies the cell sizes, so they must be set before this line.
  chars.pixels.assign(static_cast<std::size_t>(font.count) * chars.CellPixels(), 0);
  chars.widths.assign(static_cast<std::size_t>(font.count), 0);
  return chars;
}

LayoutFont ReadLayoutFont(std::span<const std::uint8_t> rom, const FontLayout& font, int instance) {
  Require(font, instance, rom.size());
  LayoutFont chars = MakeLayoutFont(font);
  const auto codec = CodecFor(font.glyphs.bits, font.bpp);
  for (int c = 0; c < font.count; ++c)
    codec->Decode(rom.data() + GlyphStart(font, instance, c), chars.Glyph(c));

  const WidthPlacement& widths = font.widths;
  for (int c = 0; c < font.count; ++c) {
    std::uint8_t& width = chars.widths[static_cast<std::size_t>(c)];
    switch (widths.form) {
      case WidthForm::None:
        width = static_cast<std::uint8_t>(widths.advance);
        break;
      case WidthForm::Table: {
        int shift = 0;
        const std::uint8_t byte = rom[TableByte(font, instance, c, shift)];
        width = widths.bits == 8 ? byte : static_cast<std::uint8_t>((byte >> shift) & 0x0F);
        break;
      }
      case WidthForm::Record:
        // The width lies at a fixed offset from the start of the char's own glyph, so it moves
        // with the stride.
        width = rom[GlyphStart(font, instance, c) + widths.offset];
        break;
    }
  }
  return chars;
}

void WriteLayoutFont(std::span<std::uint8_t> rom, const FontLayout& font, int instance,
                     const LayoutFont& chars) {
  Require(font, instance, rom.size());
  // An empty font serves as the measure. Comparing the vector sizes too keeps Glyph(c) and
  // widths[c] inside their vectors in the loops below.
  const LayoutFont shape = MakeLayoutFont(font);
  if (chars.count != shape.count || chars.cellWidth != shape.cellWidth ||
      chars.cellHeight != shape.cellHeight || chars.pixels.size() != shape.pixels.size() ||
      chars.widths.size() != shape.widths.size())
    throw LayoutError("font \"" + font.name + "\" holds " + std::to_string(font.count) +
                      " chars of " + std::to_string(font.cellWidth) + " x " +
                      std::to_string(font.cellHeight) + ", not " + std::to_string(chars.count) +
                      " of " + std::to_string(chars.cellWidth) + " x " +
                      std::to_string(chars.cellHeight));

  const auto codec = CodecFor(font.glyphs.bits, font.bpp);
  for (int c = 0; c < font.count; ++c)
    codec->Encode(chars.Glyph(c), rom.data() + GlyphStart(font, instance, c));

  const WidthPlacement& widths = font.widths;
  for (int c = 0; c < font.count; ++c) {
    const std::uint8_t width = chars.widths[static_cast<std::size_t>(c)];
    // With WidthForm::None neither branch runs: the ROM has no place for widths, and those in
    // chars are dropped.
    if (widths.form == WidthForm::Table) {
      int shift = 0;
      std::uint8_t& byte = rom[TableByte(font, instance, c, shift)];
      // For a nibble, byte 0xA7 with shift 4 and width 0x1C becomes 0xC7: the low half stays and
      // the width loses its upper bits.
      if (widths.bits == 8)
        byte = width;
      else
        byte = static_cast<std::uint8_t>((byte & ~(0x0F << shift)) | (width & 0x0F) << shift);
    } else if (widths.form == WidthForm::Record) {
      rom[GlyphStart(font, instance, c) + widths.offset] = width;
    }
  }
}

LayoutFont ReadLayoutFont(std::span<const std::uint8_t> rom, const GameLayout& layout, int font,
                          int instance) {
  return ReadLayoutFont(rom, FontOf(layout, font), instance);
}

void WriteLayoutFont(std::span<std::uint8_t> rom, const GameLayout& layout, int font, int instance,
                     const LayoutFont& chars) {
  WriteLayoutFont(rom, FontOf(layout, font), instance, chars);
}

}  // namespace kestrin
