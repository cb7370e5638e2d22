// The File menu, the question about unsaved changes and the ROM transfers:
// the font file the document belongs to, read and written whole.
#pragma once

#include <QCoreApplication>
#include <string>

#include "ui/dialogs/Dialogs.h"

namespace kestrin {

class EditorDocument;
class RecoveryKeeper;

class FileCommands {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  FileCommands(EditorDocument& document, QWidget* window);

  // Opens the font file at path; a file that is no font file is said in a
  // message box and changes nothing.
  void OpenFont(const std::string& path);
  // Offers the recovery copies of editors that died; true when one was
  // restored, modified under its file name, with an empty history, once
  // keeper holds this editor's own copy of it.
  bool RestoreLeftCopy(RecoveryKeeper& keeper);
  // Asks about unsaved changes; false when the caller must stop: Cancel, or
  // a save that did not happen (a save that fails throws).
  bool QuerySave();

  void FileNewActionExecute();
  void FileOpenActionExecute();
  void FileSaveActionExecute();
  void FileSaveAsActionExecute();
  void EditLoadFromRomActionExecute();
  void EditInsertToRomActionExecute();

  // The ROM image the document was last loaded from or inserted into, as
  // the dialogs give paths; empty when none.
  const QString& LastRom() const { return lastRom_; }

  // The file dialog of that name, or null.
  FileDialog* Dialog(const QString& name);

 private:
  // Writes the document to path, which it then belongs to, saved.
  void SaveTo(const std::string& path);
  QWidget* MessageParent() const;

  EditorDocument& document_;
  QWidget* window_;
  FileDialog OpenDialog;
  FileDialog SaveDialog;
  FileDialog OpenRomDialog;
  FileDialog SaveRomDialog;
  QString lastRom_;
};

}  // namespace kestrin
