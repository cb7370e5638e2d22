// A fresh main window for each test, with every dialog answered through the
// script, and independent drawings of what its views must show.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "TestInput.h"

#include "TempDir.h"
#include "app/editor/EditorStart.h"
#include "bitmap/FontSheet.h"
#include "font/FontFile.h"
#include "ui/main/MainForm.h"

namespace kestrin::test {

class FormTest : public ::testing::Test {
 protected:
  void TearDown() override { form.reset(); }

  // The window as the editor's program opens it for these arguments.
  TMainForm& Open(const std::vector<std::string>& arguments = {}) {
    form = std::make_unique<TMainForm>(ReadEditorArguments(arguments).fontFile);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *form;
  }

  QString Title() const { return form->windowTitle(); }

  // The window's controls, found by their object names.
  template <class Control = QWidget>
  Control* Find(const QString& name) const {
    auto* control = form->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QWidget* CharsImage() const { return Find(QStringLiteral("CharsImage")); }
  QWidget* CharImage() const { return Find(QStringLiteral("CharImage")); }
  QWidget* PaletteImage() const { return Find(QStringLiteral("PaletteImage")); }
  QWidget* Sq0() const { return Find(QStringLiteral("Sq0")); }
  QWidget* Sq1() const { return Find(QStringLiteral("Sq1")); }
  QWidget* Sq2() const { return Find(QStringLiteral("Sq2")); }
  QToolBar* ToolBar1() const { return Find<QToolBar>(QStringLiteral("ToolBar1")); }
  QMenu* Menu(const char* name) const { return Find<QMenu>(QString::fromLatin1(name)); }
  QLabel* StatusPanel(int panel) const {
    return Find<QLabel>(QStringLiteral("StatusPanel%1").arg(panel));
  }
  QString PanelText(int panel) const { return StatusPanel(panel)->text(); }

  // The document as it stands.
  const FontDocument& Doc() const { return form->Document().Data(); }
  const FontSet& Fonts() const { return Doc().FontData; }
  const PaletteColors& Colours() const { return Doc().Palette; }
  std::vector<std::uint8_t> FontBytes() const {
    return {FontDataBytes(Fonts()), FontDataBytes(Fonts()) + kFontDataBytes};
  }
  bool Modified() const { return form->IsModified(); }

  // Sets up the document for a test: change puts it as wanted; the history
  // starts afresh and the document counts as saved.
  void Prepare(const std::function<void(FontDocument&)>& change) {
    auto document = std::make_unique<FontDocument>(Doc());
    change(*document);
    form->Document().Reset(*document);
  }

  // What a view shows on screen, as the toolkit paints it.
  static QImage Screen(QWidget* view) { return view->grab().toImage(); }
  static QRgb At(QWidget* view, int x, int y) { return Screen(view).pixel(x, y) & 0xFFFFFF; }

  // Real mouse input on a control.
  static void Press(QWidget* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(w, b, m, p);
  }
  static void Release(QWidget* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
    QTest::mouseRelease(w, b, m, p);
  }
  static void Click(QWidget* w, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {}) {
    QTest::mouseClick(w, b, m, p);
  }
  // A move with the given buttons held, as the window system delivers it to
  // the control that holds the mouse.
  static void Move(QWidget* w, QPoint p, Qt::MouseButtons held,
                   Qt::KeyboardModifiers m = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held, m);
    QApplication::sendEvent(w, &e);
  }
  // A wheel turn over a control, as the window system delivers it: to the
  // control, then up through its parents, within its window, until one
  // takes it.
  static void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers m) {
    const QPointF global = w->mapToGlobal(QPointF(10, 10));
    for (QWidget* target = w; target; target = target->parentWidget()) {
      QWheelEvent e(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                    m, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &e);
      if (e.isAccepted() || target->isWindow()) break;
    }
  }
  // A stroke: press, moves, release, all with the left button.
  static void Stroke(QWidget* w, const std::vector<QPoint>& points) {
    Press(w, Qt::LeftButton, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) Move(w, points[i], Qt::LeftButton);
    Release(w, Qt::LeftButton, points.back());
  }

  // Three font sheets for Load All, the last two with values above 15.
  std::vector<std::string> WriteRandomSheets(std::mt19937& rng) {
    std::vector<std::string> sheets;
    for (int i = 0; i < 3; ++i) {
      auto font = std::make_unique<FontDocument>();
      for (std::size_t b = 0; b < kFontBytes; ++b)
        FontDataBytes(font->FontData)[b] = static_cast<std::uint8_t>(rng() % (i == 0 ? 4 : 20));
      sheets.push_back(dir.file("sheet" + std::to_string(i) + ".bmp"));
      WriteFontSheet(font->FontData[0], kDefaultPalette).SaveToFile(sheets.back());
    }
    return sheets;
  }

  // One edit or selection of any kind the user can make, through real mouse
  // and key input, picked at random; Load All reads one of sheets. Returns
  // what it did, for the failure message.
  std::string RandomEdit(std::mt19937& rng, const std::vector<std::string>& sheets) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const edits[] = {
        "EditClearAction",        "EditMoveLeftAction", "EditMoveUpAction",
        "EditMoveRightAction",    "EditMoveDownAction", "EditFlipHorisontalAction",
        "EditFlipVerticalAction", "EditPasteAction",    "EditCopyAction"};
    switch (pick(11)) {
      case 0:
      case 1: {  // a short stroke in some colour, values above 15 included
        form->SelectColor(static_cast<std::uint8_t>(pick(20)));
        std::vector<QPoint> points{{pick(256), pick(384)}};
        for (int i = 0; i < 4; ++i)
          points.push_back(points.back() + QPoint(pick(70) - 35, pick(70) - 35));
        Stroke(CharImage(), points);
        return "stroke";
      }
      case 2:
        QTest::keyClick(form.get(), pick(2) ? Qt::Key_Right : Qt::Key_Down);
        return "arrow key";
      case 3:
        Click(CharsImage(), Qt::LeftButton, QPoint(pick(256), pick(384)));
        return "click in the table";
      case 4:
        Click(CharImage(), Qt::LeftButton, QPoint(pick(256), pick(384)), Qt::ControlModifier);
        return "ctrl-click width";
      case 5:
        Wheel(form.get(), pick(2) ? 120 : -120, Qt::ControlModifier);
        return "ctrl-wheel";
      case 6: {
        // A new colour through the colour dialog: a double click on a square
        // of the strip, as the window system delivers it.
        const TColor colour =
            MakeColor(static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256)),
                      static_cast<std::uint8_t>(pick(256)));
        script.ChooseColor(colour);
        const QPoint p(pick(16), pick(256));
        Click(PaletteImage(), Qt::LeftButton, p);
        QTest::mouseDClick(PaletteImage(), Qt::LeftButton, {}, p);
        Release(PaletteImage(), Qt::LeftButton, p);
        EXPECT_EQ(Colours()[static_cast<std::size_t>(p.y() / 16)], colour);
        return "palette colour";
      }
      case 7:
        Click(std::array{Sq0(), Sq1(), Sq2()}[pick(3)], Qt::LeftButton, QPoint(5, 5));
        return "font square";
      case 8:
        if (!sheets.empty() && pick(4) == 0) {
          script.ChooseFile(QString::fromStdString(
              sheets[static_cast<std::size_t>(pick(static_cast<int>(sheets.size())))]));
          form->Action("EditLoadAllFromBitmap")->trigger();
          return "load all";
        }
        [[fallthrough]];
      default: {
        const char* action = edits[pick(9)];
        form->Action(QString::fromLatin1(action))->trigger();
        return action;
      }
    }
  }

  // A valid font file whose bytes are a pattern and whose palette is given.
  std::string WriteFont(const std::string& name, std::uint8_t seed = 1,
                        TColor firstColour = 0x00123456) {
    std::vector<std::uint8_t> bytes(kFontFileBytes);
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
    for (std::size_t i = kFontDataBytes; i < kFontFileBytes; i += 4) bytes[i] = 0x40;
    bytes[kFontDataBytes] = RedOf(firstColour);
    bytes[kFontDataBytes + 1] = GreenOf(firstColour);
    bytes[kFontDataBytes + 2] = BlueOf(firstColour);
    bytes[kFontDataBytes + 3] = 0;
    const std::string path = dir.file(name);
    WriteBytes(path, bytes);
    return path;
  }

  // --- What the views must show, drawn from the rules alone ---------------

  QRgb Shown(std::uint8_t value) const {
    if (value >= kPaletteSize) return 0;
    const TColor c = Colours()[value];
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0xFFFFFF;
  }

  // The table: each char pixel a 2 x 2 block, the current char framed in red.
  QImage ExpectedTable() const {
    QImage image(256, 384, QImage::Format_RGB32);
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 256; ++x) {
        const CharRecord& r = Fonts()[form->CurrentFont()][(y / 24) * 16 + x / 16];
        QRgb colour = Shown(r.Pixels[8 * ((y % 24) / 2) + (x % 16) / 2]);
        const int fx = x - 16 * (form->CurrentCode() % 16),
                  fy = y - 24 * (form->CurrentCode() / 16);
        if (fx >= 0 && fx < 16 && fy >= 0 && fy < 24 &&
            (fx == 0 || fx == 15 || fy == 0 || fy == 23))
          colour = 0xFF0000;
        image.setPixel(x, y, colour);
      }
    return image;
  }

  // The editor: each pixel a 32 x 32 block, the width marker's 2-pixel
  // outline masked to red.
  QImage ExpectedEditor() const {
    QImage image(256, 384, QImage::Format_RGB32);
    const CharRecord& r = form->CurrentChar();
    const int left = 32 * r.Width, right = left + 32;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 256; ++x) {
        QRgb colour = Shown(r.Pixels[8 * (y / 32) + x / 32]);
        const bool side = x == left - 1 || x == left || x == right - 1 || x == right;
        const bool edge = (y == 0 || y == 383) && x >= left - 1 && x <= right;
        if (side || edge) colour &= 0xFF0000;
        image.setPixel(x, y, colour);
      }
    return image;
  }

  // The strip: 16 squares of 16 x 16; the current one's outline, 3 pixels
  // wide and reaching one pixel out, inverted (the square below painted over
  // its overlap).
  QImage ExpectedStrip() const {
    QImage image(16, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 16; ++x) image.setPixel(x, y, Shown(static_cast<std::uint8_t>(y / 16)));
    const int current = form->CurrentColor();
    if (current < kPaletteSize) {
      const int top = 16 * current;
      for (int y = std::max(top - 1, 0); y <= std::min(top + 15, 255); ++y)
        for (int x = 0; x < 16; ++x) {
          const bool band = y <= top + 1 || y >= top + 14;
          if (band || x <= 1 || x >= 14) image.setPixel(x, y, ~image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return image;
  }

  static int Differences(const QImage& actual, const QImage& expected) {
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        count += (actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    return count;
  }

  // Declared before the form: the window may show a message while it is made.
  kestrin::testing::DialogScript script;
  TempDir dir;
  std::unique_ptr<TMainForm> form;
};

}  // namespace kestrin::test
