// The start of the editor from the command line, without the GUI toolkit:
// which font file the arguments name among the toolkit's own options, and
// the handover to kestrin-editor, the window's own program beside this one,
// so that the commands for build scripts start without loading the toolkit.
// The handover is the system's own (EditorStartPosix.cpp,
// EditorStartWindows.cpp); the build chooses one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kestrin {

// What the arguments ask of the editor.
struct EditorArguments {
  std::string fontFile;    // the one name that is no option, or empty
  bool moreNames = false;  // another name followed it, as after a misspelt command
  std::string language;    // the code given with --lang, or empty for the system's
  std::string problem;     // a usage problem, or empty
};

// Reads the arguments after the program's name: the toolkit's own options
// (with their values, "-style fusion", "--style=fusion"), the window's
// language ("--lang fr", "--lang=pt_BR") and at most one font file's name.
// An unknown option, a --lang without a code, or a second name (as after a
// misspelt command), is a problem, which the command line refuses: it would
// leave a build script waiting on a window. The window itself opens the
// first name all the same.
EditorArguments ReadEditorArguments(const std::vector<std::string>& arguments);

// Opens the editor, kestrin-editor beside this program, with the same
// arguments. On Linux and the like it says so on err and returns exit code 1
// where no window can be shown (no display, and no toolkit platform named in
// the environment or among the arguments), and otherwise replaces this
// process with the editor. On Windows it starts the editor, waits for it and
// returns its exit code. Either returns 1, after one line on err, when the
// editor cannot be started. programName is how this program was started, the
// last resort for finding its folder.
int OpenEditor(const std::string& programName, const std::vector<std::string>& arguments,
               std::ostream& err);

}  // namespace kestrin
