// The recovery copy of the window's document. While the document has unsaved
// changes, a copy of it with its file name and the time is kept in the
// recovery folder of the user's data folder, written on a thread of its own
// so that painting never waits on the disk. The copy goes when the document
// is saved, undone back to its saved state or discarded, and when the window
// closes. Each running editor keeps its copy under a name of its own beside a
// lock that the system lets go of when the program ends, however it ends, so
// that a later start tells the copies of editors that no longer run from
// those of editors still at work.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "font/RecoveryCopy.h"
#include "platform/BackgroundFileWriter.h"
#include "platform/FileLock.h"

class QWidget;

namespace kestrin {

class EditorDocument;

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // The copy names the file the document belongs to.
  explicit RecoveryKeeper(EditorDocument& document, QObject* parent = nullptr);
  // A window that closes leaves no copy: its changes were saved or given up.
  ~RecoveryKeeper() override;

  // The folder of the copies: "recovery" in the application's data folder.
  static QString Folder();
  // This editor's copy, which exists while there are unsaved changes; empty
  // until the first copy is due, and when there is no folder to keep it in.
  const std::string& CopyPath() const { return copyPath_; }

  // Writes the copy now and waits until it is on disk; false when there is
  // no copy on disk to show for it (nothing unsaved, no recovery folder, or
  // the write failed, which is warned of).
  bool WriteNow();
  // Waits until every copy asked for is written or removed.
  void Wait();

 private:
  bool Start();
  void Follow();
  void Write();
  std::vector<std::uint8_t> CopyBytes() const;

  EditorDocument& document_;
  std::optional<FileLock> lock_;
  std::string copyPath_;
  QTimer timer_;
  std::unique_ptr<BackgroundFileWriter> writer_;
  bool started_ = false;  // Start has been tried
};

// A copy left by an editor that no longer runs, held by its lock while this
// editor decides about it.
struct LeftCopy {
  RecoveryCopy copy;
  std::string path;
  FileLock lock;
};

// At start: for each copy in the recovery folder whose editor no longer runs,
// newest first, asks whether to restore it ("Yes" by default, "No" on
// Escape), until one is restored, which it returns. A copy answered "No" is
// deleted; one that cannot be read back is set aside (renamed with
// ".damaged") with a one-line warning. Copies of running editors, and those
// after a restored one, are left as they are.
std::optional<LeftCopy> OfferLeftCopies(QWidget* parent);

// "Kestrin closed without saving the changes to <file name> (<date and
// time>). Restore them?"
QString RestoreQuestion(const RecoveryCopy& copy);

// Removes a left copy once this editor has taken it over.
void RemoveLeftCopy(LeftCopy& left);

}  // namespace kestrin
