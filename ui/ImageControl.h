// A control that shows a picture of its own size and reports the mouse the
// way the editor's handlers expect it: the button that went down, the set of
// modifier keys and buttons held, and whole-pixel positions relative to the
// control (outside it while a button pressed over it is held).
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kestrin {

enum class MouseButton { Left, Right, Middle };

enum ShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using ShiftState = unsigned;

class ImageControl : public QWidget {
 public:
  ImageControl(const QString& name, int width, int height, QWidget* parent);

  // Everything is drawn into the picture; call Changed() afterwards so the
  // control shows it. The picture is exactly the control's size.
  QImage& Picture() { return picture_; }
  const QImage& Picture() const { return picture_; }
  void Changed() { update(); }
  // Only the rows [top, bottom) of the picture changed.
  void Changed(int top, int bottom) {
    if (top < bottom) update(0, top, width(), bottom - top);
  }

  std::function<void(MouseButton, ShiftState, int, int)> OnMouseDown;
  std::function<void(ShiftState, int, int)> OnMouseMove;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event, bool doubleClick);

  QImage picture_;
  bool clickArmed_ = false;
};

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace kestrin
