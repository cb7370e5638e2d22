#include "ui/views/CharEditorController.h"

#include "ui/dialogs/Dialogs.h"

namespace kestrin {

namespace {

constexpr int kScale = 32;           // a char pixel is a 32 x 32 block on screen
constexpr int kWholeCellFrom = 249;  // a Ctrl press from here on sets the whole cell

// The pixel's column and row: division truncates toward zero, so up to 31
// screen pixels left of or above the editor still give column or row 0.
QPoint PixelOf(QPoint position) {
  return {position.x() / kScale, position.y() / kScale};
}

}  // namespace

CharEditorController::CharEditorController(EditorDocument& document, CharEditorView& view,
                                           QObject* parent)
    : QObject(parent), document_(document), view_(view) {
  // Whatever goes wrong is shown in the error box; the window goes on.
  connect(&view_, &CharEditorView::Pressed, this,
          [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 Qt::MouseButtons buttons) {
            Guarded(view_.window(), [&] { Pressed(at, button, modifiers, buttons); });
          });
  connect(&view_, &CharEditorView::MovedOver, this,
          [this](QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
            Guarded(view_.window(), [&] { MovedOver(at, modifiers, buttons); });
          });
}

void CharEditorController::EditChar(const CharRecord& after, const QString& name, MergeKind merge) {
  // Only a stroke's pixels are told apart by the press that started them.
  document_.EditChar(view_.ShownFont(), view_.ShownCode(), after, name, merge,
                     merge == MergeKind::Stroke ? stroke_ : 0);
}

void CharEditorController::Pressed(QPoint position, Qt::MouseButton button,
                                   Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  if (button == Qt::LeftButton) ++stroke_;  // a new stroke, a new undo step
  const CharRecord& shown = view_.ShownChar();
  if (modifiers & Qt::ControlModifier) {
    CharRecord record = shown;
    record.Width = static_cast<std::uint8_t>(
        position.x() >= kWholeCellFrom ? kCellWidth : position.x() / kScale);
    EditChar(record, tr("Width", "undo step"), MergeKind::None);
  } else if (button == Qt::RightButton) {
    if (!view_.rect().contains(position)) return;
    const QPoint pixel = PixelOf(position);
    emit ColourPicked(shown.Pixels[kRecordColumns * pixel.y() + pixel.x()]);
  } else {
    // Any other press paints, as a move with the button held does.
    MovedOver(position, modifiers, buttons);
  }
}

void CharEditorController::MovedOver(QPoint position, Qt::KeyboardModifiers modifiers,
                                     Qt::MouseButtons buttons) {
  if (position.x() >= view_.width() || position.y() >= view_.height()) return;
  const QPoint pixel = PixelOf(position);
  emit PointerAt(pixel.x(), pixel.y());
  if ((buttons & Qt::LeftButton) && !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) &&
      pixel.x() >= 0 && pixel.y() >= 0) {
    CharRecord record = view_.ShownChar();
    record.Pixels[kRecordColumns * pixel.y() + pixel.x()] = colour_;
    EditChar(record, tr("Paint", "undo step"), MergeKind::Stroke);
  }
}

void CharEditorController::Wheel(Qt::KeyboardModifiers modifiers, int notches) {
  if (!(modifiers & Qt::ControlModifier)) return;
  CharRecord record = view_.ShownChar();
  record.Width = static_cast<std::uint8_t>(record.Width - notches);
  EditChar(record, tr("Width", "undo step"), MergeKind::WheelWidth);
}

}  // namespace kestrin
