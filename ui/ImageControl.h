// A control that shows a picture of its own size and reports the mouse in
// whole pixels relative to the control (outside it while a button pressed
// over it is held). The views derive from it and draw into the picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace kestrin {

class ImageControl : public QWidget {
  Q_OBJECT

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

 signals:
  // A button went down (the second press of a double click too); buttons
  // holds every button down, that one included.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                 QPoint position);
  void MouseMove(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, QPoint position);
  // The left button went down and up again over the control.
  void Clicked();
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event);

  QImage picture_;
  bool clickArmed_ = false;
};

}  // namespace kestrin
