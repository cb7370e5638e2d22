#include "ui/recovery/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <exception>

#include "platform/FileIo.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/document/EditorDocument.h"

namespace kestrin {

namespace {

const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
constexpr int kCopyWaitMs = 1000;

// The lock beside a copy: "<session>.lock" for "<session>.recovery".
std::string LockPathOf(const QString& copyPath) {
  return LocalPath(copyPath.chopped(kCopySuffix.size()) + kLockSuffix);
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(EditorDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Write(); });
  // Every change, undo and redo says what it changed; the saved state is
  // the undo history's clean state.
  connect(&document_, &EditorDocument::CharChanged, this, [this] { Follow(); });
  connect(&document_, &EditorDocument::FontChanged, this, [this] { Follow(); });
  connect(&document_, &EditorDocument::PaletteChanged, this, [this] { Follow(); });
  connect(&document_, &EditorDocument::ModifiedChanged, this, [this] { Follow(); });
  connect(&document_, &EditorDocument::FileNameChanged, this, [this] { Follow(); });
}

// The first copy due takes this editor's lock beside it and starts the
// writer: an editor that never has unsaved changes keeps nothing on disk,
// and its start waits on neither.
bool RecoveryKeeper::Start() {
  if (writer_ || started_) return writer_ != nullptr;
  started_ = true;
  // Without a folder to keep it in there is no copy, and the editor works on.
  const QString folder = Folder();
  if (!QDir().mkpath(folder)) {
    qWarning("kestrin: no recovery copies: cannot make the folder %s", qPrintable(folder));
    return false;
  }
  const QString session = QStringLiteral("%1/%2-%3")
                              .arg(folder)
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
  try {
    lock_ = FileLock::TryTake(LocalPath(session + kLockSuffix));
  } catch (const std::exception& e) {
    qWarning("kestrin: no recovery copies: %s", e.what());
  }
  if (!lock_) return false;
  copyPath_ = LocalPath(session + kCopySuffix);
  writer_ = std::make_unique<BackgroundFileWriter>();
  return true;
}

RecoveryKeeper::~RecoveryKeeper() {
  if (!writer_) return;
  writer_->Remove(copyPath_);
  writer_.reset();  // carries the removal out
  lock_->RemoveFile();
}

QString RecoveryKeeper::Folder() {
#ifdef Q_OS_WIN
  // %LOCALAPPDATA%\Kestrin\kestrin, by the maker's name as Windows keeps it.
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/recovery");
#else
  // ~/.local/share/kestrin, by the program's name alone as it always was
  // (the settings moved under the maker's name, the copies did not): a copy
  // that an earlier version left is found.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
         QCoreApplication::applicationName() + QStringLiteral("/recovery");
#endif
}

void RecoveryKeeper::Follow() {
  if (document_.IsModified()) {
    // The first change after a copy makes the next one due a second later,
    // and later changes do not put it off: while the user keeps painting the
    // copy is written once a second and is never more than two behind.
    if (!timer_.isActive()) timer_.start(kCopyWaitMs);
    return;
  }
  // Saved, undone back to the saved state, or replaced by another document.
  timer_.stop();
  if (writer_) writer_->Remove(copyPath_);
}

std::vector<std::uint8_t> RecoveryKeeper::CopyBytes() const {
  return EncodeRecoveryCopy(document_.Data(), document_.FileName(),
                            QDateTime::currentMSecsSinceEpoch());
}

void RecoveryKeeper::Write() {
  if (!document_.IsModified() || !Start()) return;
  writer_->Write(copyPath_, CopyBytes());
  // A copy that could not be written (the write before this one, as the
  // writer runs on) is no reason to stop the user: said on standard error,
  // as the next write may well succeed.
  if (const auto error = writer_->TakeError())
    qWarning("kestrin: the recovery copy was not written: %s", error->c_str());
}

bool RecoveryKeeper::WriteNow() {
  timer_.stop();
  if (!document_.IsModified() || !Start()) return false;
  writer_->TakeError();  // an earlier write's failure is not this one's
  writer_->Write(copyPath_, CopyBytes());
  writer_->Wait();
  if (const auto error = writer_->TakeError()) {
    qWarning("kestrin: the recovery copy was not written: %s", error->c_str());
    return false;
  }
  return true;
}

void RecoveryKeeper::Wait() {
  if (writer_) writer_->Wait();
}

QString RestoreQuestion(const RecoveryCopy& copy) {
  const QString name = copy.fileName.empty()
                           ? QCoreApplication::translate("kestrin::RecoveryKeeper", "Untitled")
                           : QFileInfo(DisplayPath(copy.fileName)).fileName();
  const QString when =
      QLocale().toString(QDateTime::fromMSecsSinceEpoch(copy.time), QLocale::ShortFormat);
  //: %1: the font file's name; %2: the date and time of the changes.
  return QCoreApplication::translate(
             "kestrin::RecoveryKeeper",
             "Kestrin closed without saving the changes to %1 (%2). Restore them?")
      .arg(name, when);
}

std::optional<LeftCopy> OfferLeftCopies(QWidget* parent) {
  QDir folder(RecoveryKeeper::Folder());
  if (!folder.exists()) return std::nullopt;
  // Newest first: the work most likely wanted.
  const QFileInfoList copies =
      folder.entryInfoList(QStringList{QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Time);
  for (const QFileInfo& info : copies) {
    const QString path = info.absoluteFilePath();
    std::optional<FileLock> lock;
    try {
      lock = FileLock::TryTake(LockPathOf(path));
    } catch (const std::exception& e) {
      qWarning("kestrin: %s", e.what());
      continue;
    }
    if (!lock) continue;  // its editor is still at work
    const std::string local = LocalPath(path);
    // Another editor starting at the same time may have dealt with it.
    if (!FileExists(local)) {
      lock->RemoveFile();
      continue;
    }
    RecoveryCopy copy;
    try {
      copy = DecodeRecoveryCopy(ReadFileBytes(local));
    } catch (const std::exception& e) {
      const QString aside = path + QStringLiteral(".damaged");
      QFile::remove(aside);
      // A copy that cannot even be set aside would be offered at every start.
      const bool setAside = QFile::rename(path, aside) || QFile::remove(path);
      // Whole sentences, so that each reads right in any language.
      const QString why = QString::fromUtf8(e.what());
      const QString text =
          !setAside ? QCoreApplication::translate(
                          "kestrin::RecoveryKeeper",
                          "The recovery copy %1 cannot be read back (%2); it could not be moved.")
                          .arg(path, why)
          : QFileInfo::exists(aside)
              ? QCoreApplication::translate(
                    "kestrin::RecoveryKeeper",
                    "The recovery copy %1 cannot be read back (%2); it is set aside as %3.")
                    .arg(path, why, aside)
              : QCoreApplication::translate(
                    "kestrin::RecoveryKeeper",
                    "The recovery copy %1 cannot be read back (%2); it is deleted.")
                    .arg(path, why);
      MessageDlg(text, QMessageBox::Warning, QMessageBox::Ok, parent);
      lock->RemoveFile();
      continue;
    }
    if (MessageDlg(RestoreQuestion(copy), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                   parent, QMessageBox::Yes) == QMessageBox::Yes)
      return LeftCopy{std::move(copy), local, std::move(*lock)};
    QFile::remove(path);
    lock->RemoveFile();
  }
  // Locks of editors that ended before they kept a copy.
  for (const QFileInfo& info :
       folder.entryInfoList(QStringList{QLatin1Char('*') + kLockSuffix}, QDir::Files)) {
    const QString copy = info.absoluteFilePath().chopped(kLockSuffix.size()) + kCopySuffix;
    if (QFileInfo::exists(copy)) continue;
    try {
      if (auto stale = FileLock::TryTake(LocalPath(info.absoluteFilePath()))) stale->RemoveFile();
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

void RemoveLeftCopy(LeftCopy& left) {
  QFile::remove(DisplayPath(left.path));
  left.lock.RemoveFile();
}

}  // namespace kestrin
