// The undo history through the window: every change one step, undone and
// redone byte for byte with the views following; the saved point; steps that
// merge; the bound on its size; and the slips that used to lose work.
#include <QMenu>
#include <QToolBar>
#include <QUndoStack>
#include <memory>

#include "FormFixture.h"
#include "rom/RomFonts.h"
#include "ui/document/DocumentSteps.h"

namespace kestrin::test {
namespace {

using UndoTest = FormTest;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

std::vector<std::uint8_t> FileBytes(const FontDocument& d) {
  return EncodeFontFile(d);
}

void KeyUndo(QWidget* w) {
  QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
}
void KeyRedo(QWidget* w, bool shiftZ) {
  if (shiftZ)
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  else
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
}

// The one char whose bytes differ between two documents, if exactly one does.
std::optional<std::pair<int, int>> OnlyChangedChar(const FontDocument& a, const FontDocument& b) {
  std::optional<std::pair<int, int>> found;
  for (int f = 0; f < kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c)
      if (!(a.FontData[f][c] == b.FontData[f][c])) {
        if (found) return std::nullopt;
        found = {f, c};
      }
  return found;
}

TEST_F(UndoTest, RandomEditsUndoAndRedoByteForByteWithTheViewsFollowing) {
  Open();
  std::mt19937 rng(2024);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

  const std::vector<std::string> sheets = WriteRandomSheets(rng);
  Prepare([&](FontDocument& d) {
    for (std::size_t b = 0; b < kFontDataBytes; b += 3)
      FontDataBytes(d.FontData)[b] = static_cast<std::uint8_t>(pick(4));
  });
  const auto start = FileBytes(Doc());

  auto checkViews = [&](const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(Differences(Screen(CharsImage()), ExpectedTable()), 0);
    ASSERT_EQ(Differences(Screen(CharImage()), ExpectedEditor()), 0);
    ASSERT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
  };

  // The views' own redrawing along the way is the redraw test's; here they
  // must follow the undo and redo.
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    RandomEdit(rng, sheets);
  }
  ASSERT_TRUE(script.AllAnswered());
  const auto end = FileBytes(Doc());
  QUndoStack& history = form->Document().History();
  ASSERT_GT(history.count(), 100);
  EXPECT_TRUE(Modified());

  // Undo all with Ctrl+Z: each char step shows the char it brought back.
  int undos = 0;
  while (history.canUndo()) {
    auto before = std::make_unique<FontDocument>(Doc());
    // A whole-font step may change just one char too; it selects no char.
    const bool charStep =
        dynamic_cast<const CharStep*>(history.command(history.index() - 1)) != nullptr;
    KeyUndo(form.get());
    ++undos;
    if (auto changed = OnlyChangedChar(*before, Doc()); changed && charStep) {
      ASSERT_EQ(form->CurrentFont(), changed->first);
      ASSERT_EQ(form->CurrentCode(), changed->second);
    }
    checkViews("undo " + std::to_string(undos));
  }
  EXPECT_EQ(undos, history.count());
  EXPECT_EQ(FileBytes(Doc()), start);
  EXPECT_FALSE(Modified());
  EXPECT_FALSE(form->Action("EditUndoAction")->isEnabled());

  // Redo all, with both of its short cuts.
  int redos = 0;
  while (history.canRedo()) {
    KeyRedo(form.get(), redos % 2 == 1);
    ++redos;
    checkViews("redo " + std::to_string(redos));
  }
  EXPECT_EQ(redos, undos);
  EXPECT_EQ(FileBytes(Doc()), end);
  EXPECT_FALSE(form->Action("EditRedoAction")->isEnabled());
}

TEST_F(UndoTest, TitleStarFollowsTheSavedPointThroughUndoAndRedo) {
  const std::string path = WriteFont("clean.kft");
  Open({path});
  const std::string title = "Kestrin Font Editor - [clean.kft]";
  EXPECT_EQ(Title(), Q(title));
  form->SelectColor(2);
  Stroke(CharImage(), {{10, 10}});
  EXPECT_EQ(Title(), Q(title + "*"));
  KeyUndo(form.get());
  EXPECT_EQ(Title(), Q(title));
  KeyRedo(form.get(), false);
  EXPECT_EQ(Title(), Q(title + "*"));

  // Saved in the middle of the history: that point is the clean one.
  Stroke(CharImage(), {{40, 10}});
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Title(), Q(title));
  EXPECT_EQ(ReadBytes(path), FileBytes(Doc()));
  KeyUndo(form.get());
  EXPECT_EQ(Title(), Q(title + "*"));
  KeyUndo(form.get());
  EXPECT_EQ(Title(), Q(title + "*"));  // the opened state is no longer the saved one
  KeyRedo(form.get(), true);
  KeyRedo(form.get(), true);
  EXPECT_EQ(Title(), Q(title));
  // Saving keeps the history.
  EXPECT_TRUE(form->Document().History().canUndo());
}

TEST_F(UndoTest, StepsMergeAsOneGestureAndNoOpsAddNone) {
  Open();
  QUndoStack& history = form->Document().History();
  QAction* undo = form->Action("EditUndoAction");
  EXPECT_EQ(undo->text(), "&Undo");
  EXPECT_FALSE(undo->isEnabled());

  // One stroke over many pixels is one step.
  form->SelectColor(3);
  Stroke(CharImage(), {{5, 5}, {40, 5}, {70, 40}, {100, 100}, {130, 130}, {130, 131}});
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(undo->text(), "&Undo Paint");
  EXPECT_TRUE(undo->isEnabled());
  // A second stroke, even over the same pixels, is another.
  Stroke(CharImage(), {{5, 5}, {200, 5}});
  EXPECT_EQ(history.count(), 2);
  // Painting pixels with the colour they have adds nothing.
  Stroke(CharImage(), {{5, 5}, {200, 5}});
  EXPECT_EQ(history.count(), 2);

  // Wheel notches on one char merge, in both directions; another char starts
  // a new step.
  Wheel(CharImage(), -120, Qt::ControlModifier);
  Stroke(CharImage(), {{5, 5}});  // paints nothing: the notches still merge
  Wheel(CharImage(), -240, Qt::ControlModifier);
  Wheel(CharImage(), 120, Qt::ControlModifier);
  EXPECT_EQ(history.count(), 3);
  EXPECT_EQ(undo->text(), "&Undo Width");
  EXPECT_EQ(form->CurrentChar().Width, 2);
  QTest::keyClick(form.get(), Qt::Key_Right);
  Wheel(CharImage(), -120, Qt::ControlModifier);
  EXPECT_EQ(history.count(), 4);
  KeyUndo(form.get());
  KeyUndo(form.get());
  EXPECT_EQ(form->CurrentCode(), 0);  // undo went back to the char it changed
  EXPECT_EQ(form->CurrentChar().Width, 0);
  // Notches that end where they began leave no step and nothing unsaved.
  form->Document().MarkSaved();
  const int steps = history.index();
  Wheel(CharImage(), -120, Qt::ControlModifier);
  Wheel(CharImage(), 120, Qt::ControlModifier);
  EXPECT_EQ(history.index(), steps);
  EXPECT_FALSE(Modified());

  // Ctrl+clicks are a step each; flips and moves of an empty char none.
  history.clear();
  Click(CharImage(), Qt::LeftButton, {100, 5}, Qt::ControlModifier);
  Click(CharImage(), Qt::LeftButton, {200, 5}, Qt::ControlModifier);
  Click(CharImage(), Qt::LeftButton, {200, 5}, Qt::ControlModifier);
  EXPECT_EQ(history.count(), 2);
  form->SelectChar(77);
  for (const char* name : {"EditFlipHorisontalAction", "EditFlipVerticalAction", "EditMoveUpAction",
                           "EditMoveLeftAction", "EditClearAction"})
    form->Action(name)->trigger();
  EXPECT_EQ(history.count(), 2);

  // A Ctrl+press starts a gesture of its own, even when it changes no width:
  // painting after it with the button still held is not the stroke before.
  history.clear();
  form->SelectColor(5);
  Stroke(CharImage(), {{5, 5}});
  Press(CharImage(), Qt::LeftButton, {5, 5}, Qt::ControlModifier);  // width 0, as it is
  Move(CharImage(), {40, 40}, Qt::LeftButton);
  Release(CharImage(), Qt::LeftButton, {40, 40});
  EXPECT_EQ(form->CurrentChar().Pixels[9], 5);
  EXPECT_EQ(history.count(), 2);
}

TEST_F(UndoTest, EveryStepNamesItselfInTheMenu) {
  const std::string rom = dir.file("game.gba");
  WriteBytes(rom, std::vector<std::uint8_t>(kRomMinimumSize, 0x5A));
  const std::string act = dir.file("pal.act");
  WriteBytes(act, std::vector<std::uint8_t>(768, 0x33));
  const std::string bmp = dir.file("one.bmp");
  Open();
  Prepare([](FontDocument& d) {
    d.FontData[0][0].Width = 5;
    d.FontData[0][0].Pixels[0] = 1;
    d.FontData[0][0].Pixels[9] = 2;
  });
  form->Action("EditCopyAction")->trigger();
  script.CancelFile();
  form->Action("EditSaveToBitmapAction")->trigger();  // cancelled: nothing written
  script.ChooseFile(Q(bmp));
  form->Action("EditSaveToBitmapAction")->trigger();
  QAction* undo = form->Action("EditUndoAction");
  auto expectStep = [&](const char* action, const char* name) {
    form->Action(action)->trigger();
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo ") + name) << action;
  };
  expectStep("EditFlipHorisontalAction", "Flip Horisontal");
  expectStep("EditFlipVerticalAction", "Flip Vertical");
  expectStep("EditMoveUpAction", "Move Up");
  expectStep("EditMoveDownAction", "Move Down");
  expectStep("EditMoveLeftAction", "Move Left");
  expectStep("EditMoveRightAction", "Move Right");
  expectStep("EditClearAction", "Clear");
  expectStep("EditPasteAction", "Paste");
  form->Action("EditClearAction")->trigger();
  script.ChooseFile(Q(bmp));
  expectStep("EditLoadFromBitmapAction", "Load From Bitmap");
  form->Action("EditClearAction")->trigger();
  form->Action("EditCopyToBitmapAction")->trigger();
  form->SelectChar(1);
  expectStep("EditPasteFromBitmapAction", "Paste From Bitmap");
  script.ChooseFile(Q(rom));
  expectStep("EditLoadFromRomAction", "Load From ROM");
  script.ChooseFile(Q(act));
  expectStep("PaletteLoadAction", "Load Palette");
  script.ChooseColor(0x123456);
  QTest::mouseDClick(PaletteImage(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(undo->text(), "&Undo Colour");
  // The redo side names the step it would take again.
  KeyUndo(form.get());
  EXPECT_EQ(form->Action("EditRedoAction")->text(), "&Redo Colour");
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(UndoTest, EditMenuAndToolBarStartWithUndoAndRedo) {
  Open();
  const QList<QAction*> items = Menu("EditMenu")->actions();
  ASSERT_GE(items.size(), 4);
  EXPECT_EQ(items[0], form->Action("EditUndoAction"));
  EXPECT_EQ(items[1], form->Action("EditRedoAction"));
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3], form->Action("EditCopyAction"));
  // The platform's keys for them, and always Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
  const auto keys = [this](const char* action) { return form->Action(action)->shortcuts(); };
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Undo))
    EXPECT_TRUE(keys("EditUndoAction").contains(key)) << key.toString().toStdString();
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
    EXPECT_TRUE(keys("EditRedoAction").contains(key)) << key.toString().toStdString();
  EXPECT_TRUE(keys("EditUndoAction").contains(QKeySequence("Ctrl+Z")));
  EXPECT_TRUE(keys("EditRedoAction").contains(QKeySequence("Ctrl+Y")));
  EXPECT_TRUE(keys("EditRedoAction").contains(QKeySequence("Ctrl+Shift+Z")));
  EXPECT_FALSE(form->Action("EditUndoAction")->icon().isNull());
  EXPECT_FALSE(form->Action("EditRedoAction")->icon().isNull());
  // Disabled, as they start, they look it: grey, not their colours.
  const QIcon icon = form->Action("EditUndoAction")->icon();
  const QImage normal = icon.pixmap(16, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(16, QIcon::Disabled).toImage();
  EXPECT_NE(normal, disabled);
  for (int y = 0; y < disabled.height(); ++y)
    for (int x = 0; x < disabled.width(); ++x) {
      const QRgb p = disabled.pixel(x, y);
      ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
    }
  // On the tool bar, just before Copy.
  const QList<QAction*> buttons = ToolBar1()->actions();
  const auto copy = buttons.indexOf(form->Action("EditCopyAction"));
  const auto undo = buttons.indexOf(form->Action("EditUndoAction"));
  ASSERT_GE(undo, 0);
  EXPECT_EQ(buttons.indexOf(form->Action("EditRedoAction")), undo + 1);
  EXPECT_LT(undo, copy);
  for (auto i = undo + 2; i < copy; ++i) EXPECT_TRUE(buttons[i]->isSeparator());
}

TEST_F(UndoTest, OpeningAndNewClearTheHistory) {
  const std::string path = WriteFont("h.kft");
  Open();
  Stroke(CharImage(), {{5, 5}});
  form->SelectColor(1);
  Stroke(CharImage(), {{5, 5}});
  script.Answer(QMessageBox::No);
  script.ChooseFile(Q(path));
  form->Action("FileOpenAction")->trigger();
  EXPECT_FALSE(form->Document().History().canUndo());
  Stroke(CharImage(), {{40, 40}});
  script.Answer(QMessageBox::No);
  form->Action("FileNewAction")->trigger();
  EXPECT_FALSE(form->Document().History().canUndo());
  EXPECT_EQ(form->Document().History().count(), 0);
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(UndoTest, NewThenSaveAsksForANameAndLeavesTheLastFileAlone) {
  const std::string path = WriteFont("keep.kft");
  const auto original = ReadBytes(path);
  Open({path});
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_TRUE(script.asked.empty());                            // nothing to save, nothing asked
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);  // cancelled Save As
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].name, "SaveDialog");
  EXPECT_EQ(ReadBytes(path), original);

  // An untitled document with changes has its star too.
  form->SelectColor(1);
  Stroke(CharImage(), {{5, 5}});
  EXPECT_EQ(Title(), "Kestrin Font Editor*");
  const std::string other = dir.file("other.kft");
  script.ChooseFile(Q(other));
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [other.kft]");
  EXPECT_EQ(ReadBytes(other), FileBytes(Doc()));
  EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(UndoTest, PaletteChangesAreChangesTheQuestionsCover) {
  const std::string path = WriteFont("pal.kft");
  const std::string act = dir.file("grey.act");
  WriteBytes(act, std::vector<std::uint8_t>(768, 0x80));
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"colour dialog",
       [&] {
         script.ChooseColor(0x00ABCDEF);
         QTest::mouseDClick(PaletteImage(), Qt::LeftButton, {}, QPoint(5, 5));
       }},
      {"palette file",
       [&] {
         script.ChooseFile(Q(act));
         form->Action("PaletteLoadAction")->trigger();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open({path});
    c.change();
    EXPECT_EQ(Title(), "Kestrin Font Editor - [pal.kft]*");
    // Closing asks; Cancel keeps the window and the change.
    script.Answer(QMessageBox::Cancel);
    EXPECT_FALSE(form->close());
    ASSERT_FALSE(script.Messages().empty());
    EXPECT_EQ(script.Messages().back(), "Font has been modified. Save it?");
    // Undo takes the colours back, and with them the star.
    KeyUndo(form.get());
    EXPECT_EQ(Title(), "Kestrin Font Editor - [pal.kft]");
    EXPECT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(script.AllAnswered());
    form.reset();
    script.asked.clear();
  }
}

// The history's bound, on the document alone: whole-font steps until the
// bound is passed.
TEST(UndoHistoryTest, KeepsTheNewestStepsWithinTheBound) {
  EditorDocument document;
  QUndoStack& history = document.History();
  auto font = std::make_unique<FontDocument>();
  const int steps = 1500;  // about 36 MiB of whole-font steps
  for (int i = 1; i <= steps; ++i) {
    for (auto& record : font->FontData[0]) record.Width = static_cast<std::uint8_t>(i);
    font->FontData[0][0].Pixels[0] = static_cast<std::uint8_t>(i >> 8);
    ASSERT_TRUE(document.EditFont(0, font->FontData[0], QStringLiteral("Load All From Bitmap")));
    ASSERT_LE(document.HistoryBytes(), EditorDocument::kHistoryBytes) << i;
    if (i == 20) document.MarkSaved();
  }
  EXPECT_GE(history.count(), 900);  // whole fonts: about 1000 fit in three quarters
  EXPECT_LT(history.count(), steps);
  EXPECT_EQ(history.index(), history.count());
  EXPECT_TRUE(document.IsModified());

  // Undoing everything that is left gives the font of the last step dropped.
  const int dropped = steps - history.count();
  while (history.canUndo()) history.undo();
  EXPECT_EQ(document.Char(0, 5).Width, static_cast<std::uint8_t>(dropped));
  EXPECT_EQ(document.Char(0, 0).Pixels[0], static_cast<std::uint8_t>(dropped >> 8));
  EXPECT_TRUE(document.IsModified());  // the saved point went with the oldest steps
  while (history.canRedo()) history.redo();
  EXPECT_EQ(document.Char(0, 5).Width, static_cast<std::uint8_t>(steps));

  // One-char steps are small: a thousand of them are all kept.
  EditorDocument small;
  for (int i = 0; i < 1000; ++i) {
    CharRecord record = small.Char(1, i % 256);
    record.Pixels[i % 96] = static_cast<std::uint8_t>(1 + i / 256);
    ASSERT_TRUE(small.EditChar(1, i % 256, record, QStringLiteral("Paint")));
  }
  EXPECT_EQ(small.History().count(), 1000);
  EXPECT_LE(small.HistoryBytes(), 1000 * (sizeof(CharStep) + 64));
}

// A saved point among the steps kept stays the saved point.
TEST(UndoHistoryTest, TrimmingKeepsASavedPointThatIsStillThere) {
  EditorDocument document;
  QUndoStack& history = document.History();
  auto font = std::make_unique<FontDocument>();
  for (int i = 1; i <= 1360; ++i) {
    for (auto& record : font->FontData[1]) record.Width = static_cast<std::uint8_t>(i);
    font->FontData[1][0].Pixels[1] = static_cast<std::uint8_t>(i >> 8);
    document.EditFont(1, font->FontData[1], QStringLiteral("Load All From Bitmap"));
    if (i == 1340) document.MarkSaved();
  }
  ASSERT_LT(history.count(), 1360);  // trimmed once
  EXPECT_TRUE(document.IsModified());
  ASSERT_GE(history.cleanIndex(), 0);
  history.setIndex(history.cleanIndex());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.Char(1, 7).Width, static_cast<std::uint8_t>(1340));
  EXPECT_EQ(document.Char(1, 0).Pixels[1], static_cast<std::uint8_t>(1340 >> 8));
}

}  // namespace
}  // namespace kestrin::test
