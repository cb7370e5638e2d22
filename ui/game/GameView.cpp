/*
 * The window that shows what the document's fonts look like in the running game. A change of the
 * fonts, the frame count or the key presses leads to Rerun, which hands the runner a copy of the
 * fonts and the moment to start from; RunFinished takes the frames back, and the last of them is
 * shown. A newly opened moment waits in candidate_ and becomes moment_ when a run succeeds. Play
 * and replay are timed by one clock_ and exclude each other, and the Play button's checked state
 * says whether play is on.
 */
#include "ui/game/GameView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "game/GameError.h"
#include "ops/Shot.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"
#include "ui/dialogs/FormFields.h"
#include "ui/game/GameScreen.h"

namespace kestrin {

namespace {

constexpr int kMostFrames = 3600;  // a minute of the game
constexpr int kTickMs = 4;         // how often play and replay look at the clock
const QString kSettings = QStringLiteral("GameView");

QString FileNameOf(const std::string& path) {
  return QFileInfo(DisplayPath(path)).fileName();
}

}  // namespace

GameView::GameView(EditorDocument& document, std::function<QString()> lastRom, QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      lastRom_(std::move(lastRom)),
      openGameDialog_("OpenGameDialog", FileDialog::Kind::Open,
                      QStringList() << tr("GBA ROM images (*.gba)") << tr("All files (*)"), true,
                      false),
      openMomentDialog_("OpenMomentDialog", FileDialog::Kind::Open,
                        QStringList() << tr("Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 "
                                            "*.ss6 *.ss7 *.ss8 *.ss9 *.ss)")
                                      << tr("All files (*)"),
                        true, false) {
  setObjectName(QStringLiteral("GameView"));
  setWindowTitle(tr("Game View"));
  // Closing hides the window only, so the game, the moment and the frames are there when it opens
  // again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The runner comes first because Connect needs it, and Connect comes before Restore: values
  // restored into the fields then call Rerun, which in a hidden window only marks the picture as
  // stale.
  runner_ = new GameRunner(this);
  Build();
  Connect();
  Restore();
  ShowNames();
  UpdateButtons();
}

GameView::~GameView() {
  Remember();
}

void GameView::Build() {
  openGame_ = Button("GameOpenButton", tr("Open Game..."), this);
  openMoment_ = Button("GameMomentButton", tr("Open Moment..."), this);
  openMoment_->setToolTip(tr("A save state of mGBA beside the ROM image (.ss0 to .ss9)."));
  gameName_ = Label("GameName", this);
  momentName_ = Label("GameMomentName", this);
  frameCount_ = SpinBox("GameFrames", 0, kMostFrames, kDefaultShotFrames, this);
  presses_ = new QLineEdit(this);
  presses_->setObjectName(QStringLiteral("GamePresses"));
  presses_->setPlaceholderText(QStringLiteral("A@30 START@60"));
  //: The keys of the game, as written in the key presses.
  presses_->setToolTip(
      tr("Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: "
         "%1.")
          .arg(QString::fromStdString(GameKeyNames())));
  scale_ = new QComboBox(this);
  scale_->setObjectName(QStringLiteral("GameScale"));
  scale_->addItems({QStringLiteral("2x"), QStringLiteral("3x")});
  play_ = Button("GamePlayButton", tr("Play"), this);
  play_->setCheckable(true);
  keep_ = Button("GameKeepButton", tr("Keep This Moment"), this);
  keep_->setToolTip(
      tr("Saves the state the game has reached beside the ROM image, as <ROM>.kestrin.ss, and "
         "shows the fonts from there."));
  replay_ = Button("GameReplayButton", tr("Replay"), this);
  replay_->setToolTip(tr("Shows the frames after the moment again, at the game's speed."));
  screen_ = new GameScreen(this);
  problem_ = Label("GameProblem", this);
  problem_->setStyleSheet(QStringLiteral("color: #c00000"));
  problem_->setWordWrap(true);
  problem_->hide();
  help_ = Label("GameHelp", this);
  help_->setWordWrap(true);
  help_->setText(
      tr("Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, "
         "S = R."));
  play_->setToolTip(help_->text());
  screen_->setToolTip(help_->text());
  playTimer_ = new QTimer(this);
  playTimer_->setTimerType(Qt::PreciseTimer);
  playTimer_->setInterval(kTickMs);
  replayTimer_ = new QTimer(this);
  replayTimer_->setTimerType(Qt::PreciseTimer);
  replayTimer_->setInterval(kTickMs);

  auto* files = new QGridLayout;
  files->addWidget(openGame_, 0, 0);
  files->addWidget(gameName_, 0, 1);
  files->addWidget(openMoment_, 1, 0);
  files->addWidget(momentName_, 1, 1);
  files->setColumnStretch(1, 1);
  auto* run = new QHBoxLayout;
  auto* framesLabel = new QLabel(tr("Frames after the moment"), this);
  framesLabel->setBuddy(frameCount_);
  auto* pressesLabel = new QLabel(tr("Key presses"), this);
  pressesLabel->setBuddy(presses_);
  auto* scaleLabel = new QLabel(tr("Scale"), this);
  scaleLabel->setBuddy(scale_);
  run->addWidget(framesLabel);
  run->addWidget(frameCount_);
  run->addWidget(pressesLabel);
  run->addWidget(presses_, 1);
  run->addWidget(scaleLabel);
  run->addWidget(scale_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(play_);
  buttons->addWidget(keep_);
  buttons->addWidget(replay_);
  buttons->addStretch(1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(files);
  all->addLayout(run);
  all->addLayout(buttons);
  all->addWidget(screen_, 0, Qt::AlignHCenter);
  all->addWidget(problem_);
  all->addWidget(help_);
  all->addStretch(1);
}

void GameView::Connect() {
  connect(openGame_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { ChooseGame(); }); });
  connect(openMoment_, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { ChooseMoment(); }); });
  // The fonts, not the display palette, which the game does not use.
  connect(&document_, &EditorDocument::CharChanged, this, [this] { Rerun(); });
  connect(&document_, &EditorDocument::FontChanged, this, [this] { Rerun(); });
  connect(frameCount_, &QSpinBox::valueChanged, this, [this] { Rerun(); });
  connect(presses_, &QLineEdit::textChanged, this, [this] { Rerun(); });
  connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 0 means 2x, index 1 means 3x; the screen's size is fixed by its scale, so the window
    // is fitted to it anew.
    screen_->SetScale(index + 2);
    adjustSize();
  });
  connect(runner_, &GameRunner::Finished, this, &GameView::RunFinished);
  connect(runner_, &GameRunner::PlayFrame, this, [this](const QImage& frame) {
    // The worker may have posted a frame before it learned of the stop; it must not cover the live
    // run's picture.
    if (play_->isChecked()) screen_->Show(frame);
  });
  connect(runner_, &GameRunner::PlayFailed, this, [this](const QString& error) {
    SetProblem(error);
    // Unchecking emits toggled, so Play(false) does the rest of the stopping.
    play_->setChecked(false);
  });
  connect(runner_, &GameRunner::MomentKept, this, &GameView::MomentKept);
  connect(play_, &QPushButton::toggled, this, &GameView::Play);
  connect(playTimer_, &QTimer::timeout, this, &GameView::PlayTick);
  connect(keep_, &QPushButton::clicked, this, [this] { runner_->KeepMoment(); });
  connect(replay_, &QPushButton::clicked, this, &GameView::Replay);
  connect(replayTimer_, &QTimer::timeout, this, &GameView::ReplayTick);
}

void GameView::Open() {
  if (!isVisible() && !remembered_) {
    // Beside the main window the first time, right of it where there is room.
    if (const QWidget* main = parentWidget()) {
      adjustSize();
      const QRect beside = main->frameGeometry();
      QPoint place(beside.right() + 1, beside.top());
      // A main window at x 1000 to 1799 on a screen ending at 1919 has no room for a view 700 wide
      // on its right, as 1800 + 700 is past the edge, so the view goes to 1000 - 700 = 300. The
      // max keeps it from starting left of the screen.
      if (const QScreen* screen = main->screen();
          screen && place.x() + width() > screen->availableGeometry().right())
        place.setX(std::max(screen->availableGeometry().left(), beside.left() - width()));
      move(place);
    }
  }
  show();
  raise();
  activateWindow();
}

// --- The game and the moment ------------------------------------------------

std::string GameView::KeptMomentPath(const std::string& romPath) {
  return romPath + ".kestrin.ss";
}

void GameView::ChooseGame() {
  if (openGameDialog_.FileName.isEmpty() && lastRom_) openGameDialog_.FileName = lastRom_();
  if (!openGameDialog_.Execute(this)) return;
  OpenGame(LocalPath(openGameDialog_.FileName));
}

void GameView::ChooseMoment() {
  if (openMomentDialog_.FileName.isEmpty() && !romPath_.empty())
    openMomentDialog_.FileName = QFileInfo(DisplayPath(romPath_)).absolutePath();
  if (!openMomentDialog_.Execute(this)) return;
  OpenMoment(LocalPath(openMomentDialog_.FileName));
}

// Reads and checks the file before it touches the present game, so a file that is refused leaves
// that game, its moment and its play as they were.
void GameView::OpenGame(const std::string& path) {
  std::vector<std::uint8_t> image;
  GameName game;
  try {
    image = ReadFileBytes(path);
    game = ReadGameName(image);
    // The fonts' tables must lie inside it before anything is run.
    if (image.size() < kRomMinimumSize) RequireRomImageSize(path);
  } catch (const GameError& e) {
    SetProblem(DisplayPath(path) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    return;
  } catch (const std::exception& e) {
    SetProblem(QString::fromUtf8(e.what()));
    return;
  }
  // Comes before the clearing below, since Play(false) puts the old game's last frame back on the
  // screen.
  play_->setChecked(false);
  replayTimer_->stop();
  runner_->SetRom(std::move(image), path);
  romPath_ = path;
  game_ = game;
  // A state belongs to the game it was saved in, so the old one goes with the old game.
  moment_ = {};
  candidate_.reset();
  frames_.clear();
  screen_->Show({});
  SetProblem({});
  ShowNames();
  UpdateButtons();
  // The moment kept for this game the last time, when there is one.
  if (const std::string kept = KeptMomentPath(path); FileExists(kept)) try {
      // Only a candidate until a run has loaded it; if the game refuses it, the game's start
      // remains in use.
      candidate_ =
          Moment{std::make_shared<const std::vector<std::uint8_t>>(ReadFileBytes(kept)), kept};
    } catch (const std::exception& e) {
      SetProblem(QString::fromUtf8(e.what()));
    }
  Rerun();
}

void GameView::OpenMoment(const std::string& path) {
  if (romPath_.empty()) return;
  StateBytes state;
  try {
    state = std::make_shared<const std::vector<std::uint8_t>>(ReadFileBytes(path));
  } catch (const std::exception& e) {
    SetProblem(QString::fromUtf8(e.what()));
    return;
  }
  // Whether the game takes it is known when it has run.
  candidate_ = Moment{std::move(state), path};
  Rerun();
}

void GameView::MomentKept(StateBytes state) {
  play_->setChecked(false);
  const std::string path = KeptMomentPath(romPath_);
  try {
    // Written before it is taken: if the file cannot be written, moment_ stays what it was.
    WriteFileAtomic(path, *state);
  } catch (const std::exception& e) {
    SetProblem(QString::fromUtf8(e.what()));
    return;
  }
  // Rerun prefers a candidate, so one still waiting would push aside the state just kept. That
  // state came out of the running game and is taken directly.
  candidate_.reset();
  moment_ = {std::move(state), path};
  ShowNames();
  Rerun();
}

// --- The live run -------------------------------------------------------------

void GameView::Rerun() {
  // Runs in a hidden window would be wasted; showEvent catches up with a single one however many
  // changes came.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  GameRunRequest request;
  request.frames = frameCount_->value();
  // Words are split at blanks and commas: "A@30, START@60" gives A@30 and START@60. This comes
  // before the test for a game, so a wrong word is told even with none open.
  for (const QString& word :
       presses_->text().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
    const std::optional<KeyPress> press = ReadKeyPress(word.toStdString(), request.frames);
    if (!press) {
      //: %1: what was written; %2: the highest frame; %3: the keys' names.
      SetProblem(tr("\"%1\" is not a key press: write KEY@FRAME, with a frame from 0 to %2. The "
                    "keys: %3.")
                     .arg(word)
                     .arg(request.frames)
                     .arg(QString::fromStdString(GameKeyNames())));
      return;
    }
    request.presses.push_back(*press);
  }
  if (romPath_.empty()) return;
  const Moment& from = candidate_ ? *candidate_ : moment_;
  // A snapshot: the worker reads it while the user goes on editing the document.
  request.start.fonts = std::make_shared<const FontDocument>(document_.Data());
  request.start.state = from.state;
  request.start.stateName = from.path;
  runner_->Run(std::move(request));
}

void GameView::RunFinished(std::shared_ptr<const GameRunResult> result) {
  if (!result->error.isEmpty()) {
    // A moment the game refuses is not taken; everything else stays.
    candidate_.reset();
    SetProblem(result->error);
    return;
  }
  if (candidate_) {
    moment_ = std::move(*candidate_);
    // Moving out of the optional does not empty it; left full, it would replace moment_ with a
    // moved-from state after the next run.
    candidate_.reset();
    ShowNames();
  }
  SetProblem({});
  frames_ = result->frames;
  // A result without an error holds at least one frame, so back() is valid. Play and replay keep
  // the screen to themselves until they end.
  if (!play_->isChecked() && !replayTimer_->isActive()) screen_->Show(frames_.back());
  ++runsShown_;
  UpdateButtons();
  emit FrameShown();
}

// --- Play and replay ------------------------------------------------------------

void GameView::Play(bool on) {
  if (!on) {
    playTimer_->stop();
    runner_->StopPlay();
    screen_->ReleaseKeys();
    play_->setText(tr("Play"));
    if (!frames_.empty()) screen_->Show(frames_.back());
    UpdateButtons();
    return;
  }
  if (romPath_.empty()) {
    // Unchecking calls this method again with false, which does the tidying.
    play_->setChecked(false);
    return;
  }
  replayTimer_->stop();
  play_->setText(tr("Stop"));
  GameStart start;
  start.fonts = std::make_shared<const FontDocument>(document_.Data());
  // Play starts from the moment in use, not from a candidate still on trial.
  start.state = moment_.state;
  start.stateName = moment_.path;
  runner_->StartPlay(std::move(start));
  // framesPlayed_ and clock_ must start together: PlayTick takes their difference as the frames
  // owed.
  framesPlayed_ = 0;
  clock_.start();
  playTimer_->start();
  screen_->setFocus();
  UpdateButtons();
}

void GameView::PlayTick() {
  // Counted from the start of play rather than from the last tick, so rounding does not add up. At
  // 60 frames a second, 100 ms would make 6 due; with 4 played, 2 are asked for.
  const auto due = static_cast<int>(
      std::floor(static_cast<double>(clock_.elapsed()) * kFramesPerSecond / 1000.0));
  if (due <= framesPlayed_) return;
  runner_->PlayFrames(due - framesPlayed_, screen_->KeysHeld());
  // Counts the frames asked for, even those that the runner drops beyond its limit; a slow machine
  // is not asked for them again.
  framesPlayed_ = due;
}

void GameView::Replay() {
  // clock_ is shared with play, so replay must not restart it while play is on.
  if (frames_.empty() || play_->isChecked()) return;
  clock_.start();
  screen_->Show(frames_.front());
  replayTimer_->start();
}

void GameView::ReplayTick() {
  const auto frame = static_cast<std::size_t>(
      std::floor(static_cast<double>(clock_.elapsed()) * kFramesPerSecond / 1000.0));
  // With 3 frames, 0 and 1 are shown by their time and 2 ends the replay. The test adds to frame
  // because size() - 1 would wrap round when empty, and it is made at each tick since a new run
  // may replace frames_ meanwhile.
  if (frame + 1 >= frames_.size()) {
    replayTimer_->stop();
    if (!frames_.empty()) screen_->Show(frames_.back());
    return;
  }
  screen_->Show(frames_[frame]);
}

// --- What it shows ------------------------------------------------------------

const QImage& GameView::Frame() const {
  return screen_->Frame();
}

QString GameView::Problem() const {
  // isHidden tells whether the label itself was hidden, so the text is found even while the window
  // is closed.
  return problem_->isHidden() ? QString() : problem_->text();
}

void GameView::SetProblem(const QString& text) {
  problem_->setText(text);
  problem_->setHidden(text.isEmpty());
}

void GameView::ShowNames() {
  if (romPath_.empty()) {
    gameName_->setText(tr("No game opened."));
    momentName_->clear();
    return;
  }
  gameName_->setText(QString::fromStdString(DescribeGame(game_)) + QStringLiteral(" \u2014 ") +
                     FileNameOf(romPath_));
  momentName_->setText(moment_.state ? FileNameOf(moment_.path) : tr("The game's start"));
}

// Reads romPath_, frames_ and the Play button, so call it after a change to one of them.
void GameView::UpdateButtons() {
  const bool game = !romPath_.empty();
  openMoment_->setEnabled(game);
  play_->setEnabled(game);
  keep_->setEnabled(play_->isChecked());
  replay_->setEnabled(!frames_.empty() && !play_->isChecked());
}

void GameView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The widget already counts as visible here, so Rerun does not put the run off again.
  if (stale_) Rerun();
}

void GameView::closeEvent(QCloseEvent* event) {
  play_->setChecked(false);
  replayTimer_->stop();
  Remember();
  QWidget::closeEvent(event);
}

void GameView::Restore() {
  QSettings settings;
  settings.beginGroup(kSettings);
  remembered_ = settings.contains(QStringLiteral("geometry"));
  // Saved as the scale itself: 3 gives index 1, and a 5 is brought down to 3 first.
  scale_->setCurrentIndex(std::clamp(settings.value(QStringLiteral("scale"), 2).toInt(), 2, 3) - 2);
  // Called outright because the combo box signals nothing when the index stays the same.
  screen_->SetScale(scale_->currentIndex() + 2);
  frameCount_->setValue(settings.value(QStringLiteral("frames"), kDefaultShotFrames).toInt());
  adjustSize();
  // After adjustSize, so that the saved size and place win.
  if (remembered_) restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
}

void GameView::Remember() const {
  QSettings settings;
  settings.beginGroup(kSettings);
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  settings.setValue(QStringLiteral("scale"), scale_->currentIndex() + 2);
  settings.setValue(QStringLiteral("frames"), frameCount_->value());
}

}  // namespace kestrin
