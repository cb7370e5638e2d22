/*
 * Converts between pixel values and 8-bit bitmaps whose colour table is the palette. Both
 * directions share DisplayColors, so an index in such a bitmap is itself the pixel value, and
 * reading a char back needs only a nearest-colour draw and a copy.
 */
#include "bitmap/CharPicture.h"

#include <cstring>

namespace kestrin {

ColorTable DisplayColors(const PaletteColors& palette) {
  ColorTable table{};  // every byte 0: values 16..255 draw black
  for (int i = 0; i < kPaletteSize; ++i) {
    const TColor c = palette[static_cast<std::size_t>(i)];
    table[static_cast<std::size_t>(i)] =
        RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), static_cast<std::uint8_t>(c >> 24)};
  }
  return table;
}

Dib ValuesDib(int width, int height, const std::uint8_t* values, const PaletteColors& palette) {
  Dib dib;
  dib.SetBitCount(8);
  dib.SetWidth(width);
  dib.SetHeight(height);
  dib.Colors() = DisplayColors(palette);
  // The values are packed while bitmap rows are padded to 4 bytes: at width 10 the source advances
  // 10 bytes and the bitmap 12.
  for (int y = 0; y < height; ++y)
    std::memcpy(dib.ScanLine(y), values + static_cast<std::size_t>(y) * width,
                static_cast<std::size_t>(width));
  return dib;
}

Dib CharDib(const CharRecord& record, const PaletteColors& palette) {
  return ValuesDib(kCellWidth, kCellHeight, record.Pixels, palette);
}

CharRecord CharFromPicture(const Dib& picture, const PaletteColors& palette) {
  if (picture.Empty()) throw DibError("Invalid DIB.");
  Dib charDib = CharDib(CharRecord{}, palette);
  charDib.DrawByNearestColor(picture);
  CharRecord record{};
  for (int y = 0; y < kCellHeight; ++y)
    std::memcpy(record.Pixels + kRecordColumns * y, charDib.ScanLine(y), kCellWidth);
  record.Width = kCellWidth;
  return record;
}

}  // namespace kestrin
