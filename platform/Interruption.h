// What an interrupted program leaves behind: the files it was replacing, as
// they were, and no temporary file. The atomic writes give their temporary
// files, while those have names, to a handler of what ends a program from
// outside; it removes them and lets the program end as it would have.
#pragma once

namespace kestrin {

// On POSIX, makes SIGINT, SIGTERM and SIGHUP remove the temporary files of
// the atomic writes in progress, then end the program by that signal (a shell
// sees exit code 130, 143 or 129, and a script that runs it stops as on any
// other Ctrl+C); a signal the program was started to ignore (nohup) stays
// ignored. On Windows, Ctrl+C, Ctrl+Break and closing the console (also
// logging off and shutting down) do the same and end the program with exit
// code 130; Ctrl+C stays ignored in a program started to ignore it. The
// command line calls it once, before its first write.
void RemoveTemporaryFilesOnInterruption();

}  // namespace kestrin
