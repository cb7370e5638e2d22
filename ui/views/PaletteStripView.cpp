#include "ui/views/PaletteStripView.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/views/Pointer.h"

namespace kestrin {

namespace {

constexpr int kSide = 16;  // a colour's square

std::uint8_t ColourAt(const QMouseEvent* event) {
  return static_cast<std::uint8_t>(PixelAt(event).y() / kSide);
}

}  // namespace

PaletteStripView::PaletteStripView(EditorDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setObjectName(QStringLiteral("PaletteImage"));
  setFixedSize(kSide, kSide * kPaletteSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&document_, &EditorDocument::PaletteChanged, this, [this] { update(); });
}

void PaletteStripView::ShowCurrent(std::uint8_t colour) {
  current_ = colour;
  update();
}

void PaletteStripView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < kPaletteSize; ++i) {
    const TColor c = document_.Palette()[static_cast<std::size_t>(i)];
    painter.fillRect(0, kSide * i, kSide, kSide, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
  }
  if (current_ >= kPaletteSize) return;
  // The frame of the current colour: the square's outline under a 3-pixel
  // pen in inverting mode. It reaches one row into the square above; the row
  // it reaches into the square below is that square's again, as when the
  // squares are painted after it, from the top.
  const int top = kSide * current_;
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.fillRect(0, top - 1, kSide, 3, Qt::black);              // top band
  painter.fillRect(0, top + kSide - 2, kSide, 2, Qt::black);      // bottom band
  painter.fillRect(0, top + 2, 2, kSide - 4, Qt::black);          // left side
  painter.fillRect(kSide - 2, top + 2, 2, kSide - 4, Qt::black);  // right side
}

void PaletteStripView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit ColourChosen(ColourAt(event));
}

void PaletteStripView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit ColourDoubleClicked(ColourAt(event));
  mousePressEvent(event);
}

}  // namespace kestrin
