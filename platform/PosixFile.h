// The POSIX pieces that the file functions of platform/ share: a descriptor
// that closes itself, opening a regular file for reading, the run time's
// words for an errno, and replacing a file through a temporary one beside it.
// Not for use outside platform/.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrin::posix {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept;
  ~Fd();
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// "File not found", "Disk full" or "File access denied" for a failed open.
const char* WordsForOpenError(int err);
// "Disk full" or "File access denied" for a failed write or flush.
const char* WordsForWriteError(int err);

// Opens path for reading and checks that it is a regular file; its status
// goes to *status when given.
Fd OpenForReading(const std::string& path, struct stat* status = nullptr);

// Reads up to size bytes from the current position; returns how many were
// read before the end of the file.
std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t size, const std::string& path);

// Writes all size bytes at offset (pwrite), or at the current position when
// offset is negative. When counted is given, it holds the bytes the file has
// been given so far and is counted on, and testing::FailWriteAfter makes the
// write fail with "Disk full" once that count would pass it.
void WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::int64_t offset,
              const std::string& path, std::size_t* counted);

// Replaces the file at path by a new one written into a temporary file in the
// same folder. The constructor checks the target (following symbolic links:
// the link stays and the file it names is replaced) and makes the temporary
// file, without a name (O_TMPFILE) where the file system allows, so that a
// program killed while writing leaves nothing behind; else with a hidden
// name beside the target. Commit() gives it the old file's mode and owner,
// flushes it, names it if it has no name yet, renames it over the target and
// flushes the folder. While the temporary file has a name, an interruption
// removes it (see Interruption.h); from naming to renaming, interruptions
// wait, so the few microseconds in which the name exists never leave it
// behind. Until Commit() has renamed it, the destructor removes the
// temporary file, so a failure leaves the target untouched and nothing
// behind. A target without write permission is refused with "File access
// denied"; with mustExist, a missing one with "File not found".
class Replacement {
 public:
  Replacement(const std::string& path, bool mustExist);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  // The temporary file, open for reading and writing.
  int fd() const { return fd_.get(); }
  void Commit();

 private:
  bool OpenUnnamed(const std::string& folder);
  void OpenNamed();

  std::string path_;    // as the caller named it, for messages
  std::string target_;  // the file a symbolic link leads to
  std::string prefix_;  // the temporary name without its random end
  std::string temp_;    // the temporary name, once there is one
  int slot_ = -1;       // where temp_ is remembered for an interruption
  bool exists_ = false;
  struct stat old_ {};
  mode_t mode_ = 0;
  Fd fd_{-1};
  bool unnamed_ = false;
  bool renamed_ = false;
};

// Flushes the folder that holds target, so that a rename in it survives a
// power cut. A folder that cannot be opened for reading, or a file system
// that cannot flush folders, is left as it is; any other failure raises
// InOutError naming path.
void SyncFolderOf(const std::string& target, const std::string& path);

}  // namespace kestrin::posix
