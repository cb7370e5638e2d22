#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kestrin {

namespace testing {
std::optional<std::size_t> FailWriteAfter;
}

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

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

// Opens path for reading and checks that it is a regular file.
Fd OpenForReading(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    int err = errno;
    throw InOutError(FileErrorText(WordsForOpenError(err), path, err));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    int err = errno;
    throw InOutError(FileErrorText("File access denied", path, err));
  }
  if (!S_ISREG(st.st_mode)) throw InOutError(FileErrorText("File access denied", path, EISDIR));
  return fd;
}

// Reads up to size bytes; returns how many were read before the end of file.
std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t size, const std::string& path) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, out + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path, err));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// The file a write lands in: the target itself, or the file a symbolic link
// (or a chain of them) points to.
std::string ResolveTarget(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p.string();
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
  std::size_t limit = size;
  bool inject = testing::FailWriteAfter && *testing::FailWriteAfter < size;
  if (inject) limit = *testing::FailWriteAfter;
  std::size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, data + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      throw InOutError(FileErrorText(
          err == ENOSPC || err == EDQUOT ? "Disk full" : "File access denied", path, err));
    }
    done += static_cast<std::size_t>(n);
  }
  if (inject) throw InOutError(FileErrorText("Disk full", path, ENOSPC));
}

}  // namespace

std::string FileErrorText(const char* words, const std::string& path, int errnoValue) {
  std::string text = std::string(words) + ": " + path;
  if (errnoValue != 0) text += " (" + std::string(std::strerror(errnoValue)) + ")";
  return text;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  Fd fd = OpenForReading(path);
  struct stat st {};
  ::fstat(fd.get(), &st);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = ReadUpTo(fd.get(), bytes.data(), bytes.size(), path);
  if (got != bytes.size()) throw InOutError(FileErrorText("Read beyond end of file", path));
  return bytes;
}

std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes) {
  Fd fd = OpenForReading(path);
  std::vector<std::uint8_t> bytes(maxBytes);
  bytes.resize(ReadUpTo(fd.get(), bytes.data(), maxBytes, path));
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> data) {
  if (path.empty()) throw InOutError(FileErrorText("File not found", path, ENOENT));
  const std::string target = ResolveTarget(path);

  struct stat old {};
  bool exists = ::stat(target.c_str(), &old) == 0;
  mode_t mode = 0666 & ~[] {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }();
  if (exists) {
    if (S_ISDIR(old.st_mode)) throw InOutError(FileErrorText("File access denied", path, EISDIR));
    // A file without any write bit is read-only, even to root, who passes
    // access() regardless.
    if (::access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)
      throw InOutError(FileErrorText("File access denied", path, EACCES));
    mode = old.st_mode & 07777;
  }

  std::filesystem::path targetPath(target);
  std::string dir = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
  std::string tmpl = dir + "/." + targetPath.filename().string() + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  Fd fd(::mkstemp(name.data()));
  if (fd.get() < 0) {
    int err = errno;
    throw InOutError(FileErrorText(WordsForOpenError(err), path, err));
  }
  const std::string tmp(name.data());
  try {
    WriteAll(fd.get(), data.data(), data.size(), path);
    if (::fchmod(fd.get(), mode) != 0) {
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path, err));
    }
    if (exists) {
      // Keep the owner where we may; an ordinary user cannot, and need not.
      [[maybe_unused]] int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    if (::fsync(fd.get()) != 0) {
      int err = errno;
      throw InOutError(
          FileErrorText(err == ENOSPC ? "Disk full" : "File access denied", path, err));
    }
    if (::close(fd.release()) != 0) {
      int err = errno;
      throw InOutError(FileErrorText("Disk full", path, err));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path, err));
    }
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
}

}  // namespace kestrin
