#pragma once

#include <string>
#include <vector>

class QApplication;

namespace kestrin {

// Starts the GUI toolkit (which takes its own options from argv), opens the
// main window and runs until it closes. arguments: the command line as the
// user gave it, before the toolkit took anything out; argument 1 is opened
// when it names a font file.
int RunEditor(int argc, char** argv, const std::vector<std::string>& arguments);

// What the editor sets on the application before it makes its window: the
// names, the window icon and the style. RunEditor calls it; so do the tests
// and the start-up benchmark, to start the window the same way.
void SetUpApplication(QApplication& app);

}  // namespace kestrin
