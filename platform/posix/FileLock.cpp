#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/FileIo.h"
#include "platform/posix/Posix.h"

namespace kestrin {

std::optional<FileLock> FileLock::TryTake(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int err = errno;
      posix::Fail(posix::WordsForOpenError(err), path, err);
    }
    // flock locks belong to the open file, so that a second opening in the
    // same program is refused as another program's would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) return std::nullopt;
      posix::Fail("File access denied", path, err);
    }
    // The holder before may have removed the file between our opening and
    // our lock: then the lock is on a file no one else will find, and the
    // name is taken again.
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
      return FileLock(fd, path);
    ::close(fd);
  }
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::exchange(other.file_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (file_ >= 0) ::close(static_cast<int>(file_));
    file_ = std::exchange(other.file_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileLock::~FileLock() {
  if (file_ >= 0) ::close(static_cast<int>(file_));
}

void FileLock::RemoveFile() {
  if (file_ < 0) return;
  ::unlink(path_.c_str());
  ::close(static_cast<int>(file_));
  file_ = -1;
}

}  // namespace kestrin
