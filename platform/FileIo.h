// The one place where the editor touches files. Every failure is an
// InOutError whose message starts with the run time's words ("File not
// found", "File access denied", "Read beyond end of file", "Disk full") and
// names the file, so the window can show it as it is.
#pragma once

#include <atomic>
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

// Reads the size bytes from offset on (pread), without reading the rest of
// the file. A range that does not lie wholly inside the file raises
// "Read beyond end of file: <path>", before anything is allocated.
std::vector<std::uint8_t> ReadFileRange(const std::string& path, std::uint64_t offset,
                                        std::size_t size);

// Replaces the file's contents with data. The bytes go to a temporary file in
// the target's folder that is flushed and then renamed over the target, and
// the folder is flushed after the rename, so that the new file survives a
// power cut; a failure leaves the old file whole and no temporary file
// behind. Where the file system allows (Linux's O_TMPFILE) the temporary file
// has no name until it is complete, so that even a killed program leaves
// none. Elsewhere it is a hidden file beside the target; on Windows one that a
// killed program left (".<name>.kestrin-XXXXXX.tmp", open in no process and
// older than ten seconds) is removed by the next atomic write into that folder. See Interruption.h
// for what ends a program from outside. The new file keeps the old one's permissions (mode bits; on
// Windows its hidden and system attributes); a symbolic link is written through and stays a link; a
// target that is not writable (read-only) is refused with "File access denied". Should flushing the
// folder itself fail (an I/O error), that is reported too, though the new contents are in place.
void WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> data);

// Builds the error text for path: "<words>: <path>", then the system's reason
// in brackets when one is given.
std::string FileErrorText(const char* words, const std::string& path,
                          const std::string& reason = {});

namespace testing {
// When set, WriteFileAtomic and PatchFileAtomic fail with "Disk full" after
// writing this many bytes into their temporary file (PatchFileAtomic counts
// the patch bytes it writes over its copy). Tests use it to show that a
// write that fails halfway leaves the target intact.
extern std::optional<std::size_t> FailWriteAfter;
#ifndef _WIN32
// When set, opening a temporary file without a name (O_TMPFILE) fails with
// this errno, as on a file system that has no such files: the writes then
// use a named temporary file throughout.
extern std::optional<int> UnnamedTempFileError;
// Whether the last atomic write's temporary file began without a name.
extern std::atomic<bool> LastTempFileUnnamed;
#endif
}  // namespace testing

}  // namespace kestrin
