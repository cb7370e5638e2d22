#include "platform/FileLock.h"

#include <utility>

#include "platform/FileIo.h"
#include "platform/windows/Win32.h"

namespace kestrin {

namespace {

// How long an opening waits out a holder that is removing the file: such a
// file cannot be opened until that holder lets go of it, a moment later.
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 2;

HANDLE HandleOf(std::intptr_t file) {
  return reinterpret_cast<HANDLE>(file);
}

bool IsRemovalPending(HANDLE file) {
  FILE_STANDARD_INFO info{};
  return ::GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info) &&
         info.DeletePending;
}

}  // namespace

std::optional<FileLock> FileLock::TryTake(const std::string& path) {
  const std::wstring name = windows::SystemPath(path);
  for (int attempt = 1;; ++attempt) {
    // Shared for everything, so that others may open it to try their luck
    // and a holder may remove it.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD err = ::GetLastError();
      if ((err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION) &&
          attempt < kOpenAttempts) {
        ::Sleep(kOpenPauseMs);
        continue;
      }
      windows::Fail(windows::WordsFor(err), path, err);
    }
    // The lock belongs to this handle: a second opening in the same program
    // is refused as another program's would be. The first byte is enough;
    // nobody reads the file.
    OVERLAPPED first{};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
      const DWORD err = ::GetLastError();
      ::CloseHandle(file);
      if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) return std::nullopt;
      windows::Fail("File access denied", path, err);
    }
    // The holder before may have removed the file between our opening and
    // our lock: then the lock is on a file no one else will find, and the
    // name is taken again.
    if (!IsRemovalPending(file)) return FileLock(reinterpret_cast<Native>(file), path);
    ::CloseHandle(file);
  }
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::exchange(other.file_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (file_ != -1) ::CloseHandle(HandleOf(file_));
    file_ = std::exchange(other.file_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileLock::~FileLock() {
  if (file_ != -1) ::CloseHandle(HandleOf(file_));
}

void FileLock::RemoveFile() {
  if (file_ == -1) return;
  // Marked through the handle that holds the lock, then let go of: the file
  // goes as the handle closes.
  FILE_DISPOSITION_INFO remove{};
  remove.DeleteFile = TRUE;
  ::SetFileInformationByHandle(HandleOf(file_), FileDispositionInfo, &remove, sizeof remove);
  ::CloseHandle(HandleOf(file_));
  file_ = -1;
}

}  // namespace kestrin
