/*
 * Runs the Edit commands that replace the current char whole. The edits build a new record and
 * hand it to EditCurrentChar, which puts it in the document as one undo step. Copy instead fills
 * the buffer in the shared editing state, and Paste reads it back into whichever char is current
 * by then.
 */
#include "ui/main/CharCommands.h"

#include "font/CharEdits.h"

namespace kestrin {

namespace {

// One of the edits of font/CharEdits.h on a copy of the current char.
template <class Edit>
CharRecord Edited(const CharRecord& record, Edit edit) {
  CharRecord copy = record;
  // The edit works in place, so it gets a copy: the document changes only through its undo step.
  edit(copy);
  return copy;
}

}  // namespace

// The copied context still holds references, so the document and states must outlive this object.
CharCommands::CharCommands(const CommandContext& context)
    : context_(context),
      OpenFaceDialog(
          "OpenFaceDialog", FileDialog::Kind::Open,
          {tr("Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf "
              "*.pcf.gz *.fnt *.fon)"),
           tr("All files (*)")},
          true, false) {}

FileDialog* CharCommands::Dialog(const QString& name) {
  // Points at a member: the caller must not delete it.
  return OpenFaceDialog.Name == name ? &OpenFaceDialog : nullptr;
}

void CharCommands::EditCopyActionExecute() {
  // Held by value, so later edits leave it as copied.
  context_.state.CopyBuffer = context_.CurrentChar();
}

void CharCommands::EditPasteActionExecute() {
  // Dereferencing an empty buffer is undefined; with nothing copied, no undo step is made.
  if (CanPaste()) context_.EditCurrentChar(*context_.state.CopyBuffer, tr("Paste", "undo step"));
}

void CharCommands::EditClearActionExecute() {
  context_.EditCurrentChar(CharRecord{}, tr("Clear", "undo step"));
}

void CharCommands::EditFlipHorisontalActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), FlipHorisontal),
                           tr("Flip Horisontal", "undo step"));
}

void CharCommands::EditFlipVerticalActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), FlipVertical),
                           tr("Flip Vertical", "undo step"));
}

void CharCommands::EditMoveUpActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), MoveUp), tr("Move Up", "undo step"));
}

void CharCommands::EditMoveDownActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), MoveDown), tr("Move Down", "undo step"));
}

void CharCommands::EditMoveLeftActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), MoveLeft), tr("Move Left", "undo step"));
}

void CharCommands::EditMoveRightActionExecute() {
  context_.EditCurrentChar(Edited(context_.CurrentChar(), MoveRight),
                           tr("Move Right", "undo step"));
}

}  // namespace kestrin
