// A text as the tests draw it themselves, and the check that a picture file
// holds such a drawing in the font's palette.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin::test {

// Pixel values, row by row.
struct Drawing {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Lines of char codes as the game draws them: each char's columns 0..7
// within its width, the pen moving on by width + spacing, 12 rows a line,
// as wide as the widest line; background 0 elsewhere.
Drawing DrawLines(const Font& font, const std::vector<std::vector<std::uint8_t>>& lines,
                  int spacing);

// Whether the picture file (PNG or BMP by its name) is an 8-bit picture of
// the drawing's pixel values whose first 16 colours are the palette's.
::testing::AssertionResult PictureIs(const std::string& path, const Drawing& expected,
                                     const PaletteColors& palette);

}  // namespace kestrin::test
