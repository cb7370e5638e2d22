/*
 * Builds the expected picture of some text straight from the font's records and compares a picture
 * file with it. A test hands the drawing made by the first function to the second, which loads the
 * file and returns a failure at the first kind of mismatch: depth, size, pixels, then colours.
 */
#include "PictureCheck.h"

#include <algorithm>

#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"

namespace kestrin::test {

Drawing DrawLines(const Font& font, const std::vector<std::vector<std::uint8_t>>& lines,
                  int spacing) {
  Drawing d;
  for (const auto& line : lines) {
    int w = 0;
    // Spacing goes between chars only: three chars 5 wide with spacing 1 give 5 + 6 + 6 = 17.
    for (std::size_t i = 0; i < line.size(); ++i) w += font[line[i]].Width + (i ? spacing : 0);
    d.width = std::max(d.width, w);
  }
  d.height = 12 * static_cast<int>(lines.size());
  d.pixels.assign(static_cast<std::size_t>(d.width * d.height), 0);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    int pen = 0;
    for (const std::uint8_t code : lines[n]) {
      const CharRecord& record = font[code];
      // A record has 8 pixels a row, so a char of width 10 draws 8 columns while the pen still
      // moves on by 10 + spacing.
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < std::min<int>(record.Width, 8); ++x)
          d.At(pen + x, 12 * static_cast<int>(n) + y) = record.Pixels[8 * y + x];
      pen += record.Width + spacing;
    }
  }
  return d;
}

::testing::AssertionResult PictureIs(const std::string& path, const Drawing& expected,
                                     const PaletteColors& palette) {
  Dib read;
  LoadPictureFile(read, path);
  if (read.BitCount() != 8)
    return ::testing::AssertionFailure() << path << ": " << read.BitCount() << " bits a pixel";
  // Must come before the pixel loops, which run over the drawing's size and would ask a smaller
  // picture for pixels it lacks.
  if (read.Width() != expected.width || read.Height() != expected.height)
    return ::testing::AssertionFailure() << path << ": " << read.Width() << " x " << read.Height()
                                         << ", not " << expected.width << " x " << expected.height;
  int wrong = 0;
  std::string first;
  // The count goes up at each differing pixel, but the text is made only at the first, in row
  // order.
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (read.PixelValue(x, y) != expected.At(x, y) && wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                std::to_string(read.PixelValue(x, y)) + ", not " +
                std::to_string(expected.At(x, y));
  if (wrong)
    return ::testing::AssertionFailure()
           << path << ": " << wrong << " pixels differ, first " << first;
  for (int i = 0; i < kPaletteSize; ++i) {
    const RgbQuad& c = read.Colors()[static_cast<std::size_t>(i)];
    const TColor want = palette[static_cast<std::size_t>(i)];
    if (c.Red != RedOf(want) || c.Green != GreenOf(want) || c.Blue != BlueOf(want) ||
        c.Reserved != 0)
      return ::testing::AssertionFailure() << path << ": colour " << i << " is not the palette's";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kestrin::test
