#include "ui/views/CharTableView.h"

#include <cstring>

namespace kestrin {

CharTableView::CharTableView(EditorDocument& document, QWidget* parent)
    : FontView(document, QStringLiteral("CharsImage"), kCellWidth * 16, kCellHeight * 16, parent) {
  Redraw();
}

void CharTableView::Redraw() {
  const Font& font = document_.Data().FontData[font_];
  for (int row = 0; row < 16; ++row)
    for (int r = 0; r < kCellHeight; ++r) {
      std::uint8_t* line = dib_.ScanLine(kCellHeight * row + r);
      for (int column = 0; column < 16; ++column)  // a fixed size: one 8-byte move
        std::memcpy(line + kCellWidth * column, &font[16 * row + column].Pixels[kRecordColumns * r],
                    kCellWidth);
    }
  QImage& picture = Picture();
  // The red frame over the outermost pixels of the current char's block;
  // where it stood before, the table is stretched again.
  const int x0 = 16 * (code_ % 16);
  const int y0 = 24 * (code_ / 16);
  RowSpan changed;
  if (frameTop_ >= 0 && (frameLeft_ != x0 || frameTop_ != y0)) {
    view_.Invalidate(frameTop_, frameTop_ + 24);
    changed.Add(frameTop_, frameTop_ + 24);
  }
  const RowSpan stretched = view_.Draw(dib_, picture);
  if (!stretched.Empty()) changed.Add(stretched.Top, stretched.Bottom);

  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
  std::fill_n(line(y0) + x0, 16, kRed);
  std::fill_n(line(y0 + 23) + x0, 16, kRed);
  for (int y = y0; y < y0 + 24; ++y) {
    line(y)[x0] = kRed;
    line(y)[x0 + 15] = kRed;
  }
  changed.Add(y0, y0 + 24);
  frameLeft_ = x0;
  frameTop_ = y0;
  Changed(changed.Top, changed.Bottom);
}

}  // namespace kestrin
