// Small helpers the layout tests share: a description of one font, and
// random fonts and images.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"

namespace kestrin::test {

// A description of one font; glyphs and widths are the inline tables'
// insides, extra goes into the [[font]] table.
inline std::string OneFontDescription(int count, int width, int height, int bpp,
                                      const std::string& glyphs, const std::string& widths,
                                      const std::string& extra = "") {
  return "name = \"Test\"\n[match]\nmin_size = 1\n[[font]]\nname = \"Main\"\ncount = " +
         std::to_string(count) + "\ncell = [" + std::to_string(width) + ", " +
         std::to_string(height) + "]\nbpp = " + std::to_string(bpp) + "\n" + extra + "glyphs = { " +
         glyphs + " }\nwidths = { " + widths + " }\n";
}

inline FontLayout OneFont(int count, int width, int height, int bpp, const std::string& glyphs,
                          const std::string& widths, const std::string& extra = "") {
  return ReadLayoutDescription(OneFontDescription(count, width, height, bpp, glyphs, widths, extra),
                               "test.toml")
      .fonts.at(0);
}

inline std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Chars of the layout's shape with random pixels (0 .. 2^bpp - 1) and widths.
inline LayoutFont RandomChars(const FontLayout& layout, unsigned seed) {
  LayoutFont chars = MakeLayoutFont(layout);
  std::mt19937 rng(seed);
  for (auto& p : chars.pixels) p = static_cast<std::uint8_t>(rng() % (1u << layout.bpp));
  for (auto& w : chars.widths) w = static_cast<std::uint8_t>(rng());
  return chars;
}

}  // namespace kestrin::test
