// What each system gives the file functions of platform/: an open file, the
// few calls on it, and replacing a file through a temporary one beside it.
// posix/ and windows/ each implement it; CMake builds one of them. Paths are
// UTF-8; failures are InOutError with the run time's words and the system's
// reason. Not for use outside platform/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/FilePatch.h"

namespace kestrin::sys {

// An open file that closes itself: a descriptor, or a handle.
class File {
 public:
  using Native = std::intptr_t;
  static constexpr Native kNone = -1;  // also INVALID_HANDLE_VALUE

  File() = default;
  explicit File(Native native) : native_(native) {}
  File(File&& other) noexcept : native_(other.Release()) {}
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  Native get() const { return native_; }
  Native Release() {
    const Native native = native_;
    native_ = kNone;
    return native;
  }

 private:
  Native native_ = kNone;
};

// The size of the regular file at path (a folder does not count), or nothing.
std::optional<std::uint64_t> RegularFileSize(const std::string& path);

// Opens an existing regular file for reading; its size goes to size.
File OpenForReading(const std::string& path, std::uint64_t& size);

// Reads up to size bytes from offset on; fewer only at the end of the file.
std::size_t ReadAt(const File& file, std::uint8_t* out, std::size_t size, std::uint64_t offset,
                   const std::string& path);

// Writes all size bytes at offset.
void WriteAt(const File& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset,
             const std::string& path);

// "Disk full" for path, with the system's reason.
[[noreturn]] void ThrowDiskFull(const std::string& path);

// Removes the file at path; one that is not there is no error.
void RemoveFileIfThere(const std::string& path);

// Replaces the file at path by a new one written into a temporary file in the
// same folder. The constructor checks the target (a symbolic link is followed:
// the link stays and the file it names is replaced) and makes the temporary
// file. Commit() gives it the old file's permissions, flushes it, puts it in
// the target's place and flushes the folder. An interruption removes the
// temporary file (see Interruption.h), and waits while it is renamed, so the
// target is then old or new and nothing is left behind. Until Commit() has
// renamed it, the destructor removes the temporary file. A target that may
// not be written is refused with "File access denied"; with mustExist, a
// missing one with "File not found".
class Replacement {
 public:
  Replacement(const std::string& path, bool mustExist);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  // The temporary file, open for reading and writing.
  const File& file() const;
  void Commit();

  struct State;  // the system's own

 private:
  std::unique_ptr<State> state_;
};

// Copies the first size bytes of from into the empty file to by a way of the
// system's own (testing::FirstPatchCopy and after), and returns the way; or
// returns nothing, with done the bytes copied so far, for the caller to read
// and write the rest.
std::optional<testing::PatchCopy> CopyBySystem(const File& from, const File& to, std::uint64_t size,
                                               const std::string& path, std::uint64_t& done);

// Shared by both systems (FileIo.cpp): WriteAt, counted on for
// testing::FailWriteAfter. counted holds the bytes written so far.
void WriteCounted(const File& file, const std::uint8_t* data, std::size_t size,
                  std::uint64_t offset, const std::string& path, std::size_t& counted);

}  // namespace kestrin::sys
