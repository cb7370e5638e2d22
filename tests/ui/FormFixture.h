// A fresh main window for each test, with the shared state reset first and
// every dialog answered through the script.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "font/FontFile.h"
#include "font/FontStore.h"
#include "palette/Palette.h"
#include "ui/main/MainForm.h"

namespace kestrin::test {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFontStore();
    ResetPalette();
  }
  void TearDown() override {
    form.reset();
    ResetFontStore();
    ResetPalette();
  }

  TMainForm& Open(const std::vector<std::string>& arguments = {}) {
    form = std::make_unique<TMainForm>(arguments);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *form;
  }

  QString Title() const { return form->windowTitle(); }

  static QRgb At(const ImageControl* control, int x, int y) {
    return control->Picture().pixel(x, y) & 0xFFFFFF;
  }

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
  static void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers m) {
    const QPointF p(10, 10);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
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

  static std::vector<std::uint8_t> FontBytes() {
    return {FontDataBytes(), FontDataBytes() + kFontDataBytes};
  }

  // Declared before the form: the window may show a message while it is made.
  kestrin::testing::DialogScript script;
  TempDir dir;
  std::unique_ptr<TMainForm> form;
};

}  // namespace kestrin::test
