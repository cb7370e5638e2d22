#include "platform/FileIo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/PosixFile.h"

namespace kestrin {

namespace testing {
std::optional<std::size_t> FailWriteAfter;
std::optional<int> UnnamedTempFileError;
std::atomic<bool> LastTempFileUnnamed = false;
}  // namespace testing

using posix::Fd;
using posix::OpenForReading;
using posix::ReadUpTo;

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
  struct stat st {};
  Fd fd = OpenForReading(path, &st);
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

std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::uint64_t offset,
                                        std::size_t size) {
  struct stat st {};
  Fd fd = OpenForReading(path, &st);
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  if (offset > fileSize || size > fileSize - offset)
    throw InOutError(FileErrorText("Read beyond end of file", path));
  std::vector<std::uint8_t> bytes(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n =
        ::pread(fd.get(), bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      throw InOutError(FileErrorText("File access denied", path, err));
    }
    if (n == 0) throw InOutError(FileErrorText("Read beyond end of file", path));
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> data) {
  posix::Replacement replacement(path, false);
  std::size_t written = 0;
  posix::WriteAll(replacement.fd(), data.data(), data.size(), -1, path, &written);
  replacement.Commit();
}

}  // namespace kestrin
