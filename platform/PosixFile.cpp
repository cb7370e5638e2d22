#include "platform/PosixFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/FileIo.h"
#include "platform/Interruption.h"

namespace kestrin::posix {

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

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

Fd OpenForReading(const std::string& path, struct stat* status) {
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
  if (status) *status = st;
  return fd;
}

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

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::int64_t offset,
              const std::string& path, std::size_t* counted) {
  const std::size_t before = counted ? *counted : 0;
  const bool inject =
      counted && testing::FailWriteAfter && *testing::FailWriteAfter < before + size;
  std::size_t limit = size;
  if (inject) limit = *testing::FailWriteAfter > before ? *testing::FailWriteAfter - before : 0;
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t n = offset < 0
                          ? ::write(fd, data + done, limit - done)
                          : ::pwrite(fd, data + done, limit - done,
                                     static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      throw InOutError(FileErrorText(WordsForWriteError(err), path, err));
    }
    done += static_cast<std::size_t>(n);
  }
  if (counted) *counted += done;
  if (inject) throw InOutError(FileErrorText("Disk full", path, ENOSPC));
}

namespace {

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

std::string FolderOf(const std::string& target) {
  std::filesystem::path p(target);
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Six letters or digits, as mkstemp would choose.
std::string RandomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<std::uint64_t> counter = 0;
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // No entropy yet (early boot): the clock and a counter, and a name that
    // is taken only means another try.
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    bits = static_cast<std::uint64_t>(now.tv_nsec) ^ static_cast<std::uint64_t>(now.tv_sec) << 30 ^
           static_cast<std::uint64_t>(::getpid()) << 40 ^ ++counter * 0x9E3779B97F4A7C15u;
  }
  std::string suffix(6, 'X');
  for (char& c : suffix) {
    c = kChars[bits % (sizeof kChars - 1)];
    bits /= sizeof kChars - 1;
  }
  return suffix;
}

// Gives the unnamed file fd the first free name prefix + six random
// characters, and returns that name. Through /proc, which any user may do;
// else straight from the descriptor, which needs a privilege.
std::string NameUnnamedFile(int fd, const std::string& prefix, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  int err = EEXIST;
  for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
    const std::string name = prefix + RandomSuffix();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return name;
    err = errno;
    if (err != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return name;
  }
  throw InOutError(FileErrorText(WordsForOpenError(err), path, err));
}

}  // namespace

Replacement::Replacement(const std::string& path, bool mustExist) : path_(path) {
  if (path.empty()) throw InOutError(FileErrorText("File not found", path, ENOENT));
  target_ = ResolveTarget(path);

  exists_ = ::stat(target_.c_str(), &old_) == 0;
  mode_ = 0666 & ~CurrentUmask();
  if (exists_) {
    if (S_ISDIR(old_.st_mode)) throw InOutError(FileErrorText("File access denied", path, EISDIR));
    // A file without any write bit is read-only, even to root, who passes
    // access() regardless.
    if (::access(target_.c_str(), W_OK) != 0 || (old_.st_mode & 0222) == 0)
      throw InOutError(FileErrorText("File access denied", path, EACCES));
    mode_ = old_.st_mode & 07777;
  } else if (mustExist) {
    throw InOutError(FileErrorText("File not found", path, ENOENT));
  }

  const std::string folder = FolderOf(target_);
  prefix_ = folder + "/." + std::filesystem::path(target_).filename().string() + ".";
  if (!OpenUnnamed(folder)) OpenNamed();
  testing::LastTempFileUnnamed = unnamed_;
}

bool Replacement::OpenUnnamed(const std::string& folder) {
  // Naming the file at the end goes through /proc/self/fd.
  if (::access("/proc/self/fd", X_OK) != 0) return false;
  int fd = -1;
  if (testing::UnnamedTempFileError)
    errno = *testing::UnnamedTempFileError;
  else
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Whatever the reason (a file system without such files, an old kernel, a
  // folder we may not write), the named way follows and reports a real
  // problem as it always has.
  if (fd < 0) return false;
  fd_ = Fd(fd);
  unnamed_ = true;
  return true;
}

void Replacement::OpenNamed() {
  std::string tmpl = prefix_ + "XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  InterruptionsHeldBack held;  // the new name is remembered before a signal can see it
  Fd fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    int err = errno;
    throw InOutError(FileErrorText(WordsForOpenError(err), path_, err));
  }
  temp_ = name.data();
  slot_ = RememberTemporaryName(temp_.c_str());
  fd_ = Fd(fd.release());
}

Replacement::~Replacement() {
  if (renamed_ || temp_.empty()) return;
  InterruptionsHeldBack held;
  ::unlink(temp_.c_str());
  ForgetTemporaryName(slot_);
}

void Replacement::Commit() {
  if (::fchmod(fd_.get(), mode_) != 0) {
    int err = errno;
    throw InOutError(FileErrorText("File access denied", path_, err));
  }
  if (exists_) {
    // Keep the owner where we may; an ordinary user cannot, and need not.
    [[maybe_unused]] int ignored = ::fchown(fd_.get(), old_.st_uid, old_.st_gid);
  }
  if (::fsync(fd_.get()) != 0) {
    int err = errno;
    throw InOutError(FileErrorText(WordsForWriteError(err), path_, err));
  }
  {
    // From naming to renaming a signal waits: the target is then new and
    // nothing is left behind.
    InterruptionsHeldBack held;
    if (unnamed_) {
      temp_ = NameUnnamedFile(fd_.get(), prefix_, path_);
      slot_ = RememberTemporaryName(temp_.c_str());  // for another thread's signal
    }
    if (::close(fd_.release()) != 0) {
      int err = errno;
      throw InOutError(FileErrorText("Disk full", path_, err));
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path_, err));
    }
    renamed_ = true;
    ForgetTemporaryName(slot_);
  }
  SyncFolderOf(target_, path_);
}

void SyncFolderOf(const std::string& target, const std::string& path) {
  const std::string folder = FolderOf(target);
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return;  // a folder we may write but not read: nothing more to do
  if (::fsync(fd.get()) != 0) {
    int err = errno;
    if (err == EINVAL || err == ENOTSUP || err == EROFS) return;  // cannot flush folders
    throw InOutError(FileErrorText(WordsForWriteError(err), path, err));
  }
}

}  // namespace kestrin::posix
