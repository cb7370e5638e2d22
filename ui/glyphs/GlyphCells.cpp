/*
 * Turns pictures of pixel values into Qt images, one colour lookup per pixel, writing rows in
 * place as QRgb, which fits because Format_RGB32 holds 32 bits a pixel.
 */
#include "ui/glyphs/GlyphCells.h"

namespace kestrin {

namespace {

QRgb Rgb(TColor c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

QImage PreviewImage(const IndexPicture& picture, const PaletteColors& palette) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) line[x] = Rgb(PreviewColor(picture.At(x, y), palette));
  }
  return image;
}

QImage SampleImage(const IndexPicture& picture, const PaletteColors& palette) {
  QImage image(kSampleZoom * picture.width, kSampleZoom * picture.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Integer division repeats each picture pixel: at zoom 3, x 0 to 2 read column 0, x 3 to 5
      // column 1.
      const std::uint8_t value = picture.At(x / kSampleZoom, y / kSampleZoom);
      // The test guards the index, as a value may lie past the palette's end.
      line[x] = value < kPaletteSize ? Rgb(palette[value]) : qRgb(0, 0, 0);
    }
  }
  return image;
}

}  // namespace kestrin
