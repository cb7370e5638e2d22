#include "platform/Interruption.h"

#include <atomic>

#include "platform/windows/Interruption.h"

namespace kestrin {

namespace {

// More than the program ever writes at once; the editor may save while it
// writes a recovery copy.
constexpr int kSlots = 8;
std::atomic<HANDLE> gFiles[kSlots];
SRWLOCK gLock = SRWLOCK_INIT;

// The exit code of a program that Ctrl+C ended, as a POSIX shell reports it.
constexpr UINT kInterruptedExitCode = 130;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  // Kept for good: no write makes or renames a temporary file after this.
  ::AcquireSRWLockExclusive(&gLock);
  for (auto& slot : gFiles)
    if (HANDLE file = slot.load()) windows::RemoveWhenClosed(file);
  // Ended at once, as a signal would: the other threads may hold the run
  // time's locks, which its exit would wait for. The system closes the
  // handles, and with them the marked files go.
  ::TerminateProcess(::GetCurrentProcess(), kInterruptedExitCode);
  return TRUE;
}

}  // namespace

void RemoveTemporaryFilesOnInterruption() {
  ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

namespace windows {

InterruptionsHeldBack::InterruptionsHeldBack() {
  ::AcquireSRWLockShared(&gLock);
}

InterruptionsHeldBack::~InterruptionsHeldBack() {
  ::ReleaseSRWLockShared(&gLock);
}

int RememberTemporaryFile(HANDLE file) {
  for (int i = 0; i < kSlots; ++i) {
    HANDLE empty = nullptr;
    if (gFiles[i].compare_exchange_strong(empty, file)) return i;
  }
  return -1;
}

void ForgetTemporaryFile(int slot) {
  if (slot >= 0) gFiles[slot].store(nullptr);
}

bool RemoveWhenClosed(HANDLE file) {
  FILE_DISPOSITION_INFO remove{};
  remove.DeleteFile = TRUE;
  return ::SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove) != 0;
}

}  // namespace windows

}  // namespace kestrin
