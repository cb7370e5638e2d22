// The one application object of a window benchmark, set up as the editor
// sets it up, on the offscreen platform unless another is chosen.
#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "app/editor/EditorApplication.h"

namespace kestrin::bench {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "kestrin_bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Kept to the end of the process: destroying it among the exit handlers
  // would come after the toolkit's own statics are gone.
  static auto* app = [] {
    // What the windows remember goes to a test folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    auto* a = new QApplication(argc, argv);
    SetUpApplication(*a);
    return a;
  }();
  return *app;
}

}  // namespace kestrin::bench
