/*
 * Paints a stored picture and turns Qt's mouse events into signals with whole-pixel positions.
 * clickArmed_ ties the handlers together: a left press sets it, a left double click clears it, and
 * a left release emits Clicked only while it is set and the pointer is inside the control.
 */
#include "ui/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kestrin {

namespace {

// Rounds down, not towards zero: during a drag just left of the control, x = -0.5 must give -1,
// which is outside, and not 0, the first column.
QPoint Whole(const QPointF& p) {
  return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

bool Reported(Qt::MouseButton button) {
  return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

}  // namespace

ImageControl::ImageControl(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32) {
  setObjectName(name);
  setFixedSize(width, height);
  // paintEvent covers the whole exposed area, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_.fill(Qt::white);
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void ImageControl::Press(QMouseEvent* event) {
  if (!Reported(event->button())) return;
  emit MouseDown(event->button(), event->modifiers(), event->buttons(), Whole(event->position()));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  Press(event);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: the double click first, then the
  // press itself; its release is no click.
  if (event->button() == Qt::LeftButton) {
    clickArmed_ = false;
    emit DoubleClicked();
  }
  Press(event);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(event->modifiers(), event->buttons(), Whole(event->position()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = clickArmed_ && rect().contains(event->position().toPoint());
  clickArmed_ = false;
  if (click) emit Clicked();
}

}  // namespace kestrin
