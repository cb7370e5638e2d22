// The nine Edit commands on the current char as a whole.
#include <QAction>

#include "font/CharEdits.h"
#include "ui/main/MainForm.h"

namespace kestrin {

void TMainForm::EditCopyActionExecute() {
  CopyBuffer = CurrentChar();
  // Paste is greyed out until there is something to paste.
  Action(QStringLiteral("EditPasteAction"))->setEnabled(true);
}

void TMainForm::EditPasteActionExecute() {
  EditCurrentChar(CopyBuffer, tr("Paste", "undo step"));
}

void TMainForm::EditClearActionExecute() {
  EditCurrentChar(CharRecord{}, tr("Clear", "undo step"));
}

namespace {

// One of the edits of font/CharEdits.h on a copy of the current char.
template <class Edit>
CharRecord Edited(const CharRecord& record, Edit edit) {
  CharRecord copy = record;
  edit(copy);
  return copy;
}

}  // namespace

void TMainForm::EditFlipHorisontalActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), FlipHorisontal), tr("Flip Horisontal", "undo step"));
}

void TMainForm::EditFlipVerticalActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), FlipVertical), tr("Flip Vertical", "undo step"));
}

void TMainForm::EditMoveUpActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveUp), tr("Move Up", "undo step"));
}

void TMainForm::EditMoveDownActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveDown), tr("Move Down", "undo step"));
}

void TMainForm::EditMoveLeftActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveLeft), tr("Move Left", "undo step"));
}

void TMainForm::EditMoveRightActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveRight), tr("Move Right", "undo step"));
}

}  // namespace kestrin
