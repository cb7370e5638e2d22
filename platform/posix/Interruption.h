// The POSIX side of Interruption.h that the atomic writes use: the names of
// their temporary files, kept where the signal handler finds them. Not for
// use outside platform/.
#pragma once

#include <signal.h>

namespace kestrin::posix {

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

}  // namespace kestrin::posix
