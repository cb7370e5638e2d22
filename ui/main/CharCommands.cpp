// The nine Edit commands on the current char as a whole.
#include "font/CharEdits.h"
#include "font/FontStore.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

// Every edit but Copy (and a flip that changes nothing) ends like this.
void Changed(TMainForm& form) {
  form.RedrawChars();
  form.RedrawChar();
  form.SetSaved(false);
}

}  // namespace

void TMainForm::EditCopyActionExecute() {
  CopyChar(CurrentChar());
}

void TMainForm::EditPasteActionExecute() {
  PasteChar(CurrentChar());
  Changed(*this);
}

void TMainForm::EditClearActionExecute() {
  ClearChar(CurrentChar());
  Changed(*this);
}

void TMainForm::EditFlipHorisontalActionExecute() {
  if (FlipHorisontal(CurrentChar())) Changed(*this);
}

void TMainForm::EditFlipVerticalActionExecute() {
  if (FlipVertical(CurrentChar())) Changed(*this);
}

void TMainForm::EditMoveUpActionExecute() {
  MoveUp(CurrentChar());
  Changed(*this);
}

void TMainForm::EditMoveDownActionExecute() {
  MoveDown(CurrentChar());
  Changed(*this);
}

void TMainForm::EditMoveLeftActionExecute() {
  MoveLeft(CurrentChar());
  Changed(*this);
}

void TMainForm::EditMoveRightActionExecute() {
  MoveRight(CurrentChar());
  Changed(*this);
}

}  // namespace kestrin
