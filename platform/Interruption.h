// What an interrupted program leaves behind: the files it was replacing, as
// they were, and no temporary file. The atomic writes give the names of
// their temporary files, while those have names, to a handler of the
// signals that end a program from outside; it removes them and lets the
// signal end the program as it would have.
#pragma once

#include <csignal>

namespace kestrin {

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of the atomic
// writes in progress, then end the program by that signal (a shell sees exit
// code 130, 143 or 129, and a script that runs it stops as on any other
// Ctrl+C). A signal the program was started to ignore (nohup) stays ignored.
// The command line calls it once, before its first write.
void RemoveTemporaryFilesOnInterruption();

namespace posix {
// For platform/ only.

// Holds back the three signals in this thread while it lives, so that a name
// is made and remembered, or renamed and forgotten, as one step.
class InterruptionsHeldBack {
 public:
  InterruptionsHeldBack();
  ~InterruptionsHeldBack();
  InterruptionsHeldBack(const InterruptionsHeldBack&) = delete;
  InterruptionsHeldBack& operator=(const InterruptionsHeldBack&) = delete;

 private:
  sigset_t previous_;
};

// Remembers a temporary file's name (which must stay valid until it is
// forgotten) for removal on interruption; returns its slot, or -1 when every
// slot is taken (the name is then simply not removed).
int RememberTemporaryName(const char* name);
// Forgets the name in slot; -1 is no slot.
void ForgetTemporaryName(int slot);

}  // namespace posix

}  // namespace kestrin
