// An exclusive lock on a file that the system lets go of when the program
// ends, however it ends (a crash, SIGKILL or TerminateProcess included): how one running editor
// tells the others that its files are in use.
#pragma once

#include <cstdint>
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
  // A descriptor, or a handle on Windows.
  using Native = std::intptr_t;
  FileLock(Native file, std::string path) : file_(file), path_(std::move(path)) {}

  Native file_ = -1;
  std::string path_;
};

}  // namespace kestrin
