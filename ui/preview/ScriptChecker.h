// Check Script's file, checked again whenever something its findings depend
// on changes: the widths and the drawn chars of the text's font, the script
// settings, the file and the tables it names. A pixel of a char that stays
// drawn changes no finding and checks nothing. While the Text Preview is
// hidden nothing is checked; once it shows again, one check catches up.
//
// A check reads and checks the file on a thread of its own, from a copy of
// what it needs, so that the window never waits for a large script; it tells
// how far it has come, a newer check cancels an older one, whose outcome is
// never shown, and Stop ends it.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/TextFileLines.h"
#include "ui/document/EditorDocument.h"
#include "ui/document/ScriptContext.h"

class QFileSystemWatcher;

namespace kestrin {

// What one check found, with what it was run with.
struct ScriptCheckOutcome {
  QString path;                      // the file checked
  std::vector<std::uint8_t> script;  // its text as checked, UTF-8 (UTF-16 read as such)
  // What kept the file from being checked (it does not read, or a table it
  // names does not), or "".
  QString problem;
  ScriptCheck check;
  // The script's line of each finding, by the finding's index.
  std::vector<LineBytes> lines;
  bool utf8 = true;        // the file is all UTF-8
  bool formFound = false;  // read as an Atlas script because of its first line
  ScriptSettings settings;
  int font = 0;
  std::vector<std::string> tableFiles;  // the tables it names, as read
};

class ScriptChecker : public QObject {
  Q_OBJECT

 public:
  ScriptChecker(const EditorDocument& document, const ScriptContext& context, QObject* parent);
  ~ScriptChecker() override;

  // Checks the file at path from now on: at once when active.
  void Check(const QString& path);
  const QString& Path() const { return path_; }

  // Inactive, nothing is checked; made active, one check runs when anything
  // changed meanwhile.
  void SetActive(bool active);

  // Ends the check under way, if any, and checks the file no more until
  // Check is called again.
  void Stop();

  // A check is under way; its outcome will replace Outcome().
  bool Checking() const { return checking_; }
  // The newest check's outcome; null before the first. Shared, so that a
  // view of its findings keeps it while a newer one replaces it here.
  std::shared_ptr<const ScriptCheckOutcome> Outcome() const { return outcome_; }

 signals:
  void CheckStarted();
  // How far the check under way has come, 0 to 100.
  void CheckProgress(int percent);
  void CheckFinished();

 public:
  // What one check reads, copied from the document and the settings.
  struct Job;

 private:
  void Request();
  void Start();
  bool FontDiffers(int code) const;
  void Finish(std::shared_ptr<ScriptCheckOutcome> outcome, std::uint64_t generation);
  void Progress(int percent, std::uint64_t generation);
  void Work();

  const EditorDocument& document_;
  const ScriptContext& context_;
  QString path_;
  bool active_ = false;
  bool stale_ = false;  // something changed while inactive
  bool checking_ = false;
  // The widths and drawn chars of the font the last check was given.
  std::array<std::uint8_t, 256> widths_{};
  std::array<bool, 256> drawn_{};
  std::shared_ptr<const ScriptCheckOutcome> outcome_;
  QFileSystemWatcher* watcher_ = nullptr;

  // The one worker thread and the job it is to do next.
  std::atomic<std::uint64_t> generation_{0};  // of the newest check
  std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<Job> next_;  // guarded by mutex_
  bool stop_ = false;          // guarded by mutex_
  std::thread worker_;
};

}  // namespace kestrin
