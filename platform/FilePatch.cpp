#include "platform/FilePatch.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/FileIo.h"
#include "platform/PosixFile.h"

namespace kestrin {

namespace testing {
PatchCopy FirstPatchCopy = PatchCopy::Clone;
PatchCopy LastPatchCopy = PatchCopy::Clone;
}  // namespace testing

namespace {

using testing::PatchCopy;

constexpr std::size_t kCopyChunk = 1 << 20;
constexpr std::size_t kMostPerCopyCall = std::size_t{1} << 30;

// errno values that mean "this way of copying does not work here", not that
// the copy failed.
bool CannotCopyThisWay(int err) {
  return err == ENOSYS || err == EXDEV || err == EINVAL || err == EOPNOTSUPP || err == ENOTSUP;
}

[[noreturn]] void FailCopy(int err, const std::string& path) {
  throw InOutError(FileErrorText(posix::WordsForWriteError(err), path, err));
}

[[noreturn]] void FileShrank(const std::string& path) {
  throw InOutError(FileErrorText("Read beyond end of file", path));
}

// Copies the size bytes of from into the empty file to; returns the way used.
PatchCopy CopyContents(int from, int to, std::uint64_t size, const std::string& path) {
  if (testing::FirstPatchCopy == PatchCopy::Clone && ::ioctl(to, FICLONE, from) == 0)
    return PatchCopy::Clone;

  std::uint64_t done = 0;
  if (testing::FirstPatchCopy != PatchCopy::ReadWrite) {
    bool works = true;
    while (done < size && works) {
      loff_t in = static_cast<loff_t>(done), out = static_cast<loff_t>(done);
      const ssize_t n = ::copy_file_range(
          from, &in, to, &out,
          static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kMostPerCopyCall)), 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (!CannotCopyThisWay(errno)) FailCopy(errno, path);
        works = false;  // the rest by reading and writing
      } else if (n == 0) {
        FileShrank(path);
      } else {
        done += static_cast<std::uint64_t>(n);
      }
    }
    if (works) return PatchCopy::CopyFileRange;
  }

  std::vector<std::uint8_t> chunk(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kCopyChunk)));
  while (done < size) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(size - done, chunk.size()));
    const ssize_t n = ::pread(from, chunk.data(), want, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path, err));
    }
    if (n == 0) FileShrank(path);
    const auto got = static_cast<std::size_t>(n);
    // The copy is not counted by testing::FailWriteAfter, whatever the way.
    posix::WriteAll(to, chunk.data(), got, static_cast<std::int64_t>(done), path, nullptr);
    done += got;
  }
  return PatchCopy::ReadWrite;
}

}  // namespace

void PatchFileAtomic(const std::string& path, std::span<const FilePatch> patches) {
  struct stat st {};
  posix::Fd source = posix::OpenForReading(path, &st);
  const auto size = static_cast<std::uint64_t>(st.st_size);
  for (const FilePatch& patch : patches)
    if (patch.Offset > size || patch.Bytes.size() > size - patch.Offset)
      throw InOutError(FileErrorText("Read beyond end of file", path));

  posix::Replacement replacement(path, true);
  testing::LastPatchCopy = CopyContents(source.get(), replacement.fd(), size, path);
  std::size_t written = 0;
  for (const FilePatch& patch : patches)
    posix::WriteAll(replacement.fd(), patch.Bytes.data(), patch.Bytes.size(),
                    static_cast<std::int64_t>(patch.Offset), path, &written);
  replacement.Commit();
}

}  // namespace kestrin
