// The character table, the char editor, the palette strip and the font
// squares: what they draw and what the mouse, the keys and the wheel do there.
#include <QToolBar>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGrey = 0xD8C8D0;  // TColor 0xD0C8D8 as RGB

class ViewsTest : public FormTest {
 protected:
  // As the window system delivers a double click: a click, then the second
  // press as a double click, then its release.
  static void DoubleClick(QWidget* w, QPoint p) {
    Click(w, Qt::LeftButton, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    Release(w, Qt::LeftButton, p);
  }
};

TEST_F(ViewsTest, StartsWithEmptyFontsFramedCharAndFirstColour) {
  Open();
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_EQ(form->size(), form->sizeHint());
  EXPECT_EQ(form->centralWidget()->size(), QSize(544, 438));
  EXPECT_EQ(CharImage()->geometry(), QRect(288, 32, 256, 384));
  EXPECT_EQ(PaletteImage()->geometry(), QRect(264, 32, 16, 256));
  EXPECT_EQ(Sq2()->geometry(), QRect(264, 344, 17, 17));

  // Char 0 framed in red over white; the next cell untouched.
  EXPECT_EQ(At(CharsImage(), 0, 0), kRed);
  EXPECT_EQ(At(CharsImage(), 15, 23), kRed);
  EXPECT_EQ(At(CharsImage(), 1, 1), kWhite);
  EXPECT_EQ(At(CharsImage(), 16, 0), kWhite);

  // Strip: white, black, red, grey, then black; square 0 framed (inverted).
  EXPECT_EQ(At(PaletteImage(), 0, 0), kBlack);  // white inverted
  EXPECT_EQ(At(PaletteImage(), 8, 8), kWhite);  // inside untouched
  EXPECT_EQ(At(PaletteImage(), 8, 24), kBlack);
  EXPECT_EQ(At(PaletteImage(), 8, 40), kRed);
  EXPECT_EQ(At(PaletteImage(), 8, 56), kGrey);
  EXPECT_EQ(At(PaletteImage(), 8, 250), kBlack);
  EXPECT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);

  // "1" in Sq0, the other squares white.
  auto hasInk = [](QWidget* sq) {
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 17; ++x)
        if (At(sq, x, y) != kWhite) return true;
    return false;
  };
  EXPECT_TRUE(hasInk(Sq0()));
  EXPECT_FALSE(hasInk(Sq1()));
  EXPECT_FALSE(hasInk(Sq2()));

  EXPECT_EQ(PanelText(0), "");
  EXPECT_EQ(PanelText(1), "$00");
  EXPECT_EQ(PanelText(2), "#0");
  EXPECT_FALSE(Modified());
}

TEST_F(ViewsTest, StrokeStoresCurrentColourAtTheRightBytesAndMarksTitle) {
  const std::string path = WriteFont("stroke.kft");
  Open({path});
  Prepare([](FontDocument& d) { std::memset(d.FontData, 0, sizeof d.FontData); });
  form->SelectChar(65);
  Click(PaletteImage(), Qt::LeftButton, {5, 2 * 16 + 3});  // colour 2
  ASSERT_EQ(form->CurrentColor(), 2);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [stroke.kft]");

  Press(CharImage(), Qt::LeftButton, {40, 70});   // pixel (1, 2)
  Move(CharImage(), {70, 70}, Qt::LeftButton);    // (2, 2)
  Move(CharImage(), {100, 110}, Qt::LeftButton);  // (3, 3)
  Release(CharImage(), Qt::LeftButton, {100, 110});

  const CharRecord& r = Fonts()[0][65];
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  EXPECT_EQ(bytes[1 + 8 * 2 + 1], 2);
  EXPECT_EQ(bytes[1 + 8 * 2 + 2], 2);
  EXPECT_EQ(bytes[1 + 8 * 3 + 3], 2);
  int painted = 0;
  for (auto p : r.Pixels) painted += p != 0;
  EXPECT_EQ(painted, 3);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [stroke.kft]*");
  EXPECT_EQ(PanelText(4), "X: 3; Y: 3");
  // Both views show it: the char editor block and the table's 2x2 block.
  const QRgb colour2 = 0x400000;  // the file's palette entry 2
  EXPECT_EQ(At(CharImage(), 32 * 3 + 16, 32 * 3 + 16), colour2);
  EXPECT_EQ(At(CharsImage(), 16 * 1 + 2 * 3, 24 * 4 + 2 * 3 + 1), colour2);

  // Painting pixels with the colour they already have changes nothing.
  form->Document().MarkSaved();
  Stroke(CharImage(), {{40, 70}, {70, 70}, {100, 110}});
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor - [stroke.kft]");
}

TEST_F(ViewsTest, DraggingLeftOfTheEditorPaintsColumnZeroWithin31Pixels) {
  Open();
  form->SelectColor(1);
  Press(CharImage(), Qt::LeftButton, {100, 10});  // paints (3, 0)
  Move(CharImage(), {-20, 200}, Qt::LeftButton);  // column 0, row 6
  EXPECT_EQ(Fonts()[0][0].Pixels[8 * 6 + 0], 1);
  EXPECT_EQ(PanelText(4), "X: 0; Y: 6");

  const auto before = FontBytes();
  Move(CharImage(), {-40, 230}, Qt::LeftButton);  // column -1: shown, not painted
  EXPECT_EQ(PanelText(4), "X: -1; Y: 7");
  Move(CharImage(), {10, 400}, Qt::LeftButton);   // below: nothing at all
  Move(CharImage(), {260, 100}, Qt::LeftButton);  // right: nothing at all
  EXPECT_EQ(PanelText(4), "X: -1; Y: 7");
  Release(CharImage(), Qt::LeftButton, {260, 100});
  EXPECT_EQ(FontBytes(), before);
}

TEST_F(ViewsTest, ShiftCtrlOrMiddleButtonPaintsNothingButShowsPosition) {
  Open();
  form->SelectColor(3);
  Move(CharImage(), {40, 40}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(PanelText(4), "X: 1; Y: 1");
  Move(CharImage(), {70, 40}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(PanelText(4), "X: 2; Y: 1");
  Press(CharImage(), Qt::MiddleButton, {100, 40});
  Release(CharImage(), Qt::MiddleButton, {100, 40});
  EXPECT_EQ(PanelText(4), "X: 3; Y: 1");
  Move(CharImage(), {130, 40}, Qt::NoButton);  // tracking without a button
  EXPECT_EQ(PanelText(4), "X: 4; Y: 1");
  for (auto p : Fonts()[0][0].Pixels) EXPECT_EQ(p, 0);
  EXPECT_FALSE(Modified());
  // Alt does not stop painting.
  Move(CharImage(), {130, 40}, Qt::LeftButton, Qt::AltModifier);
  EXPECT_EQ(Fonts()[0][0].Pixels[8 + 4], 3);
  EXPECT_TRUE(Modified());
}

TEST_F(ViewsTest, RightClickPicksStoredValueAndUnframesStripAbove15) {
  Open();
  Prepare([](FontDocument& d) {
    d.FontData[0][0].Pixels[8 * 3 + 2] = 20;
    d.FontData[0][0].Pixels[8 * 4 + 2] = 3;
  });
  EXPECT_EQ(At(CharImage(), 2 * 32 + 5, 3 * 32 + 5), kBlack);  // 20 shows black

  Click(CharImage(), Qt::RightButton, {2 * 32 + 5, 4 * 32 + 5});
  EXPECT_EQ(form->CurrentColor(), 3);
  EXPECT_EQ(At(PaletteImage(), 0, 3 * 16 + 8), ~kGrey & 0xFFFFFF);  // square 3 framed

  Click(CharImage(), Qt::RightButton, {2 * 32 + 5, 3 * 32 + 5});
  EXPECT_EQ(form->CurrentColor(), 20);
  const TColor colours[4] = {0xFFFFFF, 0, 0xFF0000, 0xD8C8D0};
  for (int i = 0; i < 16; ++i)
    for (int y : {16 * i, 16 * i + 15})
      for (int x : {0, 15}) EXPECT_EQ(At(PaletteImage(), x, y), i < 4 ? colours[i] : 0u);
  EXPECT_FALSE(Modified());

  Click(PaletteImage(), Qt::LeftButton, {3, 16 * 5 + 1});
  EXPECT_EQ(form->CurrentColor(), 5);
  EXPECT_EQ(At(PaletteImage(), 0, 16 * 5 + 8), kWhite);  // black inverted
}

TEST_F(ViewsTest, CtrlPressSetsWidthByColumnAndEightFrom249) {
  Open();
  const struct {
    int x;
    Qt::MouseButton button;
    int width;
  } cases[] = {{0, Qt::LeftButton, 0},    {31, Qt::LeftButton, 0},   {32, Qt::LeftButton, 1},
               {248, Qt::LeftButton, 7},  {249, Qt::LeftButton, 8},  {255, Qt::LeftButton, 8},
               {100, Qt::RightButton, 3}, {120, Qt::MiddleButton, 3}};
  Prepare([](FontDocument& d) { d.FontData[0][0].Pixels[0] = 9; });
  for (const auto& c : cases) {
    const int before = Fonts()[0][0].Width;
    form->Document().MarkSaved();
    Click(CharImage(), c.button, {c.x, 5}, Qt::ControlModifier);
    EXPECT_EQ(Fonts()[0][0].Width, c.width) << "x " << c.x;
    // Setting the width it already has changes nothing.
    EXPECT_EQ(Modified(), before != c.width) << "x " << c.x;
  }
  EXPECT_EQ(form->CurrentColor(), 0);  // Ctrl with the right button picks nothing
  EXPECT_EQ(Fonts()[0][0].Pixels[0], 9);
}

TEST_F(ViewsTest, CtrlWheelStepsWidthWrappingAt0And255) {
  Open();
  Wheel(CharImage(), 120, Qt::ControlModifier);  // away from the user
  EXPECT_EQ(Fonts()[0][0].Width, 255);
  EXPECT_TRUE(Modified());
  Wheel(CharImage(), -120, Qt::ControlModifier);
  EXPECT_EQ(Fonts()[0][0].Width, 0);
  Wheel(CharsImage(), -240, Qt::ControlModifier);  // two notches, anywhere
  EXPECT_EQ(Fonts()[0][0].Width, 2);
  Wheel(CharImage(), -60, Qt::ControlModifier);  // half a notch ...
  EXPECT_EQ(Fonts()[0][0].Width, 2);
  Wheel(CharImage(), -60, Qt::ControlModifier);  // ... and the other half
  EXPECT_EQ(Fonts()[0][0].Width, 3);
  Wheel(CharImage(), -120, Qt::NoModifier);
  Wheel(CharImage(), 120, Qt::ShiftModifier);
  EXPECT_EQ(Fonts()[0][0].Width, 3);

  Prepare([](FontDocument& d) { d.FontData[0][0].Width = 255; });
  Wheel(CharImage(), -120, Qt::ControlModifier);
  EXPECT_EQ(Fonts()[0][0].Width, 0);
  EXPECT_TRUE(Modified());
}

TEST_F(ViewsTest, ArrowKeysMoveCurrentCharWithWrapAround) {
  Open();
  const struct {
    int from;
    Qt::Key key;
    int to;
  } cases[] = {{0, Qt::Key_Left, 255},  {250, Qt::Key_Down, 10}, {5, Qt::Key_Up, 245},
               {255, Qt::Key_Right, 0}, {16, Qt::Key_Left, 15},  {40, Qt::Key_Up, 24}};
  for (const auto& c : cases) {
    form->SelectChar(static_cast<std::uint8_t>(c.from));
    QTest::keyClick(form.get(), c.key);
    EXPECT_EQ(form->CurrentCode(), c.to) << c.from;
  }
  EXPECT_EQ(PanelText(1), "$18");
  EXPECT_EQ(PanelText(2), "#24");
  // The window sees the keys whichever control they are sent to, once each.
  form->SelectChar(100);
  QTest::keyClick(CharImage(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(ToolBar1(), Qt::Key_Down);
  EXPECT_EQ(form->CurrentCode(), 117);
  EXPECT_EQ(At(CharsImage(), 16 * 5, 24 * 7), kRed);  // the frame moved to 117
  EXPECT_FALSE(Modified());
}

TEST_F(ViewsTest, ChoosingCharInTableRedrawsBothViews) {
  Open();
  Prepare([](FontDocument& d) {
    d.FontData[0][0x41].Pixels[0] = 2;
    d.FontData[0][0x41].Width = 3;
  });
  Click(CharsImage(), Qt::LeftButton, {16 * 1 + 5, 24 * 4 + 5});  // char 65
  EXPECT_EQ(form->CurrentCode(), 0x41);
  EXPECT_EQ(PanelText(0), "A");
  EXPECT_EQ(PanelText(1), "$41");
  EXPECT_EQ(PanelText(2), "#65");
  EXPECT_EQ(At(CharImage(), 10, 10), kRed);
  EXPECT_EQ(At(CharImage(), 96, 100), kRed);  // width marker at column 3
  EXPECT_EQ(At(CharsImage(), 16, 96), kRed);  // frame
  EXPECT_EQ(At(CharsImage(), 0, 0), kWhite);  // old frame gone
  Click(CharsImage(), Qt::RightButton, {0, 0});
  EXPECT_EQ(form->CurrentCode(), 0x41);
  Click(CharsImage(), Qt::LeftButton, {0, 24 * 8});  // char 0x80
  EXPECT_EQ(PanelText(0), QString(QChar(0x20AC)));   // through Windows-1252
  EXPECT_FALSE(Modified());
}

// Which pixels of a white char the marker turns red, per width.
TEST_F(ViewsTest, WidthMarkerMasksTheOutlineAtTheWidth) {
  Open();
  const struct {
    int width;
    std::vector<QPoint> red;
    std::vector<QPoint> white;
  } cases[] = {
      {0,
       {{0, 100}, {31, 100}, {32, 100}, {16, 0}, {16, 383}},
       {{1, 100}, {30, 100}, {33, 100}, {16, 1}, {40, 0}}},
      {7,
       {{223, 100}, {224, 100}, {255, 100}, {240, 0}, {223, 383}},
       {{222, 100}, {225, 100}, {254, 100}, {221, 0}}},
      {8, {{255, 100}, {255, 0}, {255, 383}}, {{254, 100}, {254, 0}, {250, 383}}},
  };
  for (const auto& c : cases) {
    Prepare([&](FontDocument& d) { d.FontData[0][0].Width = static_cast<std::uint8_t>(c.width); });
    for (QPoint p : c.red)
      EXPECT_EQ(At(CharImage(), p.x(), p.y()), kRed) << c.width << " " << p.x() << "," << p.y();
    for (QPoint p : c.white)
      EXPECT_EQ(At(CharImage(), p.x(), p.y()), kWhite) << c.width << " " << p.x() << "," << p.y();
  }
  // Mask mode keeps only the red part: black stays black, grey keeps its red.
  Prepare([](FontDocument& d) {
    d.FontData[0][0].Width = 0;
    d.FontData[0][0].Pixels[0] = 1;
    d.FontData[0][0].Pixels[1] = 3;
  });
  EXPECT_EQ(At(CharImage(), 0, 5), kBlack);
  EXPECT_EQ(At(CharImage(), 32, 5), 0xD80000u);

  for (int width : {9, 200, 255}) {
    Prepare([&](FontDocument& d) {
      d.FontData[0][0].Width = static_cast<std::uint8_t>(width);
      std::memset(d.FontData[0][0].Pixels, 0, sizeof d.FontData[0][0].Pixels);
    });
    const QImage& picture = Screen(CharImage());
    int notWhite = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        notWhite += (picture.pixel(x, y) & 0xFFFFFF) != kWhite;
    EXPECT_EQ(notWhite, 0) << width;
  }
}

TEST_F(ViewsTest, TableShowsFontAtTwiceItsSizeAndHighValuesBlack) {
  Open();
  form->SelectChar(17);
  Prepare([](FontDocument& d) {
    d.FontData[0][17].Pixels[8 * 2 + 3] = 2;   // red
    d.FontData[0][17].Pixels[8 * 5 + 4] = 16;  // black
    d.FontData[0][18].Pixels[0] = 3;
  });
  const int x0 = 16, y0 = 24;
  EXPECT_EQ(At(CharsImage(), x0, y0), kRed);  // frame corners
  EXPECT_EQ(At(CharsImage(), x0 + 15, y0 + 23), kRed);
  for (int dx : {0, 1})
    for (int dy : {0, 1}) {
      EXPECT_EQ(At(CharsImage(), x0 + 6 + dx, y0 + 4 + dy), kRed);
      EXPECT_EQ(At(CharsImage(), x0 + 8 + dx, y0 + 10 + dy), kBlack);
      EXPECT_EQ(At(CharsImage(), 32 + dx, 24 + dy), kGrey);  // char 18 unframed
    }
  EXPECT_EQ(At(CharsImage(), x0 + 10, y0 + 10), kWhite);
}

TEST_F(ViewsTest, StripFrameIsInvertedAndCoveredAgainBelow) {
  Open();
  Click(PaletteImage(), Qt::LeftButton, {12, 2 * 16 + 15});  // square 2, red
  ASSERT_EQ(form->CurrentColor(), 2);
  EXPECT_EQ(At(PaletteImage(), 8, 31), kWhite);     // black above, inverted
  EXPECT_EQ(At(PaletteImage(), 8, 32), 0x00FFFFu);  // red inverted: cyan
  EXPECT_EQ(At(PaletteImage(), 8, 33), 0x00FFFFu);
  EXPECT_EQ(At(PaletteImage(), 8, 34), kRed);  // inside untouched
  EXPECT_EQ(At(PaletteImage(), 2, 40), kRed);
  EXPECT_EQ(At(PaletteImage(), 1, 40), 0x00FFFFu);
  EXPECT_EQ(At(PaletteImage(), 14, 40), 0x00FFFFu);
  EXPECT_EQ(At(PaletteImage(), 8, 46), 0x00FFFFu);
  EXPECT_EQ(At(PaletteImage(), 8, 47), 0x00FFFFu);
  EXPECT_EQ(At(PaletteImage(), 8, 48), kGrey);  // square 3 painted after the frame
  EXPECT_EQ(At(PaletteImage(), 8, 30), kBlack);
  Click(PaletteImage(), Qt::RightButton, {12, 100});
  EXPECT_EQ(form->CurrentColor(), 2);
}

TEST_F(ViewsTest, DoubleClickOnStripEditsColourAndMarksDocument) {
  Open();
  Prepare([](FontDocument& d) { d.FontData[0][0].Pixels[0] = 3; });

  script.CancelColor();
  DoubleClick(PaletteImage(), {8, 3 * 16 + 8});
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].initial, "#d8c8d0");
  EXPECT_EQ(form->CurrentColor(), 3);
  EXPECT_EQ(Colours()[3], 0xD0C8D8u);
  EXPECT_EQ(At(CharImage(), 5, 5), kGrey);
  EXPECT_FALSE(Modified());

  // The colour it already has changes nothing.
  script.ChooseColor(0xD0C8D8);
  DoubleClick(PaletteImage(), {8, 3 * 16 + 8});
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor");

  script.ChooseColor(0x00FF8000);  // blue 255, green 128, red 0
  DoubleClick(PaletteImage(), {8, 3 * 16 + 8});
  EXPECT_EQ(Colours()[3], 0x00FF8000u);
  EXPECT_EQ(At(CharImage(), 5, 5), 0x0080FFu);
  EXPECT_EQ(At(CharsImage(), 1, 1), 0x0080FFu);
  EXPECT_EQ(At(PaletteImage(), 8, 56), 0x0080FFu);
  EXPECT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
  EXPECT_EQ(Colours()[2], 0x0000FFu);  // the others stay
  // A new colour is a change to the document, which the font file keeps.
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor*");
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(ViewsTest, FontSquareClickSwitchesFontKeepingChar) {
  Open();
  form->SelectChar(7);
  Prepare([](FontDocument& d) { d.FontData[1][7].Pixels[0] = 2; });
  auto ink = [](QWidget* sq) {
    int n = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 17; ++x) n += At(sq, x, y) != kWhite;
    return n;
  };
  Click(Sq1(), Qt::LeftButton, {8, 8});
  EXPECT_EQ(form->CurrentFont(), 1);
  EXPECT_EQ(form->CurrentCode(), 7);
  EXPECT_EQ(ink(Sq0()), 0);
  EXPECT_GT(ink(Sq1()), 0);
  EXPECT_EQ(At(CharImage(), 5, 5), kRed);
  EXPECT_EQ(At(CharsImage(), 16 * 7 + 1, 1), kRed);
  EXPECT_FALSE(Modified());
  // A press released outside the square is no click.
  Press(Sq2(), Qt::LeftButton, {8, 8});
  Release(Sq2(), Qt::LeftButton, {30, 8});
  EXPECT_EQ(form->CurrentFont(), 1);
  Click(Sq2(), Qt::LeftButton, {8, 8});
  EXPECT_EQ(form->CurrentFont(), 2);
  EXPECT_EQ(At(CharImage(), 5, 5), kWhite);
}

}  // namespace
}  // namespace kestrin::test
