#pragma once

namespace kestrin {

// Starts the GUI toolkit, opens the main window and runs until it closes.
int RunEditor(int argc, char** argv);

}  // namespace kestrin
