// The views redraw only what changed; whatever happens in between, their
// pictures must be exactly what drawing everything afresh gives.
#include "FormFixture.h"
#include "ui/views/FontView.h"

namespace kestrin::test {
namespace {

using RedrawTest = FormTest;

TEST_F(RedrawTest, ViewsMatchAFreshDrawingAfterEveryKindOfChange) {
  Open();
  std::mt19937 rng(11);
  const std::vector<std::string> sheets = WriteRandomSheets(rng);
  for (int step = 0; step < 150; ++step) {
    const std::string what = RandomEdit(rng, sheets);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
    ASSERT_EQ(Differences(Screen(CharsImage()), ExpectedTable()), 0);
    ASSERT_EQ(Differences(Screen(CharImage()), ExpectedEditor()), 0);
    ASSERT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
  }
  EXPECT_TRUE(script.AllAnswered());
}

// An undo or a redo takes the char it changed into the char editor once,
// wherever the editor stood: showing the change and moving to it are one
// redraw, not one for the change and one each for the font and the char.
TEST_F(RedrawTest, UndoAndRedoRedrawTheCharEditorOnce) {
  Open();
  auto* editor = form->findChild<FontView*>(QStringLiteral("CharImage"));
  ASSERT_NE(editor, nullptr);
  struct Case {
    const char* name;
    std::function<void()> edit;  // on char 'A' of font 0
    std::function<void()> away;  // where the user goes after it
  };
  const auto stroke = [&] { Stroke(CharImage(), {{40, 40}, {100, 70}}); };
  const Case cases[] = {
      {"a stroke, staying", stroke, [] {}},
      {"a stroke, then the next char", stroke, [&] { QTest::keyClick(form.get(), Qt::Key_Right); }},
      {"a stroke, then another font", stroke,
       [&] {
         Click(Sq2(), Qt::LeftButton, {5, 5});
       }},
      {"a width by the wheel, staying", [&] { Wheel(form.get(), 240, Qt::ControlModifier); },
       [] {}},
      {"a whole font, staying", [&] { form->Action("EditFitAllWidthsAction")->trigger(); }, [] {}},
      {"a whole font, then another font",
       [&] { form->Action("EditFitAllWidthsAction")->trigger(); },
       [&] {
         Click(Sq1(), Qt::LeftButton, {5, 5});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ink in font 0, so that Fit All Widths changes its widths.
    Prepare([](FontDocument& d) {
      for (CharRecord& record : d.FontData[0]) {
        record = CharRecord{};
        record.Pixels[0] = 1;
        record.Width = 8;
      }
    });
    form->SelectFont(0);
    form->SelectChar('A');
    form->SelectColor(3);
    c.edit();
    ASSERT_EQ(form->Document().History().count(), 1);
    c.away();
    for (const char* action : {"EditUndoAction", "EditRedoAction"}) {
      SCOPED_TRACE(action);
      const int before = editor->Redraws();
      form->Action(QString::fromLatin1(action))->trigger();
      EXPECT_EQ(editor->Redraws() - before, 1);
      EXPECT_EQ(form->CurrentFont(), 0);
      EXPECT_EQ(form->CurrentCode(), 'A');
      ASSERT_EQ(Differences(Screen(CharImage()), ExpectedEditor()), 0);
    }
  }
}

}  // namespace
}  // namespace kestrin::test
