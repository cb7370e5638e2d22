// What the mouse and the wheel do to the char in the char editor. The left
// button paints pixels in the chosen colour, each stroke one undo step; a
// press with Ctrl sets the width to the column pressed (the whole cell from
// the last few pixels on the right); the right button picks the colour
// under it; notches of the wheel with Ctrl narrow (away from the user) or
// widen the char, notches on one char one undo step. It also tells where
// the pointer is in the char; the view only draws and passes the mouse on.
#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>

#include "ui/views/CharEditorView.h"

namespace kestrin {

class CharEditorController : public QObject {
  Q_OBJECT

 public:
  // Edits the char that view shows.
  CharEditorController(EditorDocument& document, CharEditorView& view, QObject* parent);

  // The value painting stores.
  void SetColour(std::uint8_t colour) { colour_ = colour; }
  // Notches of the wheel: away from the user positive.
  void Wheel(Qt::KeyboardModifiers modifiers, int notches);

 signals:
  void ColourPicked(std::uint8_t colour);
  // The pixel's column and row under the pointer. Up to 31 screen pixels
  // left of or above the editor still give column or row 0; farther gives
  // -1 and less. Moves past its right or bottom edge are not told.
  void PointerAt(int column, int row);

 private:
  void Pressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               Qt::MouseButtons buttons);
  void MovedOver(QPoint position, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
  void EditChar(const CharRecord& after, const QString& name, MergeKind merge);

  EditorDocument& document_;
  CharEditorView& view_;
  std::uint8_t colour_ = 0;
  std::uint64_t stroke_ = 0;  // counts the presses that start a stroke
};

}  // namespace kestrin
