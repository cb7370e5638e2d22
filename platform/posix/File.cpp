// The file calls of SystemFile.h on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"
#include "platform/posix/Posix.h"

namespace kestrin {

namespace posix {

// An errno without a case of its own, EMFILE for example, falls to "File access denied". ENOTDIR
// counts as not found: an earlier part of the path is no folder, so nothing can lie below it. The
// disk-full cases matter where the open also makes the file.
const char* WordsForOpenError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return "File not found";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    default:
      return "File access denied";
  }
}

const char* WordsForWriteError(int err) {
  return err == ENOSPC || err == EDQUOT ? "Disk full" : "File access denied";
}

// Callers that pick the words with another call save errno first, since that call could change it.
void Fail(const char* words, const std::string& path, int err) {
  throw InOutError(FileErrorText(words, path, std::strerror(err)));
}

}  // namespace posix

namespace sys {

using posix::Fail;

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // The old descriptor is closed before the new one is taken; without the self-test, assigning a
    // File to itself would close the file it keeps.
    if (native_ >= 0) ::close(static_cast<int>(native_));
    native_ = other.Release();
  }
  return *this;
}

File::~File() {
  // The result of close is dropped here, so code that must know of a failed close calls Release()
  // and closes the descriptor itself, as Commit() does.
  if (native_ >= 0) ::close(static_cast<int>(native_));
}

namespace {
int Fd(const File& file) {
  return static_cast<int>(file.get());
}
}  // namespace

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a regular file gives that file's size. Each failure gives
  // nothing, not an error.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

File OpenForReading(const std::string& path, std::uint64_t& size) {
  File file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    const int err = errno;
    Fail(posix::WordsForOpenError(err), path, err);
  }
  struct stat st {};
  // Asked of the descriptor, not the path, so type and size belong to the opened file even if the
  // name is replaced meanwhile.
  if (::fstat(Fd(file), &st) != 0) Fail("File access denied", path, errno);
  // Opening a folder with O_RDONLY succeeds, so it is refused here; other kinds, such as devices,
  // get the same EISDIR reason.
  if (!S_ISREG(st.st_mode)) Fail("File access denied", path, EISDIR);
  size = static_cast<std::uint64_t>(st.st_size);
  return file;
}

std::size_t ReadAt(const File& file, std::uint8_t* out, std::size_t size, std::uint64_t offset,
                   const std::string& path) {
  std::size_t done = 0;
  while (done < size) {
    // pread may return less than asked: of 10 bytes, after 4 the next round asks for 6 at offset +
    // 4.
    const ssize_t n = ::pread(Fd(file), out + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("File access denied", path, errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void WriteAt(const File& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset,
             const std::string& path) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n =
        ::pwrite(Fd(file), data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      Fail(posix::WordsForWriteError(err), path, err);
    }
    done += static_cast<std::size_t>(n);
  }
}

void ThrowDiskFull(const std::string& path) {
  Fail("Disk full", path, ENOSPC);
}

void RemoveFileIfThere(const std::string& path) {
  // unlink removes a symbolic link itself, not the file it leads to.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("File access denied", path, errno);
}

}  // namespace sys

}  // namespace kestrin
