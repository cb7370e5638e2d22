// Preloaded into the program (LD_PRELOAD) to stand for a file system without
// unnamed temporary files: open with O_TMPFILE fails as it does there (the
// program asks for one through open), every other open is passed on. A
// refusal creates the file KESTRIN_REFUSED_LOG names, so that a test knows
// the stand-in was in place.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

using OpenFunction = int (*)(const char*, int, ...);

bool AsksForUnnamedFile(int flags) {
  return (flags & O_TMPFILE) == O_TMPFILE;  // O_TMPFILE holds O_DIRECTORY's bit too
}

int OpenUnlessUnnamed(const char* name, const char* path, int flags, mode_t mode) {
  if (AsksForUnnamedFile(flags)) {
    if (const char* log = std::getenv("KESTRIN_REFUSED_LOG"))
      if (const int fd = ::creat(log, 0600); fd >= 0) ::close(fd);
    errno = EOPNOTSUPP;
    return -1;
  }
  return reinterpret_cast<OpenFunction>(::dlsym(RTLD_NEXT, name))(path, flags, mode);
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || AsksForUnnamedFile(flags) ? va_arg(args, mode_t) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenUnlessUnnamed("open", path, flags, mode);
}

// The same function under the name that 64-bit file offsets choose.
extern "C" int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenUnlessUnnamed("open64", path, flags, mode);
}
