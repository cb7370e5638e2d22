// What both BMP fuzz targets check on one input: a refused picture gives one
// of the reader's messages and leaves the bitmap as it was; a read one has
// every pixel in reach, draws by colour, writes and reads back unchanged, and
// goes through the char import and the sheet transfer without harm.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "bitmap/CharPicture.h"
#include "bitmap/Dib.h"
#include "bitmap/FontSheet.h"
#include "font/FontStore.h"

namespace kestrin::fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

template <typename Load>
void FuzzOneBitmap(std::span<const std::uint8_t> input, Load load) {
  Dib dib;
  dib.SetWidth(3);
  dib.SetHeight(2);
  dib.ScanLine(1)[2] = 77;
  try {
    load(dib, input);
  } catch (const DibError& e) {
    const std::string m = e.what();
    Check(m == "Invalid DIB." || m == "Invalid DIB pixel format." || m == "Stream read error" ||
          (m.starts_with("Invalid DIB bit count (") && m.ends_with(").")));
    Check(dib.BitCount() == 8 && dib.Width() == 3 && dib.Height() == 2 && dib.ScanLine(1)[2] == 77);
    return;
  }
  Check(!dib.Empty() && dib.Width() <= kMaxDibSide && dib.Height() <= kMaxDibSide);
  Check(dib.ImageSize() == static_cast<std::size_t>(dib.RowStride()) * dib.Height());

  // Every pixel in reach (a bounded number of them, so big pictures stay quick).
  unsigned sum = 0;
  const int rows = std::min(dib.Height(), 256), columns = std::min(dib.Width(), 256);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) sum += dib.PixelColor(x, y).Red;
  Check(sum < 256u * 256 * 256);

  // Written and read back, the picture is the same.
  if (dib.ImageSize() <= (1u << 20)) {
    Dib again;
    again.LoadFromBytes(dib.SaveToBytes());
    Check(again.BitCount() == dib.BitCount() && again.Width() == dib.Width() &&
          again.Height() == dib.Height());
    for (int y = 0; y < dib.Height(); ++y)
      for (int x = 0; x < dib.Width() && x < 64; ++x)
        Check(again.PixelValue(x, y) == dib.PixelValue(x, y));
  }

  // The char import and the sheet transfer.
  const CharRecord record = CharFromPicture(dib, kDefaultPalette);
  Check(record.Width == 8);
  static Font font;
  try {
    ReadFontSheet(dib, font, kDefaultPalette);
  } catch (const DibError&) {
    Check(dib.BitCount() != 8 || dib.Width() < 128 || dib.Height() < 192);
  }
}

}  // namespace kestrin::fuzz
