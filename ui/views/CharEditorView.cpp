#include "ui/views/CharEditorView.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/views/Pointer.h"

namespace kestrin {

namespace {

constexpr int kScale = 32;  // a char pixel is a 32 x 32 block

// Paints the part of rect inside the view as the picture's pixels under it
// keep only their red part: each char pixel's block in its own colour. The
// painter's masking raster operation would do the same, but it fills a tall
// rectangle on threads of the toolkit's pool, which it starts for it.
void PaintMasked(QPainter& painter, const QImage& colours, QRect rect) {
  rect &= QRect(QPoint(0, 0), colours.size() * kScale);
  if (rect.isEmpty()) return;
  for (int y = rect.top() / kScale; y <= rect.bottom() / kScale; ++y)
    for (int x = rect.left() / kScale; x <= rect.right() / kScale; ++x) {
      const QRect block = QRect(x * kScale, y * kScale, kScale, kScale) & rect;
      painter.fillRect(block, QColor::fromRgb(colours.pixel(x, y) & kRed));
    }
}

// The marker's outline: from x = 32w to 32w + 32 over the whole height,
// under a 2-pixel pen centred on it. Masking twice changes nothing, so the
// sides may overlap.
void PaintMarker(QPainter& painter, int width, const QImage& colours) {
  const int left = kScale * width;
  const int right = left + kScale;
  const int height = colours.height() * kScale;
  PaintMasked(painter, colours, QRect(left - 1, 0, 2, height));
  PaintMasked(painter, colours, QRect(right - 1, 0, 2, height));
  PaintMasked(painter, colours, QRect(left - 1, 0, right - left + 2, 1));
  PaintMasked(painter, colours, QRect(left - 1, height - 1, right - left + 2, 1));
}

}  // namespace

CharEditorView::CharEditorView(EditorDocument& document, QWidget* parent)
    : FontView(document, QStringLiteral("CharImage"), QSize(kCellWidth, kCellHeight), kScale,
               parent) {
  setMouseTracking(true);  // the status bar follows the pointer
  Redraw();
}

void CharEditorView::Redraw() {
  CopyChar(document_.Char(font_, code_), 0, 0);
  markerWidth_ = document_.Char(font_, code_).Width;
  update();
}

void CharEditorView::RedrawChar(int) {
  const CharRecord& record = document_.Char(font_, code_);
  // The marker runs over the whole height: a new width paints everything.
  if (record.Width != markerWidth_) {
    Redraw();
    return;
  }
  UpdatePicture(CopyChar(record, 0, 0));
}

void CharEditorView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintPicture(painter, event->rect());
  // In mask mode each pixel under the pen keeps only its red part.
  PaintMarker(painter, document_.Char(font_, code_).Width, Colours());
}

void CharEditorView::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  emit Pressed(PixelAt(event), button, event->modifiers(), event->buttons());
}

void CharEditorView::mouseMoveEvent(QMouseEvent* event) {
  emit MovedOver(PixelAt(event), event->modifiers(), event->buttons());
}

}  // namespace kestrin
