// The actions behind the menus, the tool bar and the short cuts.
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "FormFixture.h"
#include "font/CharEdits.h"

namespace kestrin::test {
namespace {

using ActionsTest = FormTest;

QStringList Names(const QList<QAction*>& actions) {
  QStringList names;
  for (QAction* a : actions) names << a->objectName();
  return names;
}

TEST_F(ActionsTest, MenusHoldTheActionsInOrder) {
  Open();
  QStringList titles;
  for (QAction* a : form->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, QStringList({"File", "Edit", "Palette", "Help"}));
  EXPECT_EQ(Names(form->FileMenu->actions()),
            QStringList({"FileNewAction", "FileOpenAction", "FileSaveAction", "FileSaveAsAction",
                         "FileSeparator", "FileExitAction"}));
  EXPECT_EQ(Names(form->EditMenu->actions()), QStringList({"EditCopyAction",
                                                           "EditPasteAction",
                                                           "N1",
                                                           "EditCopyToBitmapAction",
                                                           "EditPasteFromBitmapAction",
                                                           "EditSaveToBitmapAction",
                                                           "EditLoadFromBitmapAction",
                                                           "EditSaveAllToBitmap",
                                                           "EditLoadAllFromBitmap",
                                                           "N2",
                                                           "EditFlipHorisontalAction",
                                                           "EditFlipVerticalAction",
                                                           "EditMoveUpAction",
                                                           "EditMoveDownAction",
                                                           "EditMoveLeftAction",
                                                           "EditMoveRightAction",
                                                           "EditClearAction",
                                                           "N3",
                                                           "EditLoadFromRomAction",
                                                           "EditInsertToRomAction"}));
  EXPECT_EQ(Names(form->PaletteMenu->actions()),
            QStringList({"PaletteLoadAction", "PaletteSaveAction"}));
  EXPECT_EQ(Names(form->Help1->actions()), QStringList({"About1"}));
  EXPECT_EQ(form->Action("EditMoveLeftAction")->text(), "Move L&eft");
  EXPECT_EQ(form->Action("EditLoadFromRomAction")->text(), "Load From ROM...");
  EXPECT_EQ(form->Action("EditPasteFromBitmapAction")->shortcut(), QKeySequence("Shift+Ins"));
}

TEST_F(ActionsTest, ToolBarButtonsSitSideBySideWithTheHintsAsToolTips) {
  Open();
  const struct {
    const char* button;
    const char* tip;
    int left;
  } buttons[] = {{"ToolButton1", "New", 0},
                 {"ToolButton3", "Save", 50},
                 {"ToolButton5", "Copy", 83},
                 {"ToolButton9", "Copy &To Bitmap", 141},
                 {"ToolButton12", "&Load From Bitmap", 216},
                 {"ToolButton14", "Flip Horisontal", 249},
                 {"ToolButton19", "Clear", 399}};
  for (const auto& b : buttons) {
    auto* w = form->ToolBar1->findChild<QToolButton*>(b.button);
    ASSERT_NE(w, nullptr) << b.button;
    EXPECT_EQ(w->toolTip(), b.tip);
    EXPECT_EQ(w->geometry().left(), b.left) << b.button;
    EXPECT_EQ(w->width(), 25);
  }
  EXPECT_EQ(form->ToolBar1->actions().size(), 19);
}

// Each short cut runs its edit on the current char, as the edit itself does.
TEST_F(ActionsTest, ShortCutsRunTheCharEdits) {
  Open();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    void (*edit)(CharRecord&);
  } cases[] = {
      {Qt::Key_F1, {}, [](CharRecord& r) { FlipHorisontal(r); }},
      {Qt::Key_F2, {}, [](CharRecord& r) { FlipVertical(r); }},
      {Qt::Key_F3, {}, MoveUp},
      {Qt::Key_F4, {}, MoveDown},
      {Qt::Key_F5, {}, MoveLeft},
      {Qt::Key_F6, {}, MoveRight},
      {Qt::Key_X, Qt::ControlModifier, ClearChar},
      {Qt::Key_V, Qt::ControlModifier, PasteChar},
  };
  CharRecord sample{};
  sample.Width = 5;
  for (int i = 0; i < kPixelCount; ++i) sample.Pixels[i] = static_cast<std::uint8_t>(i % 7);
  CopyBuffer.Width = 3;
  CopyBuffer.Pixels[4] = 6;
  for (const auto& c : cases) {
    CurChar = 33;
    FontData[0][33] = sample;
    form->SetSaved(true);
    CharRecord expected = sample;
    c.edit(expected);
    QTest::keyClick(form.get(), c.key, c.mods);
    EXPECT_EQ(std::memcmp(&FontData[0][33], &expected, sizeof expected), 0) << c.key;
    EXPECT_FALSE(form->Saved) << c.key;
  }

  // Copy takes the whole char and marks nothing; Clear leaves the buffer.
  form->SetSaved(true);
  FontData[0][33] = sample;
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(form->Saved);
  QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
  CurChar = 34;
  QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&FontData[0][34], &sample, sizeof sample), 0);

  // A flip of a char of width 1 changes nothing and leaves the title alone.
  FontData[0][34].Width = 1;
  form->SetSaved(true);
  QTest::keyClick(form.get(), Qt::Key_F2);
  EXPECT_TRUE(form->Saved);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
}

TEST_F(ActionsTest, AboutShowsTheCreditsInAnInformationBox) {
  Open();
  form->findChild<QAction*>("About1")->trigger();
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].type, MsgDlgType::Information);
  EXPECT_EQ(script.asked[0].buttons, mbOK);
  EXPECT_TRUE(script.asked[0].text.startsWith("Kestrin Font Editor"));
}

}  // namespace
}  // namespace kestrin::test
