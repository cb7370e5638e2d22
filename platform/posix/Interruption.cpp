#include "platform/Interruption.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "platform/posix/Interruption.h"

namespace kestrin {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// More than the program ever writes at once; the editor may save while it
// writes a recovery copy.
constexpr int kSlots = 8;
std::atomic<const char*> gNames[kSlots];
static_assert(std::atomic<const char*>::is_always_lock_free,
              "a signal handler may read only lock-free atomics");

sigset_t TheSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kSignals) sigaddset(&set, s);
  return set;
}

// Only async-signal-safe calls: unlink, signal and raise.
extern "C" void RemoveNamesAndEnd(int signal) {
  for (auto& slot : gNames)
    if (const char* name = slot.load()) ::unlink(name);
  ::signal(signal, SIG_DFL);
  // Blocked while the handler runs: delivered, and fatal, as it returns.
  ::raise(signal);
}

}  // namespace

void RemoveTemporaryFilesOnInterruption() {
  struct sigaction action {};
  action.sa_handler = RemoveNamesAndEnd;
  action.sa_mask = TheSignals();  // one handler at a time
  for (int s : kSignals) {
    struct sigaction previous {};
    if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

namespace posix {

InterruptionsHeldBack::InterruptionsHeldBack() {
  const sigset_t set = TheSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

InterruptionsHeldBack::~InterruptionsHeldBack() {
  ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

int RememberTemporaryName(const char* name) {
  for (int i = 0; i < kSlots; ++i) {
    const char* empty = nullptr;
    if (gNames[i].compare_exchange_strong(empty, name)) return i;
  }
  return -1;
}

void ForgetTemporaryName(int slot) {
  if (slot >= 0) gNames[slot].store(nullptr);
}

}  // namespace posix

}  // namespace kestrin
