// The status panels hold every text they can show whole, in the window's font
// at any size, while the client area keeps its size and the panels their
// fixed sizes.
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

class StatusPanelTest : public FormTest {
 protected:
  QLabel* Panel(int i) const { return StatusPanel(i); }

  // The text fits in the label's contents, less its margins, and the label
  // lies inside the status bar, so none of it is cut.
  static ::testing::AssertionResult ShowsWhole(const QLabel* panel, const QString& text) {
    const int needed = QFontMetrics(panel->font()).horizontalAdvance(text);
    const int room = panel->contentsRect().width() - 2 * panel->margin();
    const QWidget* bar = panel->parentWidget();
    if (needed > room)
      return ::testing::AssertionFailure()
             << '"' << text.toStdString() << "\" needs " << needed << " pixels, "
             << panel->objectName().toStdString() << " has " << room;
    if (panel->geometry().right() >= bar->width())
      return ::testing::AssertionFailure()
             << panel->objectName().toStdString() << " ends at " << panel->geometry().right()
             << " in a bar of " << bar->width();
    return ::testing::AssertionSuccess();
  }

  // The column and row texts as the editor shows them for a mouse position.
  static QString Position(int column, int row) {
    return QStringLiteral("X: %1; Y: %2").arg(column).arg(row);
  }
};

// Window systems report mouse positions in 16 bits, so with a button held the
// editor sees the mouse at most 65535 pixels left of or above it: column and
// row -2047. Right and below it reports nothing past (255, 383).
constexpr int kLowest = -65535 / 32;

TEST_F(StatusPanelTest, EveryTextFitsWholeInTheWindowFontAtEverySize) {
  Open();
  std::vector<QFont> fonts;
  for (int pixels = 9; pixels <= 16; ++pixels) {
    QFont f = form->font();
    f.setPixelSize(pixels);
    fonts.push_back(f);
  }
  fonts.push_back(QApplication::font());  // the system's own size
  fonts.push_back(form->font());          // and the window's, last

  for (const QFont& font : fonts) {
    SCOPED_TRACE(font.toString().toStdString());
    form->setFont(font);
    QApplication::processEvents();  // the status bar lays itself out again
    ASSERT_EQ(Panel(4)->font().pixelSize(), font.pixelSize());
    EXPECT_EQ(form->centralWidget()->size(), QSize(kClientWidth, kClientHeight));

    // Panels 0-2: the char in Windows-1252, "$FF", "#255", for every char
    // (a control code in panel 0 draws nothing that could be cut).
    for (int code = 0; code < 256; ++code) {
      form->SelectChar(static_cast<std::uint8_t>(code));
      for (int i = 0; i < 3; ++i) {
        const QString text = PanelText(i);
        if (i == 0 && !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
          continue;
        ASSERT_TRUE(ShowsWhole(Panel(i), text)) << code;
      }
    }

    // Panel 3: every width a char can have.
    for (int width = 0; width < 256; ++width) {
      const QString text = QStringLiteral("Width: %1").arg(width);
      Panel(3)->setText(text);
      ASSERT_TRUE(ShowsWhole(Panel(3), text)) << width;
    }

    // Panel 4: the extremes, and the widest column and row numbers there are
    // in this font.
    const QFontMetrics metrics(Panel(4)->font());
    auto widest = [&](int highest) {
      QString result;
      for (int n = kLowest; n <= highest; ++n) {
        const QString s = QString::number(n);
        if (metrics.horizontalAdvance(s) > metrics.horizontalAdvance(result)) result = s;
      }
      return result;
    };
    const QString extremes[] = {
        Position(-313, -313),
        Position(7, 11),
        Position(-1, 0),
        Position(3, 11),
        Position(0, 0),
        Position(-1, -1),
        Position(-11, -11),
        Position(-111, -111),
        Position(kLowest, 11),
        Position(kLowest, kLowest),
        QStringLiteral("X: %1; Y: %2").arg(widest(7), widest(11)),
    };
    const QSize fixed = Panel(4)->size();
    for (const QString& text : extremes) {
      Panel(4)->setText(text);
      EXPECT_TRUE(ShowsWhole(Panel(4), text));
      EXPECT_EQ(Panel(4)->size(), fixed);
    }
  }
}

TEST_F(StatusPanelTest, MouseMovesWithAButtonHeldShowTheirPositionWhole) {
  Open();
  QLabel* panel = Panel(4);
  EXPECT_EQ(panel->minimumSize(), panel->maximumSize());  // fixed
  const QSize fixed = panel->size();
  const struct {
    QPoint at;
    const char* text;
  } moves[] = {
      {{3 * 32 + 5, 11 * 32 + 5}, "X: 3; Y: 11"}, {{255, 383}, "X: 7; Y: 11"},
      {{-10000, -100}, "X: -312; Y: -3"},         {{-65535, -65535}, "X: -2047; Y: -2047"},
      {{-40, 11 * 32}, "X: -1; Y: 11"},
  };
  Press(CharImage(), Qt::LeftButton, {3, 3});
  for (const auto& m : moves) {
    Move(CharImage(), m.at, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(PanelText(4), m.text);
    EXPECT_TRUE(ShowsWhole(panel, m.text));
    EXPECT_EQ(panel->size(), fixed);
    // Nothing of the panel is hidden by the status bar's edge.
    EXPECT_EQ(panel->visibleRegion().boundingRect().width(), panel->width()) << m.text;
  }
  Release(CharImage(), Qt::LeftButton, {-65535, -65535});
  EXPECT_EQ(form->centralWidget()->size(), QSize(kClientWidth, kClientHeight));
}

TEST_F(StatusPanelTest, PanelThreeShowsTheWidthThroughEveryChangeAndUndo) {
  Open();
  Prepare([](FontDocument& d) {
    d.FontData[0][65].Width = 12;  // past the editor's marker
    d.FontData[1][65].Width = 4;
    d.FontData[0][66].Width = 200;
  });
  form->SelectChar(65);
  EXPECT_EQ(PanelText(3), "Width: 12");
  auto step = [&](const char* what, const std::function<void()>& act, const char* shown) {
    SCOPED_TRACE(what);
    act();
    EXPECT_EQ(PanelText(3), shown);
    EXPECT_EQ(PanelText(3).toStdString(), "Width: " + std::to_string(form->CurrentChar().Width));
  };
  auto undo = [&] { form->Action(QStringLiteral("EditUndoAction"))->trigger(); };
  auto redo = [&] { form->Action(QStringLiteral("EditRedoAction"))->trigger(); };
  step(
      "a notch away", [&] { Wheel(form.get(), 120, Qt::ControlModifier); }, "Width: 11");
  step(
      "two toward", [&] { Wheel(form.get(), -240, Qt::ControlModifier); }, "Width: 13");
  step("undo", undo, "Width: 12");
  step("redo", redo, "Width: 13");
  step(
      "ctrl-click",
      [&] {
        Click(CharImage(), Qt::LeftButton, {100, 5}, Qt::ControlModifier);
      },
      "Width: 3");
  step(
      "another char", [&] { QTest::keyClick(form.get(), Qt::Key_Right); }, "Width: 200");
  step("undo elsewhere", undo, "Width: 13");  // the undo shows the char it changed
  step(
      "another font",
      [&] {
        Click(Sq1(), Qt::LeftButton, {5, 5});
      },
      "Width: 4");
  step(
      "back",
      [&] {
        Click(Sq0(), Qt::LeftButton, {5, 5});
      },
      "Width: 13");
  step("undo to the start", undo, "Width: 12");
  step(
      "clear", [&] { form->Action(QStringLiteral("EditClearAction"))->trigger(); }, "Width: 0");
}

}  // namespace
}  // namespace kestrin::test
