// The file functions that are the same on every system, over SystemFile.h.
#include "platform/FileIo.h"

#include <algorithm>

#include "platform/SystemFile.h"

namespace kestrin {

namespace testing {
// Empty means no limit; WriteCounted looks at it on every call.
std::optional<std::size_t> FailWriteAfter;
}  // namespace testing

std::string FileErrorText(const char* words, const std::string& path, const std::string& reason) {
  std::string text = std::string(words) + ": " + path;
  // With no reason the text ends at the path, as in "Disk full: a.gba", without empty brackets.
  if (!reason.empty()) text += " (" + reason + ")";
  return text;
}

bool FileExists(const std::string& path) {
  return sys::RegularFileSize(path).has_value();
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  return sys::RegularFileSize(path);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::uint64_t size = 0;
  const sys::File file = sys::OpenForReading(path, size);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // The size was taken at opening, so a shorter read means the file has shrunk since.
  if (sys::ReadAt(file, bytes.data(), bytes.size(), 0, path) != bytes.size())
    throw InOutError(FileErrorText("Read beyond end of file", path));
  return bytes;
}

std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes) {
  std::uint64_t size = 0;
  const sys::File file = sys::OpenForReading(path, size);
  // Never more than the file holds: a caller may ask for a generous prefix.
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, size)));
  // Cut to what was really read: a file that shrank after opening gives a shorter result here, not
  // an error.
  bytes.resize(sys::ReadAt(file, bytes.data(), bytes.size(), 0, path));
  return bytes;
}

std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::uint64_t offset,
                                        std::size_t size) {
  std::uint64_t fileSize = 0;
  const sys::File file = sys::OpenForReading(path, fileSize);
  // Subtracting instead of adding offset and size keeps huge values from wrapping round. In a
  // 10-byte file, offset 8 with size 3 fails (3 > 2), while offset 10 with size 0 gives an empty
  // result.
  if (offset > fileSize || size > fileSize - offset)
    throw InOutError(FileErrorText("Read beyond end of file", path));
  std::vector<std::uint8_t> bytes(size);
  if (sys::ReadAt(file, bytes.data(), size, offset, path) != size)
    throw InOutError(FileErrorText("Read beyond end of file", path));
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> data) {
  sys::Replacement replacement(path, false);
  std::size_t written = 0;
  sys::WriteCounted(replacement.file(), data.data(), data.size(), 0, path, written);
  // Reached only when the whole write succeeded; an exception above skips it, so the target is not
  // replaced.
  replacement.Commit();
}

namespace sys {

// The caller keeps counted across calls, so several patches share one limit.
void WriteCounted(const File& file, const std::uint8_t* data, std::size_t size,
                  std::uint64_t offset, const std::string& path, std::size_t& counted) {
  const std::optional<std::size_t> limit = testing::FailWriteAfter;
  // With a limit of 10, 8 bytes counted and 5 to write, 2 are written before the failure; a total
  // of exactly 10 passes.
  if (limit && *limit < counted + size) {
    // Compared first because the unsigned difference would wrap if counted were already past the
    // limit.
    const std::size_t allowed = *limit > counted ? *limit - counted : 0;
    WriteAt(file, data, allowed, offset, path);
    counted += allowed;
    ThrowDiskFull(path);
  }
  WriteAt(file, data, size, offset, path);
  counted += size;
}

}  // namespace sys

}  // namespace kestrin
