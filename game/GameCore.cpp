#include "game/GameCore.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/GameError.h"

// mGBA's headers name no build options themselves: its flags.h, of the same
// build as the library, comes first so that the core's structures match.
#include <mgba/flags.h>
// clang-format off
#include <mgba/core/core.h>
#include <mgba/core/config.h>
#include <mgba/core/log.h>
#include <mgba/core/serialize.h>
#include <mgba/gba/core.h>
#include <mgba/internal/gba/serialize.h>
#include <mgba-util/memory.h>
#include <mgba-util/vfs.h>
// clang-format on

#ifndef KESTRIN_MGBA_LINKED
#include <dlfcn.h>
#endif

namespace kestrin {

namespace {

static_assert(sizeof(color_t) == 4, "mGBA built for 32-bit colour");

constexpr std::size_t kHeaderBytes = 0xC0;
constexpr std::size_t kTitleAt = 0xA0;
constexpr std::size_t kTitleBytes = 12;
constexpr std::size_t kCodeAt = 0xAC;
constexpr std::size_t kFixedAt = 0xB2;
constexpr std::uint8_t kFixedValue = 0x96;
// The GBA's sound: four tone and noise channels and two of samples.
constexpr std::size_t kAudioChannels = 6;

// The functions of mGBA's library that we call; the rest is the core's own
// table of functions.
#define KESTRIN_MGBA_FUNCTIONS(X) \
  X(GBACoreCreate)                \
  X(mCoreInitConfig)              \
  X(mCoreConfigDeinit)            \
  X(mCoreLoadStateNamed)          \
  X(mCoreSaveStateNamed)          \
  X(mCoreExtractState)            \
  X(mStateExtdataInit)            \
  X(mStateExtdataDeinit)          \
  X(mappedMemoryFree)             \
  X(mLogSetDefaultLogger)         \
  X(VFileMemChunk)                \
  X(VFileFromConstMemory)

struct Mgba {
#define KESTRIN_MGBA_FIELD(name) decltype(&::name) name = nullptr;
  KESTRIN_MGBA_FUNCTIONS(KESTRIN_MGBA_FIELD)
#undef KESTRIN_MGBA_FIELD
  std::string problem;  // why the library could not be had, or empty
};

// The last warning or error mGBA gave on this thread, for our messages; its
// other messages are dropped, so nothing is printed.
thread_local std::string tLastProblem;

void Log(mLogger*, int, enum mLogLevel level, const char* format, va_list args) {
  if (!(level & (mLOG_FATAL | mLOG_ERROR | mLOG_WARN))) return;
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  tLastProblem = text;
}
mLogger gLogger{Log, nullptr};

// Where the library is shared, it is loaded when a game first runs: it
// brings in a good hundred libraries of its own, which every start of the
// command line and the window would otherwise pay for.
Mgba LoadLibrary() {
  Mgba mgba;
#ifdef KESTRIN_MGBA_LINKED
#define KESTRIN_MGBA_TAKE(name) mgba.name = &::name;
  KESTRIN_MGBA_FUNCTIONS(KESTRIN_MGBA_TAKE)
#undef KESTRIN_MGBA_TAKE
#else
  void* library = dlopen(KESTRIN_MGBA_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    mgba.problem = std::string("mGBA's core library (" KESTRIN_MGBA_SONAME ") cannot be loaded") +
                   (why ? std::string(": ") + why : std::string());
    return mgba;
  }
#define KESTRIN_MGBA_FIND(name)                                                   \
  mgba.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));         \
  if (!mgba.name) {                                                               \
    mgba.problem = "mGBA's core library (" KESTRIN_MGBA_SONAME ") has no " #name; \
    return mgba;                                                                  \
  }
  KESTRIN_MGBA_FUNCTIONS(KESTRIN_MGBA_FIND)
#undef KESTRIN_MGBA_FIND
#endif
  mgba.mLogSetDefaultLogger(&gLogger);
  return mgba;
}

const Mgba& Library() {
  static const Mgba mgba = LoadLibrary();
  if (!mgba.problem.empty()) throw GameError(mgba.problem);
  return mgba;
}

std::string HeaderText(std::span<const std::uint8_t> bytes) {
  std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string WithMgbaReason(std::string message) {
  if (!tLastProblem.empty()) message += " (mGBA: " + tLastProblem + ")";
  return message;
}

// A file of mGBA's in memory, closed when done.
struct VFileCloser {
  void operator()(VFile* vf) const { vf->close(vf); }
};
using VFilePtr = std::unique_ptr<VFile, VFileCloser>;

}  // namespace

std::string DescribeGame(const GameName& game) {
  return game.code + " (" + game.title + ")";
}

GameName ReadGameName(std::span<const std::uint8_t> rom) {
  if (rom.size() < kHeaderBytes)
    throw GameError("not a GBA ROM: " + std::to_string(rom.size()) +
                    " bytes, too short for a cartridge header");
  if (rom[kFixedAt] != kFixedValue)
    throw GameError("not a GBA ROM: its header lacks the fixed value 0x96 at 0xB2");
  return {HeaderText(rom.subspan(kTitleAt, kTitleBytes)), HeaderText(rom.subspan(kCodeAt, 4))};
}

struct GameCore::Core {
  const Mgba& mgba;
  mCore* core = nullptr;
  std::vector<color_t> screen = std::vector<color_t>(kWidth * kHeight);

  explicit Core(const Mgba& library) : mgba(library) {}
  ~Core() {
    if (!core) return;
    mgba.mCoreConfigDeinit(&core->config);
    core->deinit(core);
  }
};

GameCore::GameCore(std::span<const std::uint8_t> rom) : name_(ReadGameName(rom)) {
  const Mgba& mgba = Library();
  tLastProblem.clear();
  core_ = std::make_unique<Core>(mgba);
  mCore* core = mgba.GBACoreCreate();
  if (!core) throw GameError("mGBA's core could not be made");
  if (!core->init(core)) throw GameError(WithMgbaReason("mGBA's core could not start"));
  core_->core = core;
  mgba.mCoreInitConfig(core, nullptr);
  core->setVideoBuffer(core, core_->screen.data(), kWidth);
  // The core keeps the file and closes it with the game.
  VFile* image = mgba.VFileMemChunk(rom.data(), rom.size());
  if (!image) throw GameError("out of memory for the ROM image");
  if (!core->loadROM(core, image)) {
    image->close(image);
    throw GameError(WithMgbaReason("mGBA refused the ROM image"));
  }
  core->reset(core);
  for (std::size_t channel = 0; channel < kAudioChannels; ++channel)
    core->enableAudioChannel(core, channel, false);
}

GameCore::~GameCore() = default;

const GameName& GameCore::Name() const {
  return name_;
}

void GameCore::LoadState(std::span<const std::uint8_t> state) {
  const Mgba& mgba = core_->mgba;
  mCore* core = core_->core;
  tLastProblem.clear();
  VFilePtr file(mgba.VFileFromConstMemory(state.data(), state.size()));
  if (!file) throw GameError("out of memory for the state");

  // Whose state it is, from its own header, before the game takes it.
  mStateExtdata extdata;
  mgba.mStateExtdataInit(&extdata);
  void* raw = mgba.mCoreExtractState(core, file.get(), &extdata);
  mgba.mStateExtdataDeinit(&extdata);
  if (!raw) throw GameError(WithMgbaReason("not a save state of mGBA, or a damaged one"));
  const auto* header = static_cast<const GBASerializedState*>(raw);
  GameName stateGame{
      HeaderText(
          std::span(reinterpret_cast<const std::uint8_t*>(header->title), sizeof header->title)),
      HeaderText(std::span(reinterpret_cast<const std::uint8_t*>(&header->id), sizeof header->id))};
  mgba.mappedMemoryFree(raw, core->stateSize(core));
  if (stateGame != name_)
    throw GameError("the state is of another game, " + DescribeGame(stateGame) +
                    ", and the ROM image is " + DescribeGame(name_));

  file->seek(file.get(), 0, SEEK_SET);
  // Its screen comes too, which is the picture until a frame has run.
  if (!mgba.mCoreLoadStateNamed(core, file.get(),
                                SAVESTATE_SCREENSHOT | SAVESTATE_SAVEDATA | SAVESTATE_RTC))
    throw GameError(WithMgbaReason("mGBA could not load the state"));
  framesRun_ = 0;
}

std::vector<std::uint8_t> GameCore::SaveState(StateForm form) const {
  const Mgba& mgba = core_->mgba;
  mCore* core = core_->core;
  tLastProblem.clear();
  VFilePtr file(mgba.VFileMemChunk(nullptr, 0));
  if (!file) throw GameError("out of memory for the state");
  const int flags =
      SAVESTATE_SAVEDATA | SAVESTATE_RTC | (form == StateForm::Png ? SAVESTATE_SCREENSHOT : 0);
  if (!mgba.mCoreSaveStateNamed(core, file.get(), flags))
    throw GameError(WithMgbaReason("mGBA could not save the state"));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size(file.get())));
  file->seek(file.get(), 0, SEEK_SET);
  if (file->read(file.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw GameError("mGBA's state could not be read back");
  return bytes;
}

void GameCore::RunFrames(int count, std::span<const KeyPress> presses) {
  mCore* core = core_->core;
  for (int i = 0; i < count; ++i) {
    core->setKeys(core, KeysHeld(presses, framesRun_));
    core->runFrame(core);
    ++framesRun_;
  }
}

std::vector<std::uint8_t> GameCore::ScreenRgb() const {
  std::vector<std::uint8_t> rgb(3 * core_->screen.size());
  const auto spread = [](std::uint32_t channel) {
    const std::uint32_t five = (channel >> 3) & 31;
    return static_cast<std::uint8_t>(five << 3 | five >> 2);
  };
  for (std::size_t i = 0; i < core_->screen.size(); ++i) {
    const std::uint32_t pixel = core_->screen[i];
    rgb[3 * i] = spread(pixel);
    rgb[3 * i + 1] = spread(pixel >> 8);
    rgb[3 * i + 2] = spread(pixel >> 16);
  }
  return rgb;
}

void GameCore::ScreenRgb555(std::span<std::uint16_t> out) const {
  const std::size_t count = std::min(out.size(), core_->screen.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = core_->screen[i];
    out[i] = static_cast<std::uint16_t>(((pixel >> 3) & 31) << 10 | ((pixel >> 11) & 31) << 5 |
                                        ((pixel >> 19) & 31));
  }
}

}  // namespace kestrin
