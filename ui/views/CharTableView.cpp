#include "ui/views/CharTableView.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/views/Pointer.h"

namespace kestrin {

namespace {

constexpr int kColumns = 16;  // chars in a row of the table
constexpr int kScale = 2;     // screen pixels to a char pixel, each way
// A char's cell on screen.
constexpr int kCellScreenWidth = kCellWidth * kScale;    // 16
constexpr int kCellScreenHeight = kCellHeight * kScale;  // 24

// Where a char's pixels lie in the picture.
int CellLeft(int code) {
  return kCellWidth * (code % kColumns);
}
int CellTop(int code) {
  return kCellHeight * (code / kColumns);
}

QRect CellOnScreen(int code) {
  return {kCellScreenWidth * (code % kColumns), kCellScreenHeight * (code / kColumns),
          kCellScreenWidth, kCellScreenHeight};
}

}  // namespace

CharTableView::CharTableView(EditorDocument& document, QWidget* parent)
    : FontView(document, QStringLiteral("CharsImage"),
               QSize(kCellWidth * kColumns, kCellHeight * kCharCount / kColumns), kScale, parent) {
  Redraw();
}

void CharTableView::Redraw() {
  const Font& font = document_.Data().FontData[font_];
  for (int code = 0; code < kCharCount; ++code) CopyChar(font[code], CellLeft(code), CellTop(code));
  // Everything, the frame wherever it stands included.
  update();
}

void CharTableView::RedrawChar(int code) {
  UpdatePicture(CopyChar(document_.Data().FontData[font_][code], CellLeft(code), CellTop(code)));
}

void CharTableView::CurrentMoved(std::uint8_t before) {
  // The frame moves: the cell it leaves and the one it goes to.
  update(CellOnScreen(before));
  update(CellOnScreen(code_));
}

void CharTableView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintPicture(painter, event->rect());
  // The red frame over the outermost pixels of the current char's cell.
  painter.setPen(QColor::fromRgb(kRed));
  painter.drawRect(CellOnScreen(code_).adjusted(0, 0, -1, -1));
}

void CharTableView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelAt(event);
  emit CharChosen(static_cast<std::uint8_t>(
      ((at.y() / kCellScreenHeight) * kColumns + at.x() / kCellScreenWidth) & 0xFF));
}

}  // namespace kestrin
