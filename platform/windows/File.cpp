// The file calls of SystemFile.h on Windows.
#include <algorithm>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"
#include "platform/windows/Win32.h"

namespace kestrin::sys {

using windows::Fail;
using windows::HandleOf;
using windows::SystemPath;

namespace {

// The most one ReadFile or WriteFile is given, well inside a DWORD.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

// Splits the offset into the two 32-bit halves that OVERLAPPED wants: 5 GiB, 0x140000000, becomes
// OffsetHigh 1 and Offset 0x40000000.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

}  // namespace

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // Compared with kNone because a failed CreateFileW returns INVALID_HANDLE_VALUE, not null.
    // Release() leaves other at kNone, so the handle has one owner and is closed once.
    if (native_ != kNone) ::CloseHandle(HandleOf(*this));
    native_ = other.Release();
  }
  return *this;
}

File::~File() {
  if (native_ != kNone) ::CloseHandle(HandleOf(*this));
}

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::wstring name;
  try {
    name = SystemPath(path);
  } catch (const InOutError&) {
    return std::nullopt;  // not UTF-8: no file has that name
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // Asked by name, this describes a link itself and not its target, which is why a reparse point
  // is asked about again through a handle.
  if (!::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    // A link: the answer is the file it leads to.
    const File file(reinterpret_cast<File::Native>(::CreateFileW(
        name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    // The open follows the link, and backup semantics let it open a folder too, which the
    // directory test below then turns away. A link whose target is gone fails to open and gives
    // nothing.
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.get() == File::kNone || !::GetFileInformationByHandle(HandleOf(file), &info))
      return std::nullopt;
    // Only the fields read below are replaced, so a link and a plain file share the rest of the
    // path.
    data.dwFileAttributes = info.dwFileAttributes;
    data.nFileSizeHigh = info.nFileSizeHigh;
    data.nFileSizeLow = info.nFileSizeLow;
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32. High 1
  // and low 5 give 4294967301.
  return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

File OpenForReading(const std::string& path, std::uint64_t& size) {
  const std::wstring name = SystemPath(path);
  // Others may go on reading, writing and even replacing the file meanwhile,
  // as they may on POSIX.
  File file(reinterpret_cast<File::Native>(::CreateFileW(
      name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
  if (file.get() == File::kNone) {
    // Read before any other call, which could overwrite the thread's last error.
    const DWORD err = ::GetLastError();
    // Opening a folder as a file is refused with "access denied" already.
    Fail(windows::WordsFor(err), path, err);
  }
  // A device ("NUL", "COM1") is no file to read.
  if (::GetFileType(HandleOf(file)) != FILE_TYPE_DISK)
    Fail("File access denied", path, ERROR_ACCESS_DENIED);
  LARGE_INTEGER bytes{};
  if (!::GetFileSizeEx(HandleOf(file), &bytes)) Fail("File access denied", path, ::GetLastError());
  // Set only once every check has passed; when this function throws, the caller's size is
  // unchanged. It is the size at this moment, since others may still write to the file.
  size = static_cast<std::uint64_t>(bytes.QuadPart);
  return file;
}

std::size_t ReadAt(const File& file, std::uint8_t* out, std::size_t size, std::uint64_t offset,
                   const std::string& path) {
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED at = At(offset + done);
    DWORD got = 0;
    // Cuts the request to what a DWORD can hold: 2.5 GiB takes at least three calls, of 1, 1 and
    // 0.5 GiB.
    const auto want = static_cast<DWORD>(std::min(size - done, kMostPerCall));
    if (!::ReadFile(HandleOf(file), out + done, want, &got, &at)) {
      const DWORD err = ::GetLastError();
      // With an offset given through OVERLAPPED, reading at or past the end can fail with this
      // code instead of succeeding with 0 bytes. Both end the loop, and the caller gets the
      // shorter count.
      if (err == ERROR_HANDLE_EOF) break;
      Fail("File access denied", path, err);
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

void WriteAt(const File& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset,
             const std::string& path) {
  std::size_t done = 0;
  while (done < size) {
    // Built anew each round, because the place to write moves on by the bytes already put.
    OVERLAPPED at = At(offset + done);
    DWORD put = 0;
    const auto want = static_cast<DWORD>(std::min(size - done, kMostPerCall));
    if (!::WriteFile(HandleOf(file), data + done, want, &put, &at)) {
      const DWORD err = ::GetLastError();
      Fail(err == ERROR_DISK_FULL || err == ERROR_HANDLE_DISK_FULL ? "Disk full"
                                                                   : "File access denied",
           path, err);
    }
    if (put == 0) Fail("Disk full", path, ERROR_DISK_FULL);  // nothing taken: no room left
    done += put;
  }
}

void ThrowDiskFull(const std::string& path) {
  // No system call has failed here, so the reason is given as a fixed code rather than taken from
  // GetLastError.
  Fail("Disk full", path, ERROR_DISK_FULL);
}

void RemoveFileIfThere(const std::string& path) {
  if (::DeleteFileW(SystemPath(path).c_str())) return;
  const DWORD err = ::GetLastError();
  // A missing folder counts like a missing file, since either way nothing is there to remove.
  if (err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND)
    Fail("File access denied", path, err);
}

}  // namespace kestrin::sys
