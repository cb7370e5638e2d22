#include "ui/views/CharEditorView.h"

#include <cstring>

namespace kestrin {

CharEditorView::CharEditorView(EditorDocument& document, QWidget* parent)
    : FontView(document, QStringLiteral("CharImage"), kCellWidth, kCellHeight, parent) {
  setMouseTracking(true);  // the status bar follows the pointer
  Redraw();
}

void CharEditorView::Redraw() {
  const CharRecord& record = document_.Char(font_, code_);
  for (int r = 0; r < kCellHeight; ++r)
    std::memcpy(dib_.ScanLine(r), &record.Pixels[kRecordColumns * r], kCellWidth);
  QImage& picture = Picture();
  // The marker runs over the whole height: a new width draws everything again.
  const bool newWidth = markerWidth_ != record.Width;
  if (newWidth) view_.InvalidateAll();
  RowSpan changed = view_.Draw(dib_, picture);

  // The width marker: the outline from x = 32w to 32w + 32 over the whole
  // height, drawn with a 2-pixel pen centred on it in mask mode, so each
  // pixel under the pen keeps only its red part. Masking twice changes
  // nothing, so the rows not stretched again may be masked again.
  const int left = 32 * record.Width;
  const int right = left + 32;
  const int width = picture.width();
  const int height = picture.height();
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  auto mask = [&](int x, int y) {
    if (x < 0 || x >= width) return;
    reinterpret_cast<QRgb*>(bits + y * stride)[x] &= kRed;
  };
  if (left - 1 < width) {
    for (int y = 0; y < height; ++y) {
      if (y == 0 || y == height - 1) {  // the top and bottom sides
        for (int x = left - 1; x <= right; ++x) mask(x, y);
      } else {  // the left and right sides
        for (int x : {left - 1, left, right - 1, right}) mask(x, y);
      }
    }
  }
  if (newWidth) changed.Add(0, height);
  markerWidth_ = record.Width;
  Changed(changed.Top, changed.Bottom);
}

}  // namespace kestrin
