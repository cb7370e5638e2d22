// The Edit commands on the current char as a whole, and new letters: widths
// fitted to the letters' ink, and Import Glyphs from a font file of the
// system.
#pragma once

#include <QCoreApplication>

#include "ui/dialogs/Dialogs.h"
#include "ui/glyphs/ImportGlyphsDialog.h"
#include "ui/main/CommandContext.h"

namespace kestrin {

class CharCommands {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  explicit CharCommands(const CommandContext& context);

  // Paste needs a copied char; Fit Width needs ink to fit to.
  bool CanPaste() const { return context_.state.CopyBuffer.has_value(); }
  bool CanFitWidth() const;

  void EditCopyActionExecute();
  void EditPasteActionExecute();
  void EditClearActionExecute();
  void EditFlipHorisontalActionExecute();
  void EditFlipVerticalActionExecute();
  void EditMoveUpActionExecute();
  void EditMoveDownActionExecute();
  void EditMoveLeftActionExecute();
  void EditMoveRightActionExecute();

  // GlyphCommands.cpp
  void EditFitWidthActionExecute();
  void EditFitAllWidthsActionExecute();
  void EditImportGlyphsActionExecute();

  // The file dialog of that name, or null.
  FileDialog* Dialog(const QString& name);

 private:
  CommandContext context_;
  FileDialog OpenFaceDialog;   // Import Glyphs: the font file
  GlyphChoices ImportChoices;  // what Import Glyphs offers, the last choices
};

}  // namespace kestrin
