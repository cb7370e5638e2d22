// Handing over to the editor: the window lives in a program of its own,
// kestrin-editor beside this one, so that the commands for build scripts
// start without loading the GUI toolkit.
#pragma once

#include <ostream>

namespace kestrin {

// Replaces this process with kestrin-editor and the same arguments. Returns
// only when that fails, with exit code 1 after one line on err.
int StartEditor(char** argv, std::ostream& err);

}  // namespace kestrin
