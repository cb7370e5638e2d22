// The Game View on the test ROM: the text box in the document's fonts, again
// after each change of them, a moment refused, and a moment kept beside the
// ROM image, which is never written.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <cstring>

#include "FormFixture.h"
#include "game/GameCore.h"
#include "platform/FileIo.h"
#include "tests/game/TestRomGame.h"
#include "ui/game/GameView.h"

namespace kestrin::test {
namespace {

// The frame's pixels as red, green and blue rows.
std::vector<std::uint8_t> Rgb(const QImage& frame) {
  const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < rgb.height(); ++y)
    bytes.insert(bytes.end(), rgb.constScanLine(y), rgb.constScanLine(y) + 3 * rgb.width());
  return bytes;
}

// The pixels (as y * width + x) where two screens differ.
std::vector<int> Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::vector<int> places;
  for (std::size_t i = 0; i < a.size(); i += 3)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])
      places.push_back(static_cast<int>(i / 3));
  return places;
}

// A copy of rom that names another game, its header's checksum made good.
std::vector<std::uint8_t> OtherGame(std::vector<std::uint8_t> rom) {
  std::copy_n("OTHER GAME\0\0KOTH", 16, rom.begin() + 0xA0);
  unsigned sum = 0;
  for (int i = 0xA0; i < 0xBD; ++i) sum += rom[i];
  rom[0xBD] = static_cast<std::uint8_t>(0u - sum - 0x19u);
  return rom;
}

class GameViewTest : public FormTest {
 protected:
  void SetUp() override {
    if (TestRom().empty()) GTEST_SKIP() << "no test ROM: arm-none-eabi-gcc was not found";
    QSettings().remove(QStringLiteral("GameView"));
    rom = dir.file("game.gba");
    WriteBytes(rom, TestRom());
  }
  void TearDown() override {
    FormTest::TearDown();
    // The game's file is only ever read.
    if (!rom.empty()) {
      EXPECT_EQ(ReadFileBytes(rom), TestRom());
    }
  }

  // The document in the test's fonts, and the Game View open.
  GameView& OpenView() {
    Open();
    Prepare(
        [](FontDocument& d) { std::memcpy(d.FontData, TestFonts()->FontData, sizeof d.FontData); });
    form->Action(QStringLiteral("ViewGameViewAction"))->trigger();
    auto* view = form->findChild<GameView*>();
    EXPECT_NE(view, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    // Long enough for the box to be whole.
    view->findChild<QSpinBox*>(QStringLiteral("GameFrames"))->setValue(150);
    return *view;
  }

  // Waits for the run that the last change asked for to be shown.
  static void WaitForRun(GameView& view, int shownBefore) {
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !view.Busy() && view.RunsShown() > shownBefore; }, 20000))
        << view.Problem().toStdString();
  }
  // Waits for the view to say a problem.
  static void WaitForProblem(GameView& view) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Problem().isEmpty(); }, 20000));
  }

  std::string WriteState(const std::string& name, const std::vector<std::uint8_t>& state) {
    const std::string path = dir.file(name);
    WriteBytes(path, state);
    return path;
  }

  static QString MomentName(GameView& view) {
    return view.findChild<QLabel*>(QStringLiteral("GameMomentName"))->text();
  }

  std::string rom;
};

TEST_F(GameViewTest, AChangedGlyphChangesExactlyItsPlacesAndUndoGivesTheFrameBack) {
  GameView& view = OpenView();
  view.OpenGame(rom);
  // Saved on the black screen, before the box, with the ROM's own fonts.
  int shown = view.RunsShown();
  view.OpenMoment(WriteState("game.ss1", StateAfter(TestRom(), 10)));
  WaitForRun(view, shown);
  EXPECT_EQ(MomentName(view), "game.ss1");
  const std::vector<std::uint8_t> first = Rgb(view.Frame());
  // The box in the document's fonts, to the pixel.
  EXPECT_EQ(BoxDifference(first, ExpectedBox(Fonts(), 0)), "");
  const std::vector<std::uint8_t> before = ExpectedBox(Fonts(), 0);
  ASSERT_EQ(view.Frames().size(), 150u);

  // 'e' of the first font drawn otherwise: the pixels that change are those
  // where the box drawn in both fonts differs, and there are some.
  CharRecord e = Fonts()[0]['e'];
  for (std::uint8_t& pixel : e.Pixels) pixel = static_cast<std::uint8_t>(3 - pixel);
  shown = view.RunsShown();
  form->Document().EditChar(0, 'e', e, QStringLiteral("Paint"));
  WaitForRun(view, shown);
  const std::vector<std::uint8_t> after = Rgb(view.Frame());
  const std::vector<int> changed = Differing(first, after);
  EXPECT_FALSE(changed.empty());
  EXPECT_EQ(changed, Differing(before, ExpectedBox(Fonts(), 0)));
  for (const int place : changed) {
    EXPECT_GE(place / kScreenWidth, kBoxY);
    EXPECT_LT(place / kScreenWidth, kBoxY + kBoxHeight);
  }

  // The display palette is no change to the game: nothing runs.
  PaletteColors palette = Colours();
  palette[1] = 0x123456;
  form->Document().EditPalette(palette, QStringLiteral("Colour"));
  EXPECT_FALSE(view.Busy());

  // Undo (of the palette, then of the glyph) gives the first frame back.
  form->Action(QStringLiteral("EditUndoAction"))->trigger();
  shown = view.RunsShown();
  form->Action(QStringLiteral("EditUndoAction"))->trigger();
  WaitForRun(view, shown);
  EXPECT_EQ(Rgb(view.Frame()), first);

  // A key press at a frame shows the second box; a bad one is said.
  auto* presses = view.findChild<QLineEdit*>(QStringLiteral("GamePresses"));
  view.findChild<QSpinBox*>(QStringLiteral("GameFrames"))->setValue(240);
  shown = view.RunsShown();
  presses->setText(QStringLiteral("a@120"));
  WaitForRun(view, shown);
  EXPECT_EQ(BoxDifference(Rgb(view.Frame()), ExpectedBox(Fonts(), 1)), "");
  presses->setText(QStringLiteral("A@120 Q@5"));
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("\"Q@5\""))) << view.Problem().toStdString();
  presses->setText(QStringLiteral("A@241"));
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("\"A@241\"")));
  shown = view.RunsShown();
  presses->clear();
  WaitForRun(view, shown);
  EXPECT_EQ(view.Problem(), QString());
}

TEST_F(GameViewTest, RefusesAnotherGamesStateAndWhatIsNoGameWithAMessageInTheView) {
  GameView& view = OpenView();
  view.OpenGame(rom);
  int shown = view.RunsShown();
  view.OpenMoment(WriteState("game.ss1", StateAfter(TestRom(), 10)));
  WaitForRun(view, shown);
  const QImage frame = view.Frame();
  auto* gameName = view.findChild<QLabel*>(QStringLiteral("GameName"));
  const QString game = gameName->text();
  EXPECT_TRUE(game.contains(QString::fromStdString(DescribeGame(ReadGameName(TestRom())))))
      << game.toStdString();

  // Another game's state: both games named, the moment and the frame kept.
  view.OpenMoment(WriteState("other.ss1", StateAfter(OtherGame(TestRom()), 10)));
  WaitForProblem(view);
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("KOTH (OTHER GAME)")))
      << view.Problem().toStdString();
  EXPECT_TRUE(
      view.Problem().contains(QString::fromStdString(DescribeGame(ReadGameName(TestRom())))));
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("other.ss1")));
  EXPECT_EQ(MomentName(view), "game.ss1");
  EXPECT_EQ(view.Frame(), frame);
  // A red line, as the Text Preview says its problems.
  auto* problem = view.findChild<QLabel*>(QStringLiteral("GameProblem"));
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->styleSheet().contains(QStringLiteral("#c00000")));

  // A file that is no GBA ROM, and a state that is not there.
  const std::string text = dir.file("notes.gba");
  WriteBytes(text, std::vector<std::uint8_t>(512, 'x'));
  view.OpenGame(text);
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("not a GBA ROM")))
      << view.Problem().toStdString();
  EXPECT_EQ(gameName->text(), game);
  view.OpenMoment(dir.file("missing.ss1"));
  EXPECT_TRUE(view.Problem().contains(QStringLiteral("File not found")))
      << view.Problem().toStdString();
  EXPECT_EQ(MomentName(view), "game.ss1");
  EXPECT_EQ(view.Frame(), frame);
  EXPECT_EQ(ReadFileBytes(text), std::vector<std::uint8_t>(512, 'x'));
}

TEST_F(GameViewTest, KeepThisMomentWritesTheStateBesideTheRomAndANewViewUsesIt) {
  GameView& view = OpenView();
  // Open Game offers the ROM image the fonts were last loaded from.
  script.ChooseFile(QString::fromStdString(rom));
  form->Action(QStringLiteral("EditLoadFromRomAction"))->trigger();
  Prepare(
      [](FontDocument& d) { std::memcpy(d.FontData, TestFonts()->FontData, sizeof d.FontData); });
  script.ChooseFile(QString::fromStdString(rom));
  int shown = view.RunsShown();
  view.findChild<QPushButton*>(QStringLiteral("GameOpenButton"))->click();
  ASSERT_EQ(script.asked.back().name, "OpenGameDialog");
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(rom));
  WaitForRun(view, shown);
  EXPECT_EQ(MomentName(view), view.tr("The game's start"));

  // Played a little, the moment kept is the state reached.
  auto* play = view.findChild<QPushButton*>(QStringLiteral("GamePlayButton"));
  auto* keep = view.findChild<QPushButton*>(QStringLiteral("GameKeepButton"));
  EXPECT_FALSE(keep->isEnabled());
  play->click();
  ASSERT_TRUE(play->isChecked());
  EXPECT_TRUE(keep->isEnabled());
  QTest::qWait(300);
  shown = view.RunsShown();
  keep->click();
  WaitForRun(view, shown);
  EXPECT_FALSE(play->isChecked());
  const std::string kept = rom + ".kestrin.ss";
  ASSERT_TRUE(FileExists(kept));
  EXPECT_EQ(MomentName(view), "game.gba.kestrin.ss");
  const std::vector<std::uint8_t> state = ReadFileBytes(kept);
  {
    GameCore game(TestRom());
    EXPECT_NO_THROW(game.LoadState(state));
  }
  const QImage frame = view.Frame();
  EXPECT_EQ(BoxDifference(Rgb(frame), ExpectedBox(Fonts(), 0)), "");

  // A new editor's Game View takes it for the game's moment.
  form.reset();
  GameView& again = OpenView();
  shown = again.RunsShown();
  again.OpenGame(rom);
  WaitForRun(again, shown);
  EXPECT_EQ(again.Problem(), QString());
  EXPECT_EQ(MomentName(again), "game.gba.kestrin.ss");
  EXPECT_EQ(again.Frame(), frame);
  EXPECT_EQ(ReadFileBytes(kept), state);
}

}  // namespace
}  // namespace kestrin::test
