// The pixel of a view under the pointer.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <cmath>

namespace kestrin {

// The whole pixel the event's position lies in, relative to the view (it
// may lie outside while a button pressed over the view is held).
inline QPoint PixelAt(const QMouseEvent* event) {
  const QPointF p = event->position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace kestrin
