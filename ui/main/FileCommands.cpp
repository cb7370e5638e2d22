// The File menu, the question about unsaved changes, the close query, the
// ROM transfers and About.
#include <QFile>
#include <cstring>

#include "font/FontFile.h"
#include "font/FontStore.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"
#include "ui/main/MainForm.h"

namespace kestrin {

void TMainForm::OpenFont(const std::string& path) {
  if (!LoadFontFile(path)) {
    MessageDlg(QStringLiteral("Invalid font file!"), MsgDlgType::Error, mbOK,
               isVisible() ? this : nullptr);
    return;
  }
  ApplyPalette();
  RedrawPalette();
  FontFileName = path;
  SetSaved(true);
}

bool TMainForm::QuerySave() {
  if (Saved) return true;
  switch (MessageDlg(QStringLiteral("Font has been modified. Save it?"), MsgDlgType::Confirmation,
                     mbYes | mbNo | mbCancel, this)) {
    case ModalResult::Yes:
      // A save that is cancelled in its dialog (or fails, by an exception
      // that ends the caller too) must not let the caller throw the changes
      // away.
      FileSaveActionExecute();
      return Saved;
    case ModalResult::No:
      return true;
    default:
      return false;
  }
}

void TMainForm::FileNewActionExecute() {
  if (!QuerySave()) return;
  std::memset(FontData, 0, sizeof(FontData));
  RedrawChar();
  RedrawChars();
}

void TMainForm::FileOpenActionExecute() {
  if (!QuerySave()) return;
  if (!OpenDialog.Execute(this)) return;
  OpenFont(LocalPath(OpenDialog.FileName));
}

void TMainForm::FileSaveActionExecute() {
  if (!HasFileName()) {
    FileSaveAsActionExecute();
    return;
  }
  SaveFontFile(FontFileName);
  SetSaved(true);
}

void TMainForm::FileSaveAsActionExecute() {
  SaveDialog.FileName = DisplayPath(FontFileName);
  if (!SaveDialog.Execute(this)) return;
  FontFileName = LocalPath(SaveDialog.FileName);
  FileSaveActionExecute();
}

void TMainForm::FileExitActionExecute() {
  close();
}

void TMainForm::FormCloseQuery(bool& CanClose) {
  CanClose = QuerySave();
}

void TMainForm::EditLoadFromRomActionExecute() {
  if (!OpenRomDialog.Execute(this)) return;
  // An image too short for the font tables is refused with an error before
  // anything changes, and the handler ends there.
  TransferRomFonts(LocalPath(OpenRomDialog.FileName), RomDirection::FromRom);
  RedrawChar();
  RedrawChars();
  SetSaved(false);
}

void TMainForm::EditInsertToRomActionExecute() {
  if (!SaveRomDialog.Execute(this)) return;
  TransferRomFonts(LocalPath(SaveRomDialog.FileName), RomDirection::ToRom);
}

void TMainForm::About1Click() {
  MessageDlg(QStringLiteral("Kestrin Font Editor\n\n"
                            "An editor for the three bitmap fonts of one Game Boy Advance game.\n"
                            "Written by the Kestrin developers."),
             MsgDlgType::Information, mbOK, this);
}

}  // namespace kestrin
