// A font moved between a ROM image and plain values through its layout.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "layout/Layout.h"

namespace kestrin {

// The chars of one font: pixel values a byte each and a width each.
struct LayoutFont {
  int count = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int bpp = 0;
  // Char c's pixel (x, y) is pixels[(c * cellHeight + y) * cellWidth + x].
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> widths;

  std::size_t CellPixels() const { return static_cast<std::size_t>(cellWidth) * cellHeight; }
  std::uint8_t* Glyph(int c) { return pixels.data() + c * CellPixels(); }
  const std::uint8_t* Glyph(int c) const { return pixels.data() + c * CellPixels(); }

  bool operator==(const LayoutFont&) const = default;
};

// An empty font of the layout's shape: every pixel 0, every width 0.
LayoutFont MakeLayoutFont(const FontLayout& font);

// Reads instance (0 .. instances - 1) of the font: pixels 0 .. 2^bpp - 1,
// widths as the form gives them. Throws LayoutError when the font does not
// fit the image, std::out_of_range for an instance the layout lacks.
LayoutFont ReadLayoutFont(std::span<const std::uint8_t> rom, const FontLayout& font, int instance);

// Writes the chars into instance of the font: pixel values and widths
// reduced to the bits the layout gives them. Only the layout's bits change:
// other bytes, other bits of the glyphs' bytes and the other nibble of a
// shared width byte keep theirs. Throws as ReadLayoutFont does, before
// anything is written, and LayoutError when chars are not of the layout's
// shape.
void WriteLayoutFont(std::span<std::uint8_t> rom, const FontLayout& font, int instance,
                     const LayoutFont& chars);

// The same for font number font (0 ..) of the layout; std::out_of_range for a
// font the layout lacks.
LayoutFont ReadLayoutFont(std::span<const std::uint8_t> rom, const GameLayout& layout, int font,
                          int instance);
void WriteLayoutFont(std::span<std::uint8_t> rom, const GameLayout& layout, int font, int instance,
                     const LayoutFont& chars);

}  // namespace kestrin
