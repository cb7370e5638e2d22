// New letters: widths fitted to the letters' ink, and Import Glyphs from a
// font file of the system.
#include "faces/FitWidth.h"
#include "ui/document/ScriptContext.h"
#include "ui/main/CharCommands.h"

namespace kestrin {

// Runs the same fit with the same gap as EditFitWidthActionExecute and keeps only whether it gave
// a width; with different gaps the two could disagree.
bool CharCommands::CanFitWidth() const {
  return FittedWidth(context_.CurrentChar(), kDefaultGap).has_value();
}

void CharCommands::EditFitWidthActionExecute() {
  // A copy, so the document's char changes only through EditCurrentChar, under a named undo step.
  CharRecord fitted = context_.CurrentChar();
  FitWidth(fitted, kDefaultGap);
  context_.EditCurrentChar(fitted, tr("Fit Width", "undo step"));
}

void CharCommands::EditFitAllWidthsActionExecute() {
  context_.document.EditFont(
      context_.state.CurFont, [](Font& font) { FitAllWidths(font, kDefaultGap); },
      tr("Fit All Widths", "undo step"));
}

void CharCommands::EditImportGlyphsActionExecute() {
  // Read once before the dialog runs, so the glyphs go into the font the dialog was given.
  const int current = context_.state.CurFont;
  ImportGlyphsDialog dialog(context_.document.Data().FontData[current], context_.document.Palette(),
                            context_.script.Table(), OpenFaceDialog, ImportChoices,
                            context_.window);
  const bool accepted = dialog.exec() == QDialog::Accepted && dialog.Ready();
  // Stored before the test, so a cancelled dialog's choices also greet the next one.
  ImportChoices = dialog.Choices();
  if (!accepted) return;
  context_.document.EditFont(
      current, [&](Font& font) { ApplyGlyphs(font, dialog.Glyphs()); },
      tr("Import Glyphs", "undo step"));
}

}  // namespace kestrin
