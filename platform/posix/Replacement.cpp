// Replacing a file on POSIX: an unnamed temporary file (O_TMPFILE) where the
// file system allows, named only at the end, else a hidden named one.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"
#include "platform/posix/Interruption.h"
#include "platform/posix/Posix.h"

namespace kestrin {

namespace testing {
std::optional<int> UnnamedTempFileError;
std::atomic<bool> LastTempFileUnnamed = false;
}  // namespace testing

namespace sys {

using posix::Fail;
using posix::InterruptionsHeldBack;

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
  Fail(posix::WordsForOpenError(err), path, err);
}

// Flushes the folder that holds target, so that a rename in it survives a
// power cut. A folder that cannot be opened for reading, or a file system
// that cannot flush folders, is left as it is; any other failure raises
// InOutError naming path.
void SyncFolderOf(const std::string& target, const std::string& path) {
  const File folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return;  // a folder we may write but not read: nothing more to do
  if (::fsync(static_cast<int>(folder.get())) != 0) {
    const int err = errno;
    if (err == EINVAL || err == ENOTSUP || err == EROFS) return;  // cannot flush folders
    Fail(posix::WordsForWriteError(err), path, err);
  }
}

}  // namespace

struct Replacement::State {
  std::string path;    // as the caller named it, for messages
  std::string target;  // the file a symbolic link leads to
  std::string prefix;  // the temporary name without its random end
  std::string temp;    // the temporary name, once there is one
  int slot = -1;       // where temp is remembered for an interruption
  bool exists = false;
  struct stat old {};
  mode_t mode = 0;
  File file;
  bool unnamed = false;
  bool renamed = false;

  int fd() const { return static_cast<int>(file.get()); }
  bool OpenUnnamed(const std::string& folder);
  void OpenNamed();
};

Replacement::Replacement(const std::string& path, bool mustExist)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.path = path;
  if (path.empty()) Fail("File not found", path, ENOENT);
  s.target = ResolveTarget(path);

  s.exists = ::stat(s.target.c_str(), &s.old) == 0;
  s.mode = 0666 & ~CurrentUmask();
  if (s.exists) {
    if (S_ISDIR(s.old.st_mode)) Fail("File access denied", path, EISDIR);
    // A file without any write bit is read-only, even to root, who passes
    // access() regardless.
    if (::access(s.target.c_str(), W_OK) != 0 || (s.old.st_mode & 0222) == 0)
      Fail("File access denied", path, EACCES);
    s.mode = s.old.st_mode & 07777;
  } else if (mustExist) {
    Fail("File not found", path, ENOENT);
  }

  const std::string folder = FolderOf(s.target);
  s.prefix = folder + "/." + std::filesystem::path(s.target).filename().string() + ".";
  if (!s.OpenUnnamed(folder)) s.OpenNamed();
  testing::LastTempFileUnnamed = s.unnamed;
}

bool Replacement::State::OpenUnnamed(const std::string& folder) {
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
  file = File(fd);
  unnamed = true;
  return true;
}

void Replacement::State::OpenNamed() {
  std::string tmpl = prefix + "XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  InterruptionsHeldBack held;  // the new name is remembered before a signal can see it
  File made(::mkostemp(name.data(), O_CLOEXEC));
  if (made.get() < 0) {
    const int err = errno;
    Fail(posix::WordsForOpenError(err), path, err);
  }
  temp = name.data();
  slot = posix::RememberTemporaryName(temp.c_str());
  file = std::move(made);
}

Replacement::~Replacement() {
  State& s = *state_;
  if (s.renamed || s.temp.empty()) return;
  InterruptionsHeldBack held;
  ::unlink(s.temp.c_str());
  posix::ForgetTemporaryName(s.slot);
}

const File& Replacement::file() const {
  return state_->file;
}

void Replacement::Commit() {
  State& s = *state_;
  if (::fchmod(s.fd(), s.mode) != 0) Fail("File access denied", s.path, errno);
  if (s.exists) {
    // Keep the owner where we may; an ordinary user cannot, and need not.
    [[maybe_unused]] int ignored = ::fchown(s.fd(), s.old.st_uid, s.old.st_gid);
  }
  if (::fsync(s.fd()) != 0) {
    const int err = errno;
    Fail(posix::WordsForWriteError(err), s.path, err);
  }
  {
    // From naming to renaming a signal waits: the target is then new and
    // nothing is left behind.
    InterruptionsHeldBack held;
    if (s.unnamed) {
      s.temp = NameUnnamedFile(s.fd(), s.prefix, s.path);
      s.slot = posix::RememberTemporaryName(s.temp.c_str());  // for another thread's signal
    }
    if (::close(static_cast<int>(s.file.Release())) != 0) Fail("Disk full", s.path, errno);
    if (::rename(s.temp.c_str(), s.target.c_str()) != 0) Fail("File access denied", s.path, errno);
    s.renamed = true;
    posix::ForgetTemporaryName(s.slot);
  }
  SyncFolderOf(s.target, s.path);
}

}  // namespace sys

}  // namespace kestrin
