// The one place where the editor touches files. Every failure is an
// InOutError whose message starts with the run time's words ("File not
// found", "File access denied", "Read beyond end of file", "Disk full") and
// names the file, so the window can show it as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrin {

class InOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when path names an existing regular file (a folder does not count).
bool FileExists(const std::string& path);

// Size of an existing regular file, or nothing when there is none.
std::optional<std::uint64_t> FileSize(const std::string& path);

// Reads the whole file. Throws InOutError when it cannot be opened or read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// Reads at most maxBytes from the start of the file.
std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// Replaces the file's contents with data. The bytes go to a temporary file in
// the target's folder that is flushed and then renamed over the target, so a
// failure leaves the old file whole and no temporary file behind. The new file
// keeps the old one's permission bits; a symbolic link is written through and
// stays a link; a target that is not writable is refused.
void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> data);

// Builds the error text for path: "<words>: <path>" plus the system's reason.
std::string FileErrorText(const char* words, const std::string& path, int errnoValue = 0);

namespace testing {
// When set, WriteFileAtomic fails with "Disk full" after writing this many
// bytes of its temporary file. Tests use it to show that a write that fails
// halfway leaves the target intact.
extern std::optional<std::size_t> FailWriteAfter;
}  // namespace testing

}  // namespace kestrin
