// The program's arguments and standard streams as both programs take them:
// arguments in UTF-8, and UTF-8 written to standard output and error byte
// for byte, whatever the system's own code page. On Windows the arguments are
// read from the wide command line (the narrow argv has gone through the ANSI
// code page, which has no "ł" in most of the world).
#pragma once

#include <string>
#include <vector>

namespace kestrin {

// Every argument, the program's name first, as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output and error carry the program's UTF-8 bytes as they
// are: on Windows the console shows them as UTF-8, and a redirected stream
// gets "\n" line ends, as on Linux. The console's own code page is put back
// when the program ends.
void UseUtf8Output();

// The command line that makes a Windows program's run time read back exactly
// these arguments (the program's name first): each quoted where it holds a
// space, a tab or a quote, or is empty, with backslashes doubled only before
// a quote. Plain text, so that every system can check it.
std::string WindowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace kestrin
