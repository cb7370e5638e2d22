// The kernel's copies on Linux for PatchFileAtomic: a reflink, where the
// file system shares blocks, else copy_file_range.
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"
#include "platform/posix/Posix.h"

namespace kestrin::sys {

namespace {

using testing::PatchCopy;

constexpr std::size_t kMostPerCopyCall = std::size_t{1} << 30;

// errno values that mean "this way of copying does not work here", not that
// the copy failed.
bool CannotCopyThisWay(int err) {
  return err == ENOSYS || err == EXDEV || err == EINVAL || err == EOPNOTSUPP || err == ENOTSUP;
}

}  // namespace

std::optional<PatchCopy> CopyBySystem(const File& from, const File& to, std::uint64_t size,
                                      const std::string& path, std::uint64_t& done) {
  const int in = static_cast<int>(from.get()), out = static_cast<int>(to.get());
  if (testing::FirstPatchCopy == PatchCopy::Clone && ::ioctl(out, FICLONE, in) == 0)
    return PatchCopy::Clone;
  if (testing::FirstPatchCopy == PatchCopy::ReadWrite) return std::nullopt;

  while (done < size) {
    loff_t inAt = static_cast<loff_t>(done), outAt = static_cast<loff_t>(done);
    const ssize_t n = ::copy_file_range(
        in, &inAt, out, &outAt,
        static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kMostPerCopyCall)), 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      if (CannotCopyThisWay(err)) return std::nullopt;  // the rest by reading and writing
      posix::Fail(posix::WordsForWriteError(err), path, err);
    }
    if (n == 0) throw InOutError(FileErrorText("Read beyond end of file", path));  // it shrank
    done += static_cast<std::uint64_t>(n);
  }
  return PatchCopy::CopyFileRange;
}

}  // namespace kestrin::sys
