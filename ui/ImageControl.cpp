#include "ui/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace kestrin {

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

int Whole(qreal v) {
  return static_cast<int>(std::floor(v));
}

}  // namespace

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  ShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

ImageControl::ImageControl(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32) {
  setObjectName(name);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_.fill(Qt::white);
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void ImageControl::Press(QMouseEvent* event, bool doubleClick) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  ShiftState shift = ShiftOf(event->modifiers(), event->buttons());
  if (doubleClick) shift |= ssDouble;
  if (OnMouseDown)
    OnMouseDown(*button, shift, Whole(event->position().x()), Whole(event->position().y()));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
  Press(event, false);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: the double click first, then the
  // press itself; its release is no click.
  if (event->button() == Qt::LeftButton) {
    clickArmed_ = false;
    if (OnDblClick) OnDblClick();
  }
  Press(event, true);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove)
    OnMouseMove(ShiftOf(event->modifiers(), event->buttons()), Whole(event->position().x()),
                Whole(event->position().y()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = clickArmed_ && rect().contains(event->position().toPoint());
  clickArmed_ = false;
  if (click && OnClick) OnClick();
}

}  // namespace kestrin
