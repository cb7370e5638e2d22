/*
 * Runs the game on a worker thread that the public methods drive through a mailbox. Those that ask
 * for something change the mailbox under mutex_ and wake Work, which takes what it can in one go
 * and then acts without the lock, in a fixed order: new ROM, end of play, start of play, frames,
 * keeping the state, and last the live run. Pictures, states and errors go back as queued calls,
 * so the signals are emitted on the runner's own thread. Each Run raises generation_, which lets a
 * run under way see that a newer one is wanted.
 */
#include "ui/game/GameRunner.h"

#include <cstring>
#include <optional>

#include "game/GameCore.h"
#include "game/GameError.h"
#include "rom/RomFonts.h"

namespace kestrin {

// What the window asked of the thread and it has not yet taken.
struct GameRunner::Mailbox {
  bool stop = false;
  std::optional<std::vector<std::uint8_t>> rom;
  std::string romName;
  std::unique_ptr<GameRunRequest> run;
  std::uint64_t runGeneration = 0;
  std::unique_ptr<GameStart> playStart;
  bool playStop = false;
  bool keep = false;
  int playOwed = 0;
  std::uint32_t keys = 0;
};

namespace {

// More frames owed than this are dropped: a slow machine plays slower
// rather than falling ever further behind.
constexpr int kMostFramesOwed = 8;

QImage Screen(const GameCore& game) {
  QImage image(GameCore::kWidth, GameCore::kHeight, QImage::Format_RGB555);
  // Rows of 480 bytes need no padding, so the pixels lie as the core gives them.
  static_assert(GameCore::kWidth * 2 % 4 == 0);
  game.ScreenRgb555(std::span(reinterpret_cast<std::uint16_t*>(image.bits()),
                              static_cast<std::size_t>(GameCore::kWidth) * GameCore::kHeight));
  return image;
}

// A core of image with start's fonts written in and its state loaded.
std::unique_ptr<GameCore> MakeCore(std::vector<std::uint8_t>& image, const std::string& romName,
                                   const GameStart& start) {
  // The fonts go into the caller's image itself, and before the core is made from it.
  if (start.fonts) WriteImageFonts(start.fonts->FontData, image, romName);
  std::unique_ptr<GameCore> game;
  try {
    game = std::make_unique<GameCore>(image);
  } catch (const GameError& e) {
    throw GameError(romName + ": " + e.what());
  }
  if (start.state) try {
      game->LoadState(*start.state);
    } catch (const GameError& e) {
      throw GameError(start.stateName + ": " + e.what());
    }
  return game;
}

}  // namespace

GameRunner::GameRunner(QObject* parent) : QObject(parent), mail_(std::make_unique<Mailbox>()) {
  // Started in the body, when the mutex and the condition variable that Work uses already exist.
  worker_ = std::thread([this] { Work(); });
}

GameRunner::~GameRunner() {
  {
    std::lock_guard lock(mutex_);
    mail_->stop = true;
  }
  ++generation_;  // a run under way stops at its next frame
  wake_.notify_one();
  worker_.join();
}

void GameRunner::SetRom(std::vector<std::uint8_t> image, std::string name) {
  {
    std::lock_guard lock(mutex_);
    mail_->rom = std::move(image);
    mail_->romName = std::move(name);
    mail_->playStart.reset();
    mail_->playStop = true;
    mail_->playOwed = 0;
    mail_->keep = false;
  }
  wake_.notify_one();
}

std::uint64_t GameRunner::Run(GameRunRequest request) {
  // Raised before the request is queued, so a run under way gives up at its next frame instead of
  // finishing first.
  const std::uint64_t generation = ++generation_;
  busy_ = true;
  {
    std::lock_guard lock(mutex_);
    mail_->run = std::make_unique<GameRunRequest>(std::move(request));
    mail_->runGeneration = generation;
  }
  wake_.notify_one();
  return generation;
}

void GameRunner::StartPlay(GameStart start) {
  {
    std::lock_guard lock(mutex_);
    mail_->playStart = std::make_unique<GameStart>(std::move(start));
    mail_->playStop = true;  // any play before this one
    mail_->playOwed = 0;
  }
  wake_.notify_one();
}

void GameRunner::PlayFrames(int count, std::uint32_t keys) {
  {
    std::lock_guard lock(mutex_);
    // With 6 frames owed and 5 more asked for, 8 stay owed and 3 are dropped.
    mail_->playOwed = std::min(mail_->playOwed + count, kMostFramesOwed);
    mail_->keys = keys;
  }
  wake_.notify_one();
}

void GameRunner::KeepMoment() {
  {
    std::lock_guard lock(mutex_);
    mail_->keep = true;
  }
  wake_.notify_one();
}

void GameRunner::StopPlay() {
  {
    std::lock_guard lock(mutex_);
    mail_->playStart.reset();
    mail_->playStop = true;
    mail_->playOwed = 0;
    mail_->keep = false;
  }
  wake_.notify_one();
}

void GameRunner::Deliver(std::shared_ptr<const GameRunResult> result) {
  // A finished result may still sit in the event queue when a newer run is asked for, so it is
  // checked again here; busy_ then stays true for the newer one.
  if (result->generation != generation_.load()) return;
  busy_ = false;
  emit Finished(std::move(result));
}

void GameRunner::Work() {
  std::vector<std::uint8_t> image;
  std::string romName;
  std::unique_ptr<GameCore> play;
  // Posts to the window's thread; Qt drops it if the runner is gone by then.
  const auto post = [this](auto call) {
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
  };
  for (;;) {
    Mailbox taken;
    {
      std::unique_lock lock(mutex_);
      // A queued run does not wake the thread during play: it would not be taken below, and the
      // loop would spin.
      wake_.wait(lock, [&] {
        const Mailbox& m = *mail_;
        return m.stop || m.rom || m.playStart || m.playStop || m.keep || (m.playOwed > 0 && play) ||
               (m.run && !play);
      });
      Mailbox& m = *mail_;
      if (m.stop) return;
      taken.rom = std::move(m.rom);
      // A moved-from optional still holds a value; without the reset m.rom would wake the thread
      // again and again.
      m.rom.reset();
      taken.romName = m.romName;
      taken.playStop = std::exchange(m.playStop, false);
      taken.playStart = std::move(m.playStart);
      taken.keep = std::exchange(m.keep, false);
      taken.playOwed = std::exchange(m.playOwed, 0);
      taken.keys = m.keys;
      // A live run waits for play to end.
      if (!play || taken.playStop) {
        taken.run = std::move(m.run);
        taken.runGeneration = m.runGeneration;
      }
    }
    if (taken.rom) {
      image = std::move(*taken.rom);
      romName = taken.romName;
    }
    if (taken.playStop) play.reset();
    if (taken.playStart) {
      try {
        play = MakeCore(image, romName, *taken.playStart);
        const QImage first = Screen(*play);
        post([this, first] { emit PlayFrame(first); });
      } catch (const std::exception& e) {
        play.reset();
        const QString error = QString::fromUtf8(e.what());
        post([this, error] { emit PlayFailed(error); });
      }
    }
    if (play && taken.playOwed > 0) {
      std::vector<KeyPress> held;
      for (int k = 0; k < 10; ++k)
        if (taken.keys & (1u << k)) held.push_back({static_cast<GameKey>(k), 0});
      for (int i = 0; i < taken.playOwed; ++i) {
        // The held keys are stamped anew with the frame about to run, which is why the frames run
        // one at a time.
        for (KeyPress& press : held) press.frame = play->FramesRun();
        play->RunFrames(1, held);
      }
      // One picture for the whole batch: 3 owed frames give a single PlayFrame.
      const QImage frame = Screen(*play);
      post([this, frame] { emit PlayFrame(frame); });
    }
    // After the owed frames, so that the state kept includes them; with no play the request
    // lapses.
    if (taken.keep) {
      if (play) {
        try {
          auto state = std::make_shared<const std::vector<std::uint8_t>>(play->SaveState());
          post([this, state] { emit MomentKept(state); });
        } catch (const std::exception& e) {
          const QString error = QString::fromUtf8(e.what());
          post([this, error] { emit PlayFailed(error); });
        }
      }
    }
    if (!taken.run) continue;
    if (play) {
      // Play began after the run was taken: it waits for play to end.
      std::lock_guard lock(mutex_);
      // A run queued in the meantime is newer and keeps its place; this one is then let go.
      if (!mail_->run) {
        mail_->run = std::move(taken.run);
        mail_->runGeneration = taken.runGeneration;
      }
      continue;
    }

    const GameRunRequest& request = *taken.run;
    const std::uint64_t generation = taken.runGeneration;
    auto result = std::make_shared<GameRunResult>();
    result->generation = generation;
    bool dropped = false;
    try {
      std::unique_ptr<GameCore> game = MakeCore(image, romName, request.start);
      result->frames.reserve(static_cast<std::size_t>(std::max(request.frames, 1)));
      // A run of 0 frames gives the moment's own screen, so that a result without an error has a
      // picture to show.
      if (request.frames == 0) result->frames.push_back(Screen(*game));
      for (int i = 0; i < request.frames; ++i) {
        if (generation != generation_.load()) {
          dropped = true;
          break;
        }
        game->RunFrames(1, request.presses);
        QImage frame = Screen(*game);
        // Compares the pixels; a still screen then holds one copy however many frames it lasts.
        if (!result->frames.empty() && frame == result->frames.back())
          frame = result->frames.back();  // shares the pixels
        result->frames.push_back(std::move(frame));
      }
    } catch (const std::exception& e) {
      // Frames run before the failure are not given: a result has either frames or an error.
      result->frames.clear();
      result->error = QString::fromUtf8(e.what());
    }
    // Nothing is posted: a newer run, or the end of the thread, has raised the generation.
    if (dropped) continue;
    post([this, result] { Deliver(result); });
  }
}

}  // namespace kestrin
