// The char editor: the current char enlarged 32 times, with the outline of
// the column just past its width (the width marker). It redraws itself when
// the document changes the char it shows, and tells the presses and moves of
// the mouse over it; what they do to the char is CharEditorController's
// decision.
#pragma once

#include <QPoint>

#include "ui/views/FontView.h"

namespace kestrin {

class CharEditorView : public FontView {
  Q_OBJECT

 public:
  CharEditorView(EditorDocument& document, QWidget* parent);

 signals:
  // The left, right or middle button went down at position, the view's
  // pixel (the second press of a double click too); buttons holds every
  // button down, that one included.
  void Pressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               Qt::MouseButtons buttons);
  // The pointer moved to position, with or without buttons held; while a
  // button pressed over the view is held, it may lie outside.
  void MovedOver(QPoint position, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool ShowsChar(int font, int code) const override { return font == font_ && code == code_; }
  void Redraw() override;
  void RedrawChar(int code) override;

  int markerWidth_ = -1;  // the width the marker was last drawn for
};

}  // namespace kestrin
