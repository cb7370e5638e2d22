// View > Game View: the game itself beside the editor, with the document's
// fonts written into its ROM image in memory (the file is never written). It
// shows a moment of the game (a save state) run on by some frames, again
// after every change of the fonts, so that the user sees the text as the game
// prints it. Play runs the game at its own speed from the moment, and Keep
// This Moment makes the state it has reached the moment, kept beside the ROM
// image as <rom>.kestrin.ss.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameCore.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/document/EditorDocument.h"
#include "ui/game/GameRunner.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace kestrin {

class GameScreen;

class GameView : public QWidget {
  Q_OBJECT

 public:
  // lastRom gives the ROM image the document was last loaded from or
  // inserted into, which Open Game offers first; empty when none.
  GameView(EditorDocument& document, std::function<QString()> lastRom, QWidget* parent);
  ~GameView() override;

  // The game's speed, frames a second.
  static constexpr double kFramesPerSecond = 59.7275;

  void Open();

  // What Open Game and Open Moment do with the file chosen; a problem is
  // said in the view and changes nothing.
  void OpenGame(const std::string& path);
  void OpenMoment(const std::string& path);

  // What it shows, for the tests and the benchmarks; its controls are found
  // by their object names ("GameFrames", "GamePlayButton", ...).
  const QImage& Frame() const;                                   // 240 x 160, the screen shown
  const std::vector<QImage>& Frames() const { return frames_; }  // the last run's
  QString Problem() const;                                       // the red line, or empty
  bool Busy() const { return runner_->Busy(); }                  // a run has not yet been shown
  int RunsShown() const { return runsShown_; }
  // <rom>.kestrin.ss of a ROM image at romPath.
  static std::string KeptMomentPath(const std::string& romPath);

 signals:
  // A live run's last frame is on the screen.
  void FrameShown();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Moment {
    StateBytes state;  // null: the game's start
    std::string path;
  };

  void Build();
  void Connect();
  void ChooseGame();
  void ChooseMoment();
  // Runs the moment on with the fonts as they are now (when shown).
  void Rerun();
  void RunFinished(std::shared_ptr<const GameRunResult> result);
  void SetProblem(const QString& text);
  void ShowNames();
  void UpdateButtons();

  void Play(bool on);
  void PlayTick();
  void MomentKept(StateBytes state);
  void Replay();
  void ReplayTick();

  void Restore();
  void Remember() const;

  EditorDocument& document_;
  std::function<QString()> lastRom_;
  GameRunner* runner_ = nullptr;

  QPushButton* openGame_ = nullptr;    // "GameOpenButton"
  QPushButton* openMoment_ = nullptr;  // "GameMomentButton"
  QLabel* gameName_ = nullptr;         // "GameName"
  QLabel* momentName_ = nullptr;       // "GameMomentName"
  QSpinBox* frameCount_ = nullptr;     // "GameFrames"
  QLineEdit* presses_ = nullptr;       // "GamePresses"
  QComboBox* scale_ = nullptr;         // "GameScale": 2x, 3x
  QPushButton* play_ = nullptr;        // "GamePlayButton", checked while playing
  QPushButton* keep_ = nullptr;        // "GameKeepButton"
  QPushButton* replay_ = nullptr;      // "GameReplayButton"
  GameScreen* screen_ = nullptr;       // "GameScreen"
  QLabel* problem_ = nullptr;          // "GameProblem": in red
  QLabel* help_ = nullptr;             // "GameHelp": the keys
  QTimer* playTimer_ = nullptr;
  QTimer* replayTimer_ = nullptr;
  QElapsedTimer clock_;  // since play or replay began
  int framesPlayed_ = 0;

  FileDialog openGameDialog_;
  FileDialog openMomentDialog_;

  std::string romPath_;  // empty: no game
  GameName game_;
  Moment moment_;
  // A moment not yet run: it becomes the moment when a run from it succeeds.
  std::optional<Moment> candidate_;
  std::vector<QImage> frames_;
  int runsShown_ = 0;
  bool stale_ = false;  // the fonts changed while the view was hidden
  bool remembered_ = false;
};

}  // namespace kestrin
