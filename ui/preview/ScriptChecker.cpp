#include "ui/preview/ScriptChecker.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "ops/ScriptFileCheck.h"
#include "platform/FileIo.h"

namespace kestrin {

// Everything a check reads, copied on the main thread: the worker never
// touches the document or the settings.
struct ScriptChecker::Job {
  std::uint64_t generation = 0;
  QString path;
  std::string localPath;
  std::shared_ptr<const ScriptEncoding> encoding;
  ControlCodes codes;
  std::optional<ScriptForm> form;
  bool tableChosen = false;  // the script's own tables are not read
  Font font = {};
  int fontIndex = 0;
  ScriptSettings settings;
};

namespace {

// Reads and checks the file as measure does: the form chosen or found, the
// preview's table, or without one the tables an Atlas script names beside it;
// and finds the line of each finding. Tells report how far it
// has come, 0 to 99. Null once cancelled says so.
template <class Cancelled, class Report>
std::shared_ptr<ScriptCheckOutcome> RunCheck(const ScriptChecker::Job& job, Cancelled cancelled,
                                             Report report);

}  // namespace

ScriptChecker::ScriptChecker(const EditorDocument& document, const ScriptContext& context,
                             QObject* parent)
    : QObject(parent), document_(document), context_(context) {
  setObjectName(QStringLiteral("ScriptChecker"));
  watcher_ = new QFileSystemWatcher(this);
  // Editors save by replacing the file, which ends the watch: it is renewed
  // with every check.
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Request(); });
  connect(&context_, &ScriptContext::Changed, this, [this] { Request(); });
  connect(&document_, &EditorDocument::CharChanged, this, [this](int font, int code) {
    if (font == context_.Font() && FontDiffers(code)) Request();
  });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font != context_.Font()) return;
    for (int code = 0; code < kCharCount; ++code)
      if (FontDiffers(code)) return Request();
  });
}

ScriptChecker::~ScriptChecker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    next_.reset();
  }
  ++generation_;  // the check under way ends at its next step
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void ScriptChecker::Check(const QString& path) {
  path_ = path;
  Request();
}

void ScriptChecker::Stop() {
  {
    const std::lock_guard lock(mutex_);
    next_.reset();
  }
  ++generation_;  // the check under way ends at its next step, its outcome dropped
  path_.clear();
  stale_ = false;
  checking_ = false;
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
}

void ScriptChecker::SetActive(bool active) {
  active_ = active;
  if (active_ && stale_) Request();
}

bool ScriptChecker::FontDiffers(int code) const {
  const CharRecord& record = document_.Char(context_.Font(), code);
  const auto c = static_cast<std::size_t>(code);
  return record.Width != widths_[c] || IsDrawn(record) != drawn_[c];
}

void ScriptChecker::Request() {
  stale_ = true;
  if (path_.isEmpty() || !active_) return;
  Start();
}

void ScriptChecker::Start() {
  stale_ = false;
  auto job = std::make_unique<Job>();
  job->generation = ++generation_;
  job->path = path_;
  job->localPath = path_.toStdString();
  job->encoding = context_.Encoding();
  job->codes = context_.Codes();
  job->form = context_.Form();
  job->tableChosen = context_.Table() != nullptr;
  job->fontIndex = context_.Font();
  job->settings = {context_.BoxWidth(), context_.Spacing(), context_.LinesPerBox()};
  const Font& font = document_.Data().FontData[job->fontIndex];
  std::copy(std::begin(font), std::end(font), std::begin(job->font));
  for (std::size_t c = 0; c < widths_.size(); ++c) {
    widths_[c] = font[c].Width;
    drawn_[c] = IsDrawn(font[c]);
  }
  {
    const std::lock_guard lock(mutex_);
    next_ = std::move(job);  // a job not yet begun is dropped for the newer one
  }
  wake_.notify_one();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  checking_ = true;
  emit CheckStarted();
}

void ScriptChecker::Work() {
  for (;;) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || next_; });
      if (stop_) return;
      job = std::move(next_);
    }
    const std::uint64_t generation = job->generation;
    int told = -1;
    const auto report = [this, generation, &told](int percent) {
      if (percent == told) return;
      told = percent;
      QMetaObject::invokeMethod(
          this, [this, percent, generation] { Progress(percent, generation); },
          Qt::QueuedConnection);
    };
    std::shared_ptr<ScriptCheckOutcome> outcome = RunCheck(
        *job, [this, generation] { return generation != generation_.load(); }, report);
    if (!outcome) continue;
    // Handed to the main thread; dropped there if a newer check began, and
    // dropped by Qt if the checker is gone by then.
    QMetaObject::invokeMethod(
        this, [this, outcome, generation] { Finish(outcome, generation); }, Qt::QueuedConnection);
  }
}

void ScriptChecker::Progress(int percent, std::uint64_t generation) {
  if (generation == generation_.load()) emit CheckProgress(percent);
}

void ScriptChecker::Finish(std::shared_ptr<ScriptCheckOutcome> outcome, std::uint64_t generation) {
  if (generation != generation_.load()) return;
  checking_ = false;
  // The file and the tables it reads are watched, and nothing else.
  QStringList watched{outcome->path};
  for (const std::string& table : outcome->tableFiles) watched << QString::fromStdString(table);
  for (const QString& path : watcher_->files())
    if (!watched.contains(path)) watcher_->removePath(path);
  for (const QString& path : watched)
    if (!watcher_->files().contains(path) && QFileInfo::exists(path)) watcher_->addPath(path);
  outcome_ = std::move(outcome);
  emit CheckFinished();
}

namespace {

// Thrown from a check's progress to end a check that is no longer wanted.
struct CheckCancelled {};

// Where the line of each finding stands; the findings come by line.
std::vector<LineBytes> FindingLines(std::string_view text, const std::vector<Finding>& findings) {
  std::vector<LineBytes> lines(findings.size());
  std::size_t next = 0;
  ForEachTextLine(text, [&](std::string_view line, std::size_t number) {
    const auto begin = static_cast<std::size_t>(line.data() - text.data());
    for (; next < findings.size() && findings[next].line <= number; ++next)
      if (findings[next].line == number) lines[next] = {begin, begin + line.size()};
    return next < findings.size();
  });
  return lines;
}

template <class Cancelled, class Report>
std::shared_ptr<ScriptCheckOutcome> RunCheck(const ScriptChecker::Job& job, Cancelled cancelled,
                                             Report report) {
  auto outcome = std::make_shared<ScriptCheckOutcome>();
  outcome->path = job.path;
  outcome->settings = job.settings;
  outcome->font = job.fontIndex;
  try {
    report(0);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(job.localPath);
    if (cancelled()) return nullptr;
    // Reading and preparing take a few hundredths of the time; the check
    // takes the most, and finding the findings' lines the rest.
    CheckedScriptFile checked =
        CheckScriptFile({{bytes, job.localPath, job.form, *job.encoding, job.codes, job.tableChosen,
                          [](const std::string& path) { return ReadFileBytes(path); }},
                         job.font,
                         job.settings,
                         [&](std::size_t read, std::size_t total) {
                           if (cancelled()) throw CheckCancelled{};
                           const auto size = static_cast<double>(std::max<std::size_t>(total, 1));
                           report(2 + static_cast<int>(95 * (static_cast<double>(read) / size)));
                         }});
    if (cancelled()) return nullptr;
    outcome->formFound = checked.file.prepared.formFound;
    outcome->tableFiles = checked.file.prepared.tableFiles;
    outcome->check = std::move(checked.check);
    outcome->utf8 = checked.utf8;
    const std::string_view text = checked.file.Text();
    outcome->script.assign(text.begin(), text.end());
    report(97);
    outcome->lines = FindingLines(text, outcome->check.findings);
  } catch (const CheckCancelled&) {
    return nullptr;
  } catch (const std::exception& e) {
    outcome->problem = QString::fromStdString(e.what());
  }
  return cancelled() ? nullptr : outcome;
}

}  // namespace

}  // namespace kestrin
