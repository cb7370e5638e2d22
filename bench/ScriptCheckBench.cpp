// Check Script on a 50 MB script, in the window and by `kestrin measure`, on
// the same file in one run: the window's check from the click (here the
// checker told the file) to its findings shown, against the command from its
// start to its end, its list written to /dev/null. The script is a short
// dialogue repeated: a third of its lines too wide, one in four with
// characters that have no code.
//
// Wall time, the mean of 5 checks (pinned to one core with taskset -c 1, on a
// 2-core Xeon shared with other builds; before: one check, not pinned), with
// 894,690 findings. Before, the window's own thread made a list item for each
// finding, each then found again by a search through the list, and the
// window did not answer meanwhile; now that thread spends 57 ms a check.
//                              before      after
//   BM_CheckInTheWindow       264.9 s      1.70 s
//   BM_MeasureCommand           2.69 s     2.41 s
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchApplication.h"
#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "ui/main/MainForm.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/TextPreviewWindow.h"

extern char** environ;

namespace {

using kestrin::bench::App;

constexpr std::size_t kScriptBytes = 50u << 20;
constexpr int kBoxWidth = 200;

// A font of widths 3 to 8, every char drawn.
kestrin::FontDocument BenchFont() {
  kestrin::FontDocument document{};
  for (auto& font : document.FontData)
    for (int c = 0; c < kestrin::kCharCount; ++c) {
      font[c].Width = static_cast<std::uint8_t>(3 + c * 7 % 6);
      font[c].Pixels[0] = 1;
    }
  return document;
}

// The font file and the script, written once.
struct Files {
  QTemporaryDir dir;
  std::string font, script;

  Files() {
    font = dir.filePath(QStringLiteral("font.kft")).toStdString();
    script = dir.filePath(QStringLiteral("script.txt")).toStdString();
    kestrin::SaveFontFile(font, BenchFont());
    const std::string dialogue =
        "Bonjour, voyageur ! Bienvenue \xC3\xA0 Arven.\n"
        "La for\xC3\xAAt au nord est dangereuse la nuit, prends garde aux loups qui r\xC3\xB4"
        "dent pr\xC3\xA8s du vieux pont.\n"
        "Merci.\n"
        "Tu as trouv\xC3\xA9 une \xC3\xA9p\xC3\xA9\x65 !\n"
        "Le roi t'attend au ch\xC3\xA2teau, il a une mission tr\xC3\xA8s importante \xC3\xA0 te "
        "confier \xE2\x86\x92 vite.\n"
        "Oui\n"
        "Non\n"
        "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84.\n";
    std::string text;
    text.reserve(kScriptBytes + dialogue.size());
    while (text.size() < kScriptBytes) text += dialogue;
    kestrin::WriteFileAtomic(script, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

void BM_MeasureCommand(benchmark::State& state) {
  const Files& files = TheFiles();
  std::string program = KESTRIN_EXE, command = "measure", font = files.font, script = files.script,
              option = "--box-width", width = std::to_string(kBoxWidth),
              boxOption = "--lines-per-box", lines = "2";
  char* argv[] = {program.data(), command.data(),   font.data(),  script.data(), option.data(),
                  width.data(),   boxOption.data(), lines.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
      return state.SkipWithError("cannot start kestrin");
    int status = 0;
    // Exit code 1: it found lines too wide, as it should.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 1)
      return state.SkipWithError("kestrin measure did not report the findings");
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_MeasureCommand)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CheckInTheWindow(benchmark::State& state) {
  const Files& files = TheFiles();
  App();
  kestrin::TMainForm form;
  form.show();
  kestrin::FontDocument document = BenchFont();
  form.Document().Reset(document);
  form.Script().SetBoxWidth(kBoxWidth);
  form.Script().SetLinesPerBox(2);
  form.Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  auto* window = form.findChild<kestrin::TextPreviewWindow*>();
  auto* checker = window->findChild<kestrin::ScriptChecker*>(QStringLiteral("ScriptChecker"));
  auto* findings = window->findChild<QAbstractItemView*>(QStringLiteral("PreviewFindings"));
  // Each round checks the file anew and ends once its findings are shown.
  for (auto _ : state) {
    checker->Check(QString::fromStdString(files.script));
    while (checker->Checking()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
  }
  state.counters["findings"] = findings->model()->rowCount();
}
BENCHMARK(BM_CheckInTheWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
