// The editor's application: the GUI toolkit set up as the editor wants it,
// and the main window run until it closes.
#pragma once

class QApplication;

namespace kestrin {

// Starts the GUI toolkit (which takes its own options from argv), opens the
// main window with the font file the arguments name, if any (read as the
// command line reads them, before the toolkit takes anything out), and runs
// until it closes.
int RunEditor(int argc, char** argv);

// What the editor sets on the application before it makes its window: the
// names (and with them the settings' place, which takes over an earlier
// version's settings), the window icon and the style. RunEditor calls it; so do the tests
// and the start-up benchmark, to start the window the same way.
void SetUpApplication(QApplication& app);

}  // namespace kestrin
