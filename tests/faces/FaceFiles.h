// Bitmap faces written by the tests: BDF text and PCF bytes of glyphs given
// pixel by pixel, under any character set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::test {

// One glyph: its code, its box (BBX width height xoff yoff), advance and
// pixels.
struct BdfGlyph {
  char32_t encoding;
  int width, height, xoff, yoff;
  int dwidth;
  std::vector<std::uint8_t> values;  // height rows of width values, top row first
};

// A BDF font of bpp bits a pixel holding glyphs, its codes of the character
// set registry-encoding.
std::string BdfText(int bpp, const std::vector<BdfGlyph>& glyphs,
                    std::string_view registry = "ISO10646", std::string_view encoding = "1");

// The same glyphs (1 bit a pixel: any value other than 0 is ink) as a PCF
// font of one-byte codes: the X server's compiled form, as xfonts-base
// ships its fonts.
std::vector<std::uint8_t> PcfBytes(const std::vector<BdfGlyph>& glyphs, std::string_view registry,
                                   std::string_view encoding);

// bytes compressed as a gzip file (.pcf.gz).
void WriteGzip(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kestrin::test
