#include "ui/main/FileCommands.h"

#include <memory>
#include <optional>

#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"
#include "ui/document/EditorDocument.h"
#include "ui/recovery/RecoveryKeeper.h"

namespace kestrin {

namespace {

// Why the file at path is no font file, and, for a ROM image opened by
// mistake, where its fonts are read.
QString InvalidFontFileText(const std::string& path) {
  QString text = FileCommands::tr("Invalid font file!") + u'\n';
  const std::optional<std::uint64_t> size = FileSize(path);
  if (!size) return text + FileCommands::tr("%1 does not exist.").arg(DisplayPath(path));
  text += FileCommands::tr("%1 is %2 bytes long; a font file is %3 bytes.")
              .arg(DisplayPath(path))
              .arg(*size)
              .arg(kFontFileBytes);
  if (*size >= kRomMinimumSize)
    text += u'\n' + FileCommands::tr("To read the fonts of a ROM image, use Edit > Load From ROM.");
  return text;
}

}  // namespace

FileCommands::FileCommands(EditorDocument& document, QWidget* window)
    : document_(document),
      window_(window),
      OpenDialog("OpenDialog", FileDialog::Kind::Open, {tr("Font (*.kft)"), tr("All files (*)")},
                 false, false),
      SaveDialog("SaveDialog", FileDialog::Kind::Save, {tr("Font (*.kft)")}, false, false),
      OpenRomDialog("OpenRomDialog", FileDialog::Kind::Open, {tr("GBA (*.gba)")}, true, false),
      SaveRomDialog("SaveRomDialog", FileDialog::Kind::Save, {tr("GBA (*.gba)")}, true, false) {}

FileDialog* FileCommands::Dialog(const QString& name) {
  for (FileDialog* dialog : {&OpenDialog, &SaveDialog, &OpenRomDialog, &SaveRomDialog})
    if (dialog->Name == name) return dialog;
  return nullptr;
}

// Before the window shows, a message has no window to stand over.
QWidget* FileCommands::MessageParent() const {
  return window_->isVisible() ? window_ : nullptr;
}

void FileCommands::OpenFont(const std::string& path) {
  auto document = std::make_unique<FontDocument>();
  if (!LoadFontFile(path, *document)) {
    MessageDlg(InvalidFontFileText(path), QMessageBox::Critical, QMessageBox::Ok, MessageParent());
    return;
  }
  document_.SetFileName(path);
  document_.Reset(*document);
}

bool FileCommands::RestoreLeftCopy(RecoveryKeeper& keeper) {
  std::optional<LeftCopy> left = OfferLeftCopies(MessageParent());
  if (!left) return false;
  document_.SetFileName(left->copy.fileName);
  document_.Recover(*left->copy.document);
  // The old copy goes only once this editor's own is on disk; else it stays,
  // to be offered again at the next start.
  if (keeper.WriteNow()) RemoveLeftCopy(*left);
  return true;
}

bool FileCommands::QuerySave() {
  if (!document_.IsModified()) return true;
  switch (MessageDlg(tr("Font has been modified. Save it?"), QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_)) {
    case QMessageBox::Yes:
      // A save that is cancelled in its dialog (or fails, by an exception
      // that ends the caller too) must not let the caller throw the changes
      // away.
      FileSaveActionExecute();
      return !document_.IsModified();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void FileCommands::FileNewActionExecute() {
  if (!QuerySave()) return;
  // Empty fonts in the colours of today, and no name: Save asks for one
  // rather than writing the empty fonts over the last file.
  auto document = std::make_unique<FontDocument>();
  document->Palette = document_.Palette();
  document_.SetFileName({});
  document_.Reset(*document);
}

void FileCommands::FileOpenActionExecute() {
  if (!QuerySave()) return;
  if (!OpenDialog.Execute(window_)) return;
  OpenFont(LocalPath(OpenDialog.FileName));
}

void FileCommands::FileSaveActionExecute() {
  if (!document_.HasFileName()) {
    FileSaveAsActionExecute();
    return;
  }
  SaveTo(document_.FileName());
}

void FileCommands::FileSaveAsActionExecute() {
  SaveDialog.FileName = DisplayPath(document_.FileName());
  if (!SaveDialog.Execute(window_)) return;
  // A save that fails keeps the name the document had: a recovery copy
  // written meanwhile must not name the file. The error is shown here, and
  // the document stays modified for the one that asked.
  Guarded(window_, [&] { SaveTo(LocalPath(SaveDialog.FileName)); });
}

void FileCommands::SaveTo(const std::string& path) {
  SaveFontFile(path, document_.Data());
  document_.SetFileName(path);
  document_.MarkSaved();  // the title follows
}

void FileCommands::EditLoadFromRomActionExecute() {
  if (!OpenRomDialog.Execute(window_)) return;
  // An image too short for the font tables is refused with an error before
  // anything changes, and the handler ends there.
  const std::string path = LocalPath(OpenRomDialog.FileName);
  document_.EditFonts([&](FontSet& fonts) { ReadRomFonts(path, fonts); },
                      tr("Load From ROM", "undo step"));
  lastRom_ = OpenRomDialog.FileName;
}

void FileCommands::EditInsertToRomActionExecute() {
  if (!SaveRomDialog.Execute(window_)) return;
  WriteRomFonts(document_.Data().FontData, LocalPath(SaveRomDialog.FileName));
  lastRom_ = SaveRomDialog.FileName;
}

}  // namespace kestrin
