// The Game View's game on a thread of its own. A live run loads the moment
// into a core whose ROM image holds the document's fonts, runs its frames and
// keeps each frame's screen; the newest run wins: one not yet started is
// replaced by a newer one, one under way stops at its next frame, and the
// result of a run older than the newest is never given. Play runs the game a
// few frames at a time with the keys held as the window says, and can keep
// the state it has reached.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "font/FontDocument.h"
#include "game/GameKeys.h"

namespace kestrin {

using StateBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Where a run or play starts: the fonts written into the image, and the
// state loaded (none: the game's start).
struct GameStart {
  std::shared_ptr<const FontDocument> fonts;
  StateBytes state;
  std::string stateName;  // for messages
};

struct GameRunRequest {
  GameStart start;
  int frames = 0;
  std::vector<KeyPress> presses;
};

struct GameRunResult {
  std::uint64_t generation = 0;
  QString error;  // empty when it ran
  // Each frame's screen (Format_RGB555); the moment's own when no frame ran.
  // A frame like the one before it shares its pixels.
  std::vector<QImage> frames;
};

class GameRunner : public QObject {
  Q_OBJECT

 public:
  explicit GameRunner(QObject* parent = nullptr);
  ~GameRunner() override;

  // The ROM image the runs write their fonts into, a GBA ROM's bytes; name
  // is for messages. Play under way ends.
  void SetRom(std::vector<std::uint8_t> image, std::string name);

  // Starts a live run, or queues it behind the one under way in place of any
  // queued before it; its generation, which Finished gives back.
  std::uint64_t Run(GameRunRequest request);
  // The newest run's generation; a result of another is stale.
  std::uint64_t Generation() const { return generation_.load(); }
  // A run has been asked for whose result has not come.
  bool Busy() const { return busy_; }

  // Play: a core made from start, then frames run as asked, the keys held
  // being bits of GameKey. Live runs wait while a play is under way.
  void StartPlay(GameStart start);
  void PlayFrames(int count, std::uint32_t keys);
  // Saves the state that play has reached (MomentKept), or says why not.
  void KeepMoment();
  void StopPlay();

 signals:
  void Finished(std::shared_ptr<const GameRunResult> result);
  void PlayFrame(const QImage& frame);
  void PlayFailed(const QString& error);
  void MomentKept(StateBytes state);

 private:
  struct Mailbox;
  void Work();
  void Deliver(std::shared_ptr<const GameRunResult> result);

  std::unique_ptr<Mailbox> mail_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<std::uint64_t> generation_{0};
  bool busy_ = false;
  std::thread worker_;
};

}  // namespace kestrin
