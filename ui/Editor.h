#pragma once

class QApplication;

namespace kestrin {

// Starts the GUI toolkit, opens the main window and runs until it closes.
int RunEditor(int argc, char** argv);

// What the editor sets on the application before it makes its window: the
// names, the window icon and the style. RunEditor calls it; so do the tests
// and the start-up benchmark, to start the window the same way.
void SetUpApplication(QApplication& app);

}  // namespace kestrin
