// The char editor: the current char enlarged 32 times, with the outline of
// the column just past its width (the width marker). It redraws itself when
// the document changes the char it shows, and says where a press or a move
// of the mouse points in the char; what that does to the char is the
// window's decision.
#pragma once

#include <QPoint>
#include <cstdint>

#include "ui/views/FontView.h"

namespace kestrin {

// Where the pointer points in the char.
struct CharPoint {
  // The pixel's column and row. Up to 31 screen pixels left of or above the
  // editor still give column or row 0; farther gives -1 and less.
  QPoint pixel;
  int width = 0;        // the width a press here sets: the column, 8 at the far right
  bool onChar = false;  // the pointer is over the editor itself
};

class CharEditorView : public FontView {
  Q_OBJECT

 public:
  CharEditorView(EditorDocument& document, QWidget* parent);

 signals:
  // A button went down (the second press of a double click too); buttons
  // holds every button down, that one included.
  void Pressed(CharPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               Qt::MouseButtons buttons);
  // The pointer moved over the char or left of or above it, with or without
  // buttons held; moves past its right or bottom edge are not told.
  void MovedOver(CharPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool ShowsChar(int font, int code) const override { return font == font_ && code == code_; }
  void Redraw() override;
  void RedrawChar(int code) override;
  CharPoint PointAt(QPoint position) const;

  int markerWidth_ = -1;  // the width the marker was last drawn for
};

}  // namespace kestrin
