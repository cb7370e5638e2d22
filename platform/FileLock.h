// An exclusive lock on a file that the system lets go of when the program
// ends, however it ends (a crash or SIGKILL included): how one running editor
// tells the others that its files are in use.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kestrin {

class FileLock {
 public:
  // Takes the lock on the file at path, made if there is none, without
  // waiting; nothing when another holder has it, in this program or another.
  // A file that cannot be made or opened throws InOutError.
  static std::optional<FileLock> TryTake(const std::string& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();  // lets go of the lock; the file stays

  // Removes the file while the lock is still held, then lets go of it: a
  // holder that opened the file before sees that it is gone.
  void RemoveFile();

  const std::string& Path() const { return path_; }

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  std::string path_;
};

}  // namespace kestrin
