// The two views redraw only what changed; whatever happens in between, their
// pictures must be exactly what drawing everything afresh gives.
#include <random>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

constexpr QRgb kRed = 0xFF0000;

QRgb Shown(std::uint8_t value) {
  if (value >= kPaletteSize) return 0;
  const TColor c = Palette[value];
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0xFFFFFF;
}

// The table drawn from the rules: each char pixel a 2 x 2 block, the current
// char framed in red.
QImage ExpectedTable() {
  QImage image(256, 384, QImage::Format_RGB32);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 256; ++x) {
      const CharRecord& r = FontData[CurFont][(y / 24) * 16 + x / 16];
      QRgb colour = Shown(r.Pixels[8 * ((y % 24) / 2) + (x % 16) / 2]);
      const int fx = x - 16 * (CurChar % 16), fy = y - 24 * (CurChar / 16);
      if (fx >= 0 && fx < 16 && fy >= 0 && fy < 24 && (fx == 0 || fx == 15 || fy == 0 || fy == 23))
        colour = kRed;
      image.setPixel(x, y, colour);
    }
  return image;
}

// The editor drawn from the rules: each pixel a 32 x 32 block, the width
// marker's 2-pixel outline masked to red.
QImage ExpectedEditor() {
  QImage image(256, 384, QImage::Format_RGB32);
  const CharRecord& r = CurrentChar();
  const int left = 32 * r.Width, right = left + 32;
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 256; ++x) {
      QRgb colour = Shown(r.Pixels[8 * (y / 32) + x / 32]);
      const bool side = x == left - 1 || x == left || x == right - 1 || x == right;
      const bool edge = (y == 0 || y == 383) && x >= left - 1 && x <= right;
      if (side || edge) colour &= kRed;
      image.setPixel(x, y, colour);
    }
  return image;
}

int Differences(const QImage& actual, const QImage& expected) {
  int count = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      count += (actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
  return count;
}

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
        CurColor = static_cast<std::uint8_t>(pick(20));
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
      case 5:
        what = "palette colour";
        Palette[pick(kPaletteSize)] =
            MakeColor(static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256)),
                      static_cast<std::uint8_t>(pick(256)));
        form->ApplyPalette();
        break;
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
  }
}

}  // namespace
}  // namespace kestrin::test
