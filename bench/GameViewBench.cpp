// From a painted pixel to the game's frame on the Game View's screen: a char
// of the text box changed in the document, the test ROM's moment run on by
// 120 frames on the view's thread, the last frame shown and painted. Beside
// it, the core alone loading the same image and state and running the same
// frames; the aim is at most 16 ms more.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "BenchApplication.h"
#include "game/GameCore.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameView.h"
#include "ui/main/MainForm.h"

namespace {

using kestrin::bench::App;
constexpr int kFrames = 120;

struct Inputs {
  QTemporaryDir dir;
  std::string rom;
  std::string state;
  std::vector<std::uint8_t> romBytes;
  std::vector<std::uint8_t> stateBytes;
};

const Inputs& TheInputs() {
  static const Inputs* inputs = [] {
    auto* made = new Inputs;
    made->romBytes = kestrin::ReadFileBytes(KESTRIN_TEST_ROM);
    made->rom = made->dir.filePath(QStringLiteral("game.gba")).toStdString();
    kestrin::WriteFileAtomic(made->rom, made->romBytes);
    kestrin::GameCore game(made->romBytes);
    game.RunFrames(10);  // before the box
    made->stateBytes = game.SaveState();
    made->state = made->dir.filePath(QStringLiteral("game.ss1")).toStdString();
    kestrin::WriteFileAtomic(made->state, made->stateBytes);
    return made;
  }();
  return *inputs;
}

// The core alone: the image with the fonts written in, the state, 120 frames.
void BM_CoreAlone(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  auto fonts = std::make_unique<kestrin::FontDocument>();
  kestrin::ReadImageFonts(inputs.romBytes, fonts->FontData, inputs.rom);
  for (auto _ : state) {
    std::vector<std::uint8_t> image = inputs.romBytes;
    kestrin::WriteImageFonts(fonts->FontData, image, inputs.rom);
    kestrin::GameCore game(image);
    game.LoadState(inputs.stateBytes);
    game.RunFrames(kFrames);
    benchmark::DoNotOptimize(game.ScreenRgb());
  }
}
BENCHMARK(BM_CoreAlone)->Unit(benchmark::kMillisecond);

// A pixel of 'e' (in "test" and "Hello") changed in the document, to the
// frame painted on the view's screen.
void BM_PaintToFrameShown(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  App();
  QSettings().remove(QStringLiteral("GameView"));
  auto form = std::make_unique<kestrin::TMainForm>();
  form->show();
  form->Action(QStringLiteral("ViewGameViewAction"))->trigger();
  auto* view = form->findChild<kestrin::GameView*>();
  view->findChild<QSpinBox*>(QStringLiteral("GameFrames"))->setValue(kFrames);
  view->OpenGame(inputs.rom);
  view->OpenMoment(inputs.state);
  const auto waitShown = [view](int before) {
    while (view->Busy() || view->RunsShown() == before)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  waitShown(0);
  auto* screen = view->findChild<kestrin::GameScreen*>();
  int value = 0;
  for (auto _ : state) {
    const int before = view->RunsShown();
    kestrin::CharRecord e = form->Document().Char(0, 'e');
    e.Pixels[13] = static_cast<std::uint8_t>(1 + value++ % 3);
    const auto start = std::chrono::steady_clock::now();
    form->Document().EditChar(0, 'e', e, QStringLiteral("Paint"));
    waitShown(before);
    screen->repaint();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (!view->Problem().isEmpty()) state.SkipWithError(view->Problem().toStdString().c_str());
}
BENCHMARK(BM_PaintToFrameShown)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
