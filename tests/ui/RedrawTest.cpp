// The views redraw only what changed; whatever happens in between, their
// pictures must be exactly what drawing everything afresh gives.
#include <random>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

using RedrawTest = FormTest;

TEST_F(RedrawTest, ViewsMatchAFreshDrawingAfterEveryKindOfChange) {
  Open();
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* const edits[] = {"EditClearAction",    "EditMoveLeftAction",
                               "EditMoveDownAction", "EditFlipHorisontalAction",
                               "EditPasteAction",    "EditCopyAction"};
  for (int step = 0; step < 120; ++step) {
    std::string what;
    switch (pick(8)) {
      case 0: {  // a short stroke in some colour, values above 15 included
        what = "stroke";
        form->SelectColor(static_cast<std::uint8_t>(pick(20)));
        QPoint p(pick(256), pick(384));
        Press(form->CharImage, Qt::LeftButton, p);
        for (int i = 0; i < 4; ++i) {
          p += QPoint(pick(70) - 35, pick(70) - 35);
          Move(form->CharImage, p, Qt::LeftButton);
        }
        Release(form->CharImage, Qt::LeftButton, p);
        break;
      }
      case 1:
        what = "arrow key";
        QTest::keyClick(form.get(), pick(2) ? Qt::Key_Right : Qt::Key_Down);
        break;
      case 2:
        what = "click in the table";
        Click(form->CharsImage, Qt::LeftButton, QPoint(pick(256), pick(384)));
        break;
      case 3:
        what = "ctrl-click width";
        Click(form->CharImage, Qt::LeftButton, QPoint(pick(256), pick(384)), Qt::ControlModifier);
        break;
      case 4:
        what = "ctrl-wheel";
        Wheel(form.get(), pick(2) ? 120 : -120, Qt::ControlModifier);
        break;
      case 5: {
        // A new colour through the colour dialog: a double click on a square
        // of the strip, as the window system delivers it.
        what = "palette colour";
        const TColor colour =
            MakeColor(static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256)),
                      static_cast<std::uint8_t>(pick(256)));
        script.ChooseColor(colour);
        const QPoint p(pick(16), pick(256));
        Click(form->PaletteImage, Qt::LeftButton, p);
        QTest::mouseDClick(form->PaletteImage, Qt::LeftButton, {}, p);
        Release(form->PaletteImage, Qt::LeftButton, p);
        ASSERT_EQ(script.Pending(), 0u);
        ASSERT_EQ(Colours()[static_cast<std::size_t>(p.y() / 16)], colour);
        break;
      }
      case 6:
        what = "font square";
        Click(std::array{form->Sq0, form->Sq1, form->Sq2}[pick(3)], Qt::LeftButton, QPoint(5, 5));
        break;
      default:
        what = edits[pick(6)];
        form->Action(QString::fromLatin1(what.c_str()))->trigger();
        break;
    }
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
    ASSERT_EQ(Differences(form->CharsImage->Picture(), ExpectedTable()), 0);
    ASSERT_EQ(Differences(form->CharImage->Picture(), ExpectedEditor()), 0);
    ASSERT_EQ(Differences(form->PaletteImage->Picture(), ExpectedStrip()), 0);
  }
  EXPECT_TRUE(script.AllAnswered());
}

}  // namespace
}  // namespace kestrin::test
