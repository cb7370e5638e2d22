// The exchange of one char or a whole font with pictures and the clipboard,
// and the palette: its files and the colour dialog.
#pragma once

#include <QCoreApplication>

#include "ui/dialogs/Dialogs.h"
#include "ui/main/CommandContext.h"

namespace kestrin {

class ExchangeCommands {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  explicit ExchangeCommands(const CommandContext& context);

  void EditCopyToBitmapActionExecute();
  void EditPasteFromBitmapActionExecute();
  void EditSaveToBitmapActionExecute();
  void EditLoadFromBitmapActionExecute();
  void EditSaveAllToBitmapExecute();
  void EditLoadAllFromBitmapExecute();
  void PaletteLoadActionExecute();
  void PaletteSaveActionExecute();
  // A double click on the palette strip: the current colour through the
  // colour dialog.
  void PaletteImageDblClick();

  // The file dialog of that name, or null.
  FileDialog* Dialog(const QString& name);

 private:
  CommandContext context_;
  FileDialog OpenBmpDialog;
  FileDialog SaveBmpDialog;
  FileDialog SaveAllDialog;  // Save All To Bitmap: a sheet, or a BDF font
  FileDialog OpenActDialog;
  FileDialog SaveActDialog;
  kestrin::ColorDialog ColorDialog;
};

}  // namespace kestrin
