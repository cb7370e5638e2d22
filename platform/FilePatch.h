// Replacing a few byte ranges of a large file (a ROM image of many
// megabytes) without reading or writing the rest of it ourselves.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kestrin {

// Bytes to put at Offset.
struct FilePatch {
  std::uint64_t Offset = 0;
  std::span<const std::uint8_t> Bytes;
};

// Replaces the file at path with a copy of itself in which each patch's bytes
// stand at its offset (later patches win where they overlap). The copy is
// made in the same folder by the kernel on Linux: a reflink (FICLONE) where
// the file system shares blocks, else copy_file_range; else (and on Windows)
// by a read and write loop.
// Only the patch bytes are then written into it; it is flushed, renamed over
// the file, and the folder is flushed. The guarantees of WriteFileAtomic
// hold: the permissions are kept, a symbolic link is written through and stays
// a link, a failure leaves the file whole and no temporary file behind.
//
// Errors (InOutError naming the file): "File not found" when there is no
// file; "File access denied" when it is not writable; "Read beyond end of
// file" when a patch does not lie wholly inside the file, before anything is
// written; "Disk full" when the copy or the patch does not fit.
void PatchFileAtomic(const std::string& path, std::span<const FilePatch> patches);

namespace testing {
// How PatchFileAtomic may copy the file. Tests and benchmarks force the
// slower ways, which the file system they run on might never reach.
enum class PatchCopy { Clone, CopyFileRange, ReadWrite };
// The fastest way tried first; the ways after it remain as fallbacks.
extern PatchCopy FirstPatchCopy;
// The way the last PatchFileAtomic made its copy.
extern PatchCopy LastPatchCopy;
}  // namespace testing

}  // namespace kestrin
