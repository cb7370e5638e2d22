/*
 * Turns a probe's settings into a FontLayout and writes that layout out as TOML text.
 * ProbeDescription builds on ProbeFontLayout, which asks ProbeCodec first, so an unknown codec
 * name throws before text is made. When glyph 0 starts inside a byte, the layout's codec name
 * stays empty, and that is what makes ProbeDescription write the bit offsets instead of a name.
 * Nothing is kept between calls.
 */
#include "layout/GlyphProbe.h"

#include <cstdio>

#include "platform/HexNumber.h"

namespace kestrin {

namespace {

// A TOML basic string.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string Numbers(const std::vector<std::uint32_t>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i)
    text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

}  // namespace

const NamedCodec& ProbeCodec(const GlyphProbe& probe) {
  const NamedCodec* codec = FindNamedCodec(probe.codec);
  if (!codec) throw LayoutError("no codec is named \"" + probe.codec + "\"");
  return *codec;
}

bool AllowsBitStarts(const NamedCodec& codec, std::string_view tiles) {
  return !codec.tiled && tiles.empty();
}

std::uint32_t NaturalStride(const NamedCodec& codec, std::string_view tiles, int width,
                            int height) {
  const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
  const auto bpp = static_cast<std::uint32_t>(codec.bpp);
  // Both sides are rounded up to whole tiles of 8 * bpp bytes: a 12 x 12 cell at 4 bpp takes 2 * 2
  // * 32 = 128 bytes.
  if (codec.tiled || !tiles.empty()) return ((w + 7) / 8) * ((h + 7) / 8) * 8 * bpp;
  // Each row is rounded up to whole bytes here: 12 x 12 takes 24 bytes, where the unbroken stream
  // below takes 18 at 1 bpp.
  if (codec.name == "linear-1bpp") return (w + 7) / 8 * h;
  return (w * h * bpp + 7) / 8;
}

FontLayout ProbeFontLayout(const GlyphProbe& probe) {
  const NamedCodec& codec = ProbeCodec(probe);
  FontLayout font;
  font.name = "Font";
  font.count = probe.count;
  font.cellWidth = probe.cellWidth;
  font.cellHeight = probe.cellHeight;
  font.bpp = codec.bpp;
  font.glyphs.at = probe.bitOffset / 8;
  font.glyphs.stride = probe.stride;
  font.glyphs.bits = NamedCodecBits(codec, probe.tiles, probe.cellWidth, probe.cellHeight);
  const auto shift = static_cast<std::uint32_t>(probe.bitOffset % 8);
  if (shift) {
    // A pixel bit's offset is a sum of one plane, one x and one y, so the shift goes into the
    // planes alone. A bitOffset of 21 gives byte 2 and a shift of 5.
    for (std::uint32_t& plane : font.glyphs.bits.planes) plane += shift;
  } else {
    font.glyphs.codec = codec.name;
    font.glyphs.tiles = probe.tiles;
  }
  font.widths.form = WidthForm::None;
  font.widths.advance = probe.cellWidth;
  return font;
}

std::string ProbeDescription(const GlyphProbe& probe, std::string_view name, std::uint64_t romSize,
                             std::string_view gameCode, const WidthsCandidate* widths) {
  const FontLayout font = ProbeFontLayout(probe);
  std::string text =
      "name = " + Quoted(name) + "\n\n[match]\nmin_size = " + HexNumber(romSize) + "\n";
  if (!gameCode.empty()) text += "game_code = " + Quoted(gameCode) + "\n";
  text += "\n[[font]]\nname = \"Font\"\ncount = " + std::to_string(font.count) + "\ncell = [" +
          std::to_string(font.cellWidth) + ", " + std::to_string(font.cellHeight) +
          "]\nbpp = " + std::to_string(font.bpp) +
          "\nglyphs = { at = " + HexNumber(font.glyphs.at) +
          ", stride = " + std::to_string(font.glyphs.stride);
  if (font.glyphs.codec.empty()) {
    const GlyphBits& bits = font.glyphs.bits;
    text += ", planes = " + Numbers(bits.planes) + ", x = " + Numbers(bits.x) +
            ", y = " + Numbers(bits.y);
  } else {
    text += ", codec = " + Quoted(font.glyphs.codec);
    if (!font.glyphs.tiles.empty()) text += ", tiles = " + Quoted(font.glyphs.tiles);
  }
  text += " }\n";
  text += widths ? WidthsCandidateKey(*widths) : std::string("widths = { form = \"none\" }");
  return text + "\n";
}

}  // namespace kestrin
