// The Help menu's message boxes: About, and the language of the window.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace kestrin {

class HelpBoxes {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  static void About1Click(QWidget* window);
  static void Language1Click(QWidget* window);
};

}  // namespace kestrin
