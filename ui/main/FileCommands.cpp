// The File menu, the question about unsaved changes, the close query, the
// ROM transfers and About.
#include <memory>
#include <optional>

#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"
#include "ui/language/Language.h"
#include "ui/main/MainForm.h"
#include "ui/preview/TextPreviewWindow.h"
#include "ui/recovery/RecoveryKeeper.h"

namespace kestrin {

namespace {

// Why the file at path is no font file, and, for a ROM image opened by
// mistake, where its fonts are read.
QString InvalidFontFileText(const std::string& path) {
  QString text = TMainForm::tr("Invalid font file!") + u'\n';
  const std::optional<std::uint64_t> size = FileSize(path);
  if (!size) return text + TMainForm::tr("%1 does not exist.").arg(DisplayPath(path));
  text += TMainForm::tr("%1 is %2 bytes long; a font file is %3 bytes.")
              .arg(DisplayPath(path))
              .arg(*size)
              .arg(kFontFileBytes);
  if (*size >= kRomMinimumSize)
    text += u'\n' + TMainForm::tr("To read the fonts of a ROM image, use Edit > Load From ROM.");
  return text;
}

}  // namespace

void TMainForm::OpenFont(const std::string& path) {
  auto document = std::make_unique<FontDocument>();
  if (!LoadFontFile(path, *document)) {
    MessageDlg(InvalidFontFileText(path), QMessageBox::Critical, QMessageBox::Ok,
               isVisible() ? this : nullptr);
    return;
  }
  FontFileName = path;
  document_->Reset(*document);  // the title follows
}

bool TMainForm::RestoreLeftCopy() {
  std::optional<LeftCopy> left = OfferLeftCopies(isVisible() ? this : nullptr);
  if (!left) return false;
  FontFileName = left->copy.fileName;
  document_->Recover(*left->copy.document);  // the title follows
  // The old copy goes only once this editor's own is on disk; else it stays,
  // to be offered again at the next start.
  if (recovery_->WriteNow()) RemoveLeftCopy(*left);
  return true;
}

bool TMainForm::QuerySave() {
  if (!IsModified()) return true;
  switch (MessageDlg(tr("Font has been modified. Save it?"), QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)) {
    case QMessageBox::Yes:
      // A save that is cancelled in its dialog (or fails, by an exception
      // that ends the caller too) must not let the caller throw the changes
      // away.
      FileSaveActionExecute();
      return !IsModified();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void TMainForm::FileNewActionExecute() {
  if (!QuerySave()) return;
  // Empty fonts in the colours of today, and no name: Save asks for one
  // rather than writing the empty fonts over the last file.
  auto document = std::make_unique<FontDocument>();
  document->Palette = document_->Palette();
  FontFileName.clear();
  document_->Reset(*document);  // the title follows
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
  SaveFontFile(FontFileName, document_->Data());
  document_->MarkSaved();  // the title follows; Save As shows a new name itself
}

void TMainForm::FileSaveAsActionExecute() {
  SaveDialog.FileName = DisplayPath(FontFileName);
  if (!SaveDialog.Execute(this)) return;
  const std::string previous = FontFileName;
  FontFileName = LocalPath(SaveDialog.FileName);
  // A save that fails keeps the name the document had, before the error is
  // shown: a recovery copy written meanwhile must not name the file.
  Guarded(this, [&] {
    try {
      FileSaveActionExecute();
    } catch (...) {
      FontFileName = previous;
      throw;
    }
  });
  UpdateCaption();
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
  auto document = std::make_unique<FontDocument>(document_->Data());
  TransferRomFonts(LocalPath(OpenRomDialog.FileName), RomDirection::FromRom, document->FontData);
  document_->EditFonts(document->FontData, tr("Load From ROM", "undo step"));
}

void TMainForm::EditInsertToRomActionExecute() {
  if (!SaveRomDialog.Execute(this)) return;
  auto document = std::make_unique<FontDocument>(document_->Data());
  TransferRomFonts(LocalPath(SaveRomDialog.FileName), RomDirection::ToRom, document->FontData);
}

void TMainForm::ViewTextPreviewActionExecute() {
  if (!TextPreview) {
    TextPreview = new TextPreviewWindow(*document_, *script_, this);
    SelectChar(CurChar);  // a remembered table names the char at once
  }
  TextPreview->Open(CurFont);
}

void TMainForm::About1Click() {
  // The version `kestrin --version` gives, from the same project version.
  MessageDlg(tr("Kestrin Font Editor\nVersion %1\n\n"
                "An editor for the three bitmap fonts of one Game Boy Advance game.\n"
                "Written by the Kestrin developers.")
                 .arg(QStringLiteral(KESTRIN_VERSION)),
             QMessageBox::Information, QMessageBox::Ok, this);
}

void TMainForm::Language1Click() {
  QStringList languages;
  for (const QString& code : WindowLanguages())
    languages << QStringLiteral("%1 (%2)").arg(code, LanguageName(code));
  MessageDlg(tr("Language of the window: %1\n\n"
                "It is the system's language, or the one given with --lang when the editor "
                "was started. To start the editor in another language, give its code:\n"
                "kestrin --lang CODE\n\n"
                "The languages: %2.")
                 .arg(LanguageName(LanguageInUse()), languages.join(QStringLiteral(", "))),
             QMessageBox::Information, QMessageBox::Ok, this);
}

}  // namespace kestrin
