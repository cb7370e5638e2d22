// The Windows side of Interruption.h that the atomic writes use: their open
// temporary files, kept where the console's handler finds them. The handler
// runs on a thread of its own, so a lock stands in for POSIX's blocked
// signals: the writers hold it shared while they make and remember, or rename
// and forget, a temporary file; the handler takes it alone, so it waits for
// those steps and none begins after it. Not for use outside platform/.
#pragma once

#include "platform/windows/Win32.h"

namespace kestrin::windows {

// Holds back the console's handler while it lives. Never nested in a thread.
class InterruptionsHeldBack {
 public:
  InterruptionsHeldBack();
  ~InterruptionsHeldBack();
  InterruptionsHeldBack(const InterruptionsHeldBack&) = delete;
  InterruptionsHeldBack& operator=(const InterruptionsHeldBack&) = delete;
};

// Remembers a temporary file, open with DELETE access, for removal on
// interruption; returns its slot, or -1 when every slot is taken (the file is
// then left to the next write's sweep). Only while held back.
int RememberTemporaryFile(HANDLE file);
// Forgets the file in slot; -1 is no slot. Only while held back.
void ForgetTemporaryFile(int slot);

// Marks the open file to be removed once its last handle closes (which the
// end of the program does); false when the system refuses.
bool RemoveWhenClosed(HANDLE file);

}  // namespace kestrin::windows
