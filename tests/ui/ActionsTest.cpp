// The actions behind the menus, the tool bar and the short cuts.
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "FormFixture.h"
#include "app/RunKestrin.h"
#include "font/CharEdits.h"

namespace kestrin::test {
namespace {

using ActionsTest = FormTest;

// Gives object names, not the shown texts, in the order the menu or tool bar holds them.
// Separators and gaps are actions too, so they appear in the result by name and the expected lists
// must include them.
QStringList Names(const QList<QAction*>& actions) {
  QStringList names;
  for (QAction* a : actions) names << a->objectName();
  return names;
}

// Each menu is compared as a whole list, so an action added, dropped or moved, or a separator put
// elsewhere, fails here until the expected list changes with it.
TEST_F(ActionsTest, MenusHoldTheActionsInOrder) {
  Open();
  QStringList titles;
  for (QAction* a : form->menuBar()->actions()) titles << a->text();
  // text() keeps the "&" of an accelerator, so these titles also pin that View has one and the
  // other four have none.
  EXPECT_EQ(titles, QStringList({"File", "Edit", "Palette", "&View", "Help"}));
  EXPECT_EQ(Names(Menu("FileMenu")->actions()),
            QStringList({"FileNewAction", "FileOpenAction", "FileSaveAction", "FileSaveAsAction",
                         "FileSeparator", "FileExitAction"}));
  EXPECT_EQ(Names(Menu("EditMenu")->actions()), QStringList({"EditUndoAction",
                                                             "EditRedoAction",
                                                             "N0",
                                                             "EditCopyAction",
                                                             "EditPasteAction",
                                                             "N1",
                                                             "EditCopyToBitmapAction",
                                                             "EditPasteFromBitmapAction",
                                                             "EditSaveToBitmapAction",
                                                             "EditLoadFromBitmapAction",
                                                             "EditSaveAllToBitmap",
                                                             "EditLoadAllFromBitmap",
                                                             "EditImportGlyphsAction",
                                                             "N2",
                                                             "EditFlipHorisontalAction",
                                                             "EditFlipVerticalAction",
                                                             "EditMoveUpAction",
                                                             "EditMoveDownAction",
                                                             "EditMoveLeftAction",
                                                             "EditMoveRightAction",
                                                             "EditClearAction",
                                                             "EditFitWidthAction",
                                                             "EditFitAllWidthsAction",
                                                             "N3",
                                                             "EditLoadFromRomAction",
                                                             "EditInsertToRomAction"}));
  EXPECT_EQ(Names(Menu("PaletteMenu")->actions()),
            QStringList({"PaletteLoadAction", "PaletteSaveAction"}));
  EXPECT_EQ(Names(Menu("ViewMenu")->actions()), QStringList({"ViewTextPreviewAction"}));
  EXPECT_EQ(Names(Menu("Help1")->actions()), QStringList({"About1", "Language1"}));
  EXPECT_EQ(form->Action("EditMoveLeftAction")->text(), "Move L&eft");
  EXPECT_EQ(form->Action("EditLoadFromRomAction")->text(), "Load From ROM...");
  EXPECT_EQ(form->Action("EditPasteFromBitmapAction")->shortcut(), QKeySequence("Shift+Ins"));
  // Index 2 is "N0" in the list above; the name alone would not show that it is drawn as a
  // separator.
  EXPECT_TRUE(Menu("EditMenu")->actions()[2]->isSeparator());
  // Every action is the window's, so its short cut works anywhere in it.
  EXPECT_EQ(form->actions().size(), 30);
}

// The positions follow from buttons 25 wide and gaps of 8, starting at 0. Save begins at 50 and
// ends at 75, the gap brings Undo to 83, Redo follows directly at 108 and ends at 133, and the
// next gap brings Copy to 141. A button inserted or removed shifts every left edge after it.
TEST_F(ActionsTest, ToolBarButtonsSitSideBySideWithTheHintsAsToolTips) {
  Open();
  const struct {
    const char* button;
    const char* tip;
    int left;
  } buttons[] = {{"ToolButton1", "New", 0},
                 {"ToolButton3", "Save", 50},
                 {"ToolButtonUndo", "Undo", 83},
                 {"ToolButtonRedo", "Redo", 108},
                 {"ToolButton5", "Copy", 141},
                 {"ToolButton9", "Copy &To Bitmap", 199},
                 {"ToolButton12", "&Load From Bitmap", 274},
                 {"ToolButton14", "Flip Horisontal", 307},
                 {"ToolButton19", "Clear", 457}};
  for (const auto& b : buttons) {
    // The lookup is by object name and type, and gives null when either is wrong. The assertion
    // after it ends the test before the pointer is used.
    auto* w = ToolBar1()->findChild<QToolButton*>(b.button);
    ASSERT_NE(w, nullptr) << b.button;
    // The tip is compared with its "&" left in, as in "Copy &To Bitmap". Qt's default tip, made
    // from an action's text, would have dropped it.
    EXPECT_EQ(w->toolTip(), b.tip);
    EXPECT_EQ(w->geometry().left(), b.left) << b.button;
    EXPECT_EQ(w->width(), 25);
  }
  // The gaps: 8 pixels after Save and after Redo.
  for (const char* gap : {"ToolButton4", "ToolButtonUndoGap"}) {
    auto* w = ToolBar1()->findChild<QWidget*>(gap);
    ASSERT_NE(w, nullptr) << gap;
    EXPECT_EQ(w->width(), 8) << gap;
  }
  // Redo's left edge 108 plus its width 25 gives 133, and 8 more is where Copy starts.
  EXPECT_EQ(ToolBar1()->findChild<QWidget*>("ToolButtonUndoGap")->geometry().left(), 133);
  // mid(3, 4) skips the first three entries and takes those at 3 to 6: the gap after Save, the
  // undo pair and the gap that closes it.
  EXPECT_EQ(Names(ToolBar1()->actions()).mid(3, 4),
            QStringList({"ToolButton4", "EditUndoAction", "EditRedoAction", "ToolButtonUndoGap"}));
  EXPECT_EQ(ToolBar1()->actions().size(), 22);
}

// Each short cut runs its edit on the current char, as the edit itself does.
TEST_F(ActionsTest, ShortCutsRunTheCharEdits) {
  Open();
  CharRecord sample{};
  sample.Width = 5;
  // Records have 8 pixels a row, so a pattern of period 7 starts row 0 with 0, 1, 2 and row 1 with
  // 1, 2, 3. Neighbouring rows and columns differ, and a flip or move by one shows.
  for (int i = 0; i < kPixelCount; ++i) sample.Pixels[i] = static_cast<std::uint8_t>(i % 7);
  // Differs from sample in both width and pixels, so the paste case below cannot pass by leaving
  // the char as it was.
  CharRecord copied{};
  copied.Width = 3;
  copied.Pixels[4] = 6;
  // Copy the second char into the buffer the way the user does.
  Prepare([&](FontDocument& d) { d.FontData[0][40] = copied; });
  // The copy must come before the loop: its Ctrl+V case pastes what this puts in the buffer, and
  // no case in between copies anything.
  form->SelectChar(40);
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<void(CharRecord&)> edit;
  } cases[] = {
      {Qt::Key_F1, {}, [](CharRecord& r) { FlipHorisontal(r); }},
      {Qt::Key_F2, {}, [](CharRecord& r) { FlipVertical(r); }},
      {Qt::Key_F3, {}, [](CharRecord& r) { MoveUp(r); }},
      {Qt::Key_F4, {}, [](CharRecord& r) { MoveDown(r); }},
      {Qt::Key_F5, {}, [](CharRecord& r) { MoveLeft(r); }},
      {Qt::Key_F6, {}, [](CharRecord& r) { MoveRight(r); }},
      {Qt::Key_X, Qt::ControlModifier, [](CharRecord& r) { ClearChar(r); }},
      {Qt::Key_V, Qt::ControlModifier, [&](CharRecord& r) { r = copied; }},
  };
  for (const auto& c : cases) {
    form->SelectChar(33);
    // Every case starts again from sample, so one edit's result does not feed the next.
    Prepare([&](FontDocument& d) { d.FontData[0][33] = sample; });
    CharRecord expected = sample;
    c.edit(expected);
    // Guards the test itself: if the edit left sample unchanged, the comparison below would pass
    // even with a dead short cut.
    ASSERT_FALSE(expected == sample) << c.key;
    QTest::keyClick(form.get(), c.key, c.mods);
    // Compares the whole record, so a wrong width fails as well as a wrong pixel.
    EXPECT_EQ(std::memcmp(&Fonts()[0][33], &expected, sizeof expected), 0) << c.key;
    EXPECT_TRUE(Modified()) << c.key;
  }

  // Copy takes the whole char and marks nothing; Clear leaves the buffer.
  Prepare([&](FontDocument& d) { d.FontData[0][33] = sample; });
  // Char 33 is still selected from the loop. This copy replaces the earlier buffer with sample.
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(Modified());
  QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
  // Pasting into another char after 33 was cleared shows that the buffer holds its own copy of the
  // pixels, not a view of the char they came from.
  form->SelectChar(34);
  QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&Fonts()[0][34], &sample, sizeof sample), 0);
}

// An edit that changes nothing leaves the document unmodified and the title
// alone.
TEST_F(ActionsTest, EditsThatChangeNothingLeaveTheDocumentUnmodified) {
  const std::string path = WriteFont("same.kft");
  Open({path});
  CharRecord narrow{};  // width 1: the flips turn no columns
  narrow.Width = 1;
  // The pixels are not blank, and column 0 starts 0, 3, 1 down the rows, so a flip that exchanged
  // rows or reached past the width would change bytes.
  for (int i = 0; i < kPixelCount; ++i) narrow.Pixels[i] = static_cast<std::uint8_t>(i % 5);
  CharRecord symmetric{};  // the same both ways within width 4
  symmetric.Width = 4;
  // Each row reads 2 1 1 2 and then zeros in columns 4 to 7. Mirroring within the width gives the
  // same row, while mirroring all 8 columns would not.
  for (int y = 0; y < kRecordRows; ++y)
    for (int x = 0; x < 4; ++x)
      symmetric.Pixels[8 * y + x] = static_cast<std::uint8_t>((x == 0 || x == 3) ? 2 : 1);
  // Blank pixels with a width that is not zero: flips and moves have nothing to shift, and the
  // width must survive them.
  CharRecord empty{};
  empty.Width = 6;
  const struct {
    const char* what;
    CharRecord record;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } cases[] = {
      {"narrow flip vertical", narrow, Qt::Key_F2, {}},
      {"narrow flip horisontal", narrow, Qt::Key_F1, {}},
      {"empty flip horisontal", empty, Qt::Key_F1, {}},
      {"empty flip vertical", empty, Qt::Key_F2, {}},
      {"symmetric flip horisontal", symmetric, Qt::Key_F1, {}},
      {"empty move up", empty, Qt::Key_F3, {}},
      {"empty move right", empty, Qt::Key_F6, {}},
      {"cleared clear", CharRecord{}, Qt::Key_X, Qt::ControlModifier},
  };
  form->SelectChar(70);
  for (const auto& c : cases) {
    Prepare([&](FontDocument& d) { d.FontData[0][70] = c.record; });
    // Taken after Prepare has written the record, so the comparison covers the key press alone,
    // and over all the font bytes rather than just char 70.
    const auto before = FontBytes();
    QTest::keyClick(form.get(), c.key, c.mods);
    EXPECT_EQ(FontBytes(), before) << c.what;
    EXPECT_FALSE(Modified()) << c.what;
    EXPECT_EQ(Title(), "Kestrin Font Editor - [same.kft]") << c.what;
  }
  // Pasting the char over itself too.
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(Modified());
}

TEST_F(ActionsTest, AboutShowsTheCreditsInAnInformationBox) {
  Open();
  form->findChild<QAction*>("About1")->trigger();
  // Exactly one box may have been shown; the assertion also keeps asked[0] below from reading an
  // empty list.
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].icon, QMessageBox::Information);
  EXPECT_EQ(script.asked[0].buttons, QMessageBox::Ok);
  EXPECT_TRUE(script.asked[0].text.startsWith("Kestrin Font Editor\n"));
  // The version, as the command line gives it.
  const Outcome version = RunKestrin({"--version"}, dir);
  ASSERT_EQ(version.exitCode, 0);
  ASSERT_TRUE(version.out.starts_with("kestrin ")) << version.out;
  // "kestrin " is 8 characters long, so the number runs from there to the line's end: "kestrin
  // 1.2\n" has its newline at 11, and 11 - 8 = 3 characters give "1.2".
  const std::string number = version.out.substr(8, version.out.find('\n') - 8);
  // The newlines on both sides make the version a whole line of its own, so "1.2" would not match
  // inside "1.25".
  EXPECT_TRUE(script.asked[0].text.contains(QString::fromStdString("\nVersion " + number + "\n")))
      << script.asked[0].text.toStdString();
}

}  // namespace
}  // namespace kestrin::test
