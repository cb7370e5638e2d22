// New letters: Import Glyphs from a font file of the system, and widths
// fitted to the letters' ink.
#include <memory>

#include "faces/FitWidth.h"
#include "ui/main/MainForm.h"

namespace kestrin {

void TMainForm::EditFitWidthActionExecute() {
  CharRecord fitted = CurrentChar();
  FitWidth(fitted, kDefaultGap);
  EditCurrentChar(fitted, tr("Fit Width", "undo step"));
}

void TMainForm::EditFitAllWidthsActionExecute() {
  auto copy = std::make_unique<FontDocument>(document_->Data());
  FitAllWidths(copy->FontData[CurFont], kDefaultGap);
  document_->EditFont(CurFont, copy->FontData[CurFont], tr("Fit All Widths", "undo step"));
}

void TMainForm::EditImportGlyphsActionExecute() {
  ImportGlyphsDialog dialog(document_->Data().FontData[CurFont], document_->Palette(),
                            script_->Table(), OpenFaceDialog, ImportChoices, this);
  const bool accepted = dialog.exec() == QDialog::Accepted && dialog.Ready();
  ImportChoices = dialog.Choices();
  if (!accepted) return;
  auto copy = std::make_unique<FontDocument>(document_->Data());
  ApplyGlyphs(copy->FontData[CurFont], dialog.Glyphs());
  document_->EditFont(CurFont, copy->FontData[CurFont], tr("Import Glyphs", "undo step"));
}

}  // namespace kestrin
