// The exchange of chars and fonts with pictures and the clipboard, and the
// palette files. They come with the exchange work; until then each says so.
#include "ui/main/MainForm.h"

namespace kestrin {

void TMainForm::EditCopyToBitmapActionExecute() {
  NotAvailableYet("Copy To Bitmap");
}
void TMainForm::EditPasteFromBitmapActionExecute() {
  NotAvailableYet("Paste From Bitmap");
}
void TMainForm::EditSaveToBitmapActionExecute() {
  NotAvailableYet("Save To Bitmap");
}
void TMainForm::EditLoadFromBitmapActionExecute() {
  NotAvailableYet("Load From Bitmap");
}
void TMainForm::EditSaveAllToBitmapExecute() {
  NotAvailableYet("Save All To Bitmap");
}
void TMainForm::EditLoadAllFromBitmapExecute() {
  NotAvailableYet("Load All From Bitmap");
}
void TMainForm::PaletteLoadActionExecute() {
  NotAvailableYet("Loading a palette");
}
void TMainForm::PaletteSaveActionExecute() {
  NotAvailableYet("Saving a palette");
}

}  // namespace kestrin
