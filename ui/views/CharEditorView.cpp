#include "ui/views/CharEditorView.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/views/Pointer.h"

namespace kestrin {

namespace {

constexpr int kScale = 32;  // a char pixel is a 32 x 32 block

// The marker's outline: from x = 32w to 32w + 32 over the whole height,
// under a 2-pixel pen centred on it. Masking twice changes nothing, so the
// sides may overlap.
void PaintMarker(QPainter& painter, int width, QSize size) {
  const int left = kScale * width;
  const int right = left + kScale;
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  const QColor red = QColor::fromRgb(kRed);
  painter.fillRect(left - 1, 0, 2, size.height(), red);
  painter.fillRect(right - 1, 0, 2, size.height(), red);
  painter.fillRect(left - 1, 0, right - left + 2, 1, red);
  painter.fillRect(left - 1, size.height() - 1, right - left + 2, 1, red);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
  PaintMarker(painter, document_.Char(font_, code_).Width, size());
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
