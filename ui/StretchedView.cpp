#include "ui/StretchedView.h"

#include <cstring>

namespace kestrin {

namespace {

// Stretches bitmap row sy over its band of factorY picture rows: each bitmap
// pixel becomes a block in the colour its value has in the colour table.
void StretchRow(const std::uint8_t* source, int sourceWidth, const QRgb* lut,
                const std::uint64_t* pairs, int factorX, int factorY, uchar* first,
                qsizetype stride, std::size_t rowBytes) {
  auto* line = reinterpret_cast<QRgb*>(first);
  if (factorX == 2) {
    // Two screen pixels per bitmap pixel: one 64-bit store each, eight at a time.
    auto* out = reinterpret_cast<std::uint64_t*>(line);
    int sx = 0;
    for (; sx + 8 <= sourceWidth; sx += 8, out += 8) {
      const std::uint8_t* p = source + sx;
      out[0] = pairs[p[0]];
      out[1] = pairs[p[1]];
      out[2] = pairs[p[2]];
      out[3] = pairs[p[3]];
      out[4] = pairs[p[4]];
      out[5] = pairs[p[5]];
      out[6] = pairs[p[6]];
      out[7] = pairs[p[7]];
    }
    for (; sx < sourceWidth; ++sx) *out++ = pairs[source[sx]];
  } else {
    for (int sx = 0; sx < sourceWidth; ++sx, line += factorX)
      std::fill_n(line, factorX, lut[source[sx]]);
  }
  for (int r = 1; r < factorY; ++r) std::memcpy(first + r * stride, first, rowBytes);
}

}  // namespace

RowSpan StretchedView::Draw(const Dib& dib, QImage& picture) {
  RowSpan rewritten;
  const int sourceWidth = dib.Width();
  const int sourceHeight = dib.Height();
  if (sourceWidth == 0 || sourceHeight == 0) return rewritten;
  const int factorX = picture.width() / sourceWidth;
  const int factorY = picture.height() / sourceHeight;

  // New colours or a new size: every row again.
  const bool all =
      sourceWidth != drawnWidth_ || sourceHeight != drawnHeight_ || dib.Colors() != drawnColors_;
  if (all) {
    drawn_.assign(static_cast<std::size_t>(sourceWidth) * sourceHeight, 0);
    drawnColors_ = dib.Colors();
    drawnWidth_ = sourceWidth;
    drawnHeight_ = sourceHeight;
  }

  QRgb lut[256];
  std::uint64_t pairs[256];  // the same colour twice
  for (std::size_t i = 0; i < 256; ++i) {
    lut[i] = qRgb(drawnColors_[i].Red, drawnColors_[i].Green, drawnColors_[i].Blue);
    pairs[i] = lut[i] | std::uint64_t{lut[i]} << 32;
  }

  const qsizetype stride = picture.bytesPerLine();
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(QRgb);
  uchar* bits = picture.bits();
  for (int sy = 0; sy < sourceHeight; ++sy) {
    const std::uint8_t* source = dib.ScanLine(sy);
    std::uint8_t* drawn = drawn_.data() + static_cast<std::size_t>(sy) * sourceWidth;
    const int top = sy * factorY, bottom = top + factorY;
    const bool stale = top < stale_.Bottom && bottom > stale_.Top;
    if (!all && !stale && std::memcmp(drawn, source, static_cast<std::size_t>(sourceWidth)) == 0)
      continue;
    std::memcpy(drawn, source, static_cast<std::size_t>(sourceWidth));
    StretchRow(source, sourceWidth, lut, pairs, factorX, factorY, bits + top * stride, stride,
               rowBytes);
    rewritten.Add(top, bottom);
  }
  stale_ = {};
  return rewritten;
}

}  // namespace kestrin
