// Looking at a ROM image's bytes as glyphs of a chosen form, to find a font
// by eye: the form as a font's layout, and that layout written out as a
// description (Layout.h) that ReadLayoutDescription reads back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "layout/FindWidths.h"
#include "layout/Layout.h"
#include "layout/NamedCodecs.h"

namespace kestrin {

struct GlyphProbe {
  std::string codec = "gba-4bpp";  // a named codec
  std::string tiles;               // "rows", "columns", or "" for the codec's own
  int cellWidth = 8;
  int cellHeight = 8;
  std::uint64_t bitOffset = 0;  // of glyph 0, from the image's first bit
  std::uint32_t stride = 32;    // bytes from one glyph to the next
  int count = 256;
};

// The probe's codec; throws LayoutError for a name NamedCodecs lacks.
const NamedCodec& ProbeCodec(const GlyphProbe& probe);

// Whether glyphs of the codec may start inside a byte: only a plain stream
// of bits, not 8 x 8 tiles, whose rows would fall apart.
bool AllowsBitStarts(const NamedCodec& codec, std::string_view tiles);

// The bytes of one glyph of the codec in a width x height cell: every bit of
// its tiles, or of its rows.
std::uint32_t NaturalStride(const NamedCodec& codec, std::string_view tiles, int width, int height);

// The probe as a font: glyph 0 at bitOffset / 8, its bits moved on by
// bitOffset % 8; no widths (every char the cell's width).
FontLayout ProbeFontLayout(const GlyphProbe& probe);

// A whole description of one font as the probe reads it, named name, matching
// images of at least romSize bytes and, unless gameCode is "", that game
// code; with the widths of the table found, or none. A glyph 0 that starts
// inside a byte is written as its bits, any other by the codec's name.
std::string ProbeDescription(const GlyphProbe& probe, std::string_view name, std::uint64_t romSize,
                             std::string_view gameCode, const WidthsCandidate* widths = nullptr);

}  // namespace kestrin
