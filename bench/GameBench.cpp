// The shot of 120 frames on the test ROM, from a state, with a font set
// written into the image, beside mGBA's core alone loading the same image
// and state and running the same frames: what our wrapping, the insertion
// and the picture cost on top (the aim: at most 1.2 times the core alone).
#include <benchmark/benchmark.h>

#include <memory>

#include "font/FontDocument.h"
#include "game/GameCore.h"
#include "ops/Shot.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"

// The baseline calls mGBA itself, as a program that embeds it would.
#include <mgba/flags.h>
// clang-format off
#include <mgba/core/core.h>
#include <mgba/core/serialize.h>
#include <mgba/gba/core.h>
#include <mgba-util/vfs.h>
// clang-format on

namespace kestrin {
namespace {

constexpr int kFrames = 120;

struct Inputs {
  std::vector<std::uint8_t> rom;
  std::vector<std::uint8_t> state;
  std::unique_ptr<FontDocument> fonts = std::make_unique<FontDocument>();
};

const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    made.rom = ReadFileBytes(KESTRIN_TEST_ROM);
    ReadImageFonts(made.rom, made.fonts->FontData, KESTRIN_TEST_ROM);
    // Other widths, so that the insertion writes something new.
    for (Font& font : made.fonts->FontData)
      for (CharRecord& record : font)
        record.Width = static_cast<std::uint8_t>(record.Width % 7 + 2);
    GameCore game(made.rom);
    game.RunFrames(10);
    made.state = game.SaveState();
    return made;
  }();
  return inputs;
}

void BM_Shot(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  ShotRequest request;
  request.fonts = &inputs.fonts->FontData;
  request.rom = inputs.rom;
  request.romName = "test.gba";
  request.state = inputs.state;
  request.stateName = "test.ss1";
  request.frames = {kFrames};
  for (auto _ : state) benchmark::DoNotOptimize(RunShot(request));
}
BENCHMARK(BM_Shot)->Unit(benchmark::kMillisecond);

void BM_MgbaAlone(benchmark::State& state) {
  const Inputs& inputs = TheInputs();
  std::vector<color_t> screen(GameCore::kWidth * GameCore::kHeight);
  for (auto _ : state) {
    mCore* core = GBACoreCreate();
    core->init(core);
    mCoreInitConfig(core, nullptr);
    core->setVideoBuffer(core, screen.data(), GameCore::kWidth);
    core->loadROM(core, VFileMemChunk(inputs.rom.data(), inputs.rom.size()));
    core->reset(core);
    VFile* file = VFileFromConstMemory(inputs.state.data(), inputs.state.size());
    mCoreLoadStateNamed(core, file, SAVESTATE_SCREENSHOT | SAVESTATE_SAVEDATA | SAVESTATE_RTC);
    file->close(file);
    for (int i = 0; i < kFrames; ++i) core->runFrame(core);
    benchmark::DoNotOptimize(screen.data());
    mCoreConfigDeinit(&core->config);
    core->deinit(core);
  }
}
BENCHMARK(BM_MgbaAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin
