// The nine Edit commands on the current char as a whole.
#include <QAction>

#include "font/CharEdits.h"
#include "ui/main/MainForm.h"

namespace kestrin {

void TMainForm::EditCopyActionExecute() {
  CopyBuffer = CurrentChar();
  if (!copied_) Action(QStringLiteral("EditPasteAction"))->setEnabled(true);
  copied_ = true;
}

void TMainForm::EditPasteActionExecute() {
  EditCurrentChar(CopyBuffer, QStringLiteral("Paste"));
}

void TMainForm::EditClearActionExecute() {
  EditCurrentChar(CharRecord{}, QStringLiteral("Clear"));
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
  EditCurrentChar(Edited(CurrentChar(), FlipHorisontal), QStringLiteral("Flip Horisontal"));
}

void TMainForm::EditFlipVerticalActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), FlipVertical), QStringLiteral("Flip Vertical"));
}

void TMainForm::EditMoveUpActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveUp), QStringLiteral("Move Up"));
}

void TMainForm::EditMoveDownActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveDown), QStringLiteral("Move Down"));
}

void TMainForm::EditMoveLeftActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveLeft), QStringLiteral("Move Left"));
}

void TMainForm::EditMoveRightActionExecute() {
  EditCurrentChar(Edited(CurrentChar(), MoveRight), QStringLiteral("Move Right"));
}

}  // namespace kestrin
