#include "platform/FilePatch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"

namespace kestrin {

namespace testing {
PatchCopy FirstPatchCopy = PatchCopy::Clone;
PatchCopy LastPatchCopy = PatchCopy::Clone;
}  // namespace testing

namespace {

using testing::PatchCopy;

constexpr std::size_t kCopyChunk = 1 << 20;

// Copies the size bytes of from into the empty file to; returns the way used.
PatchCopy CopyContents(const sys::File& from, const sys::File& to, std::uint64_t size,
                       const std::string& path) {
  std::uint64_t done = 0;
  if (auto way = sys::CopyBySystem(from, to, size, path, done)) return *way;

  // The rest by reading and writing. The copy is not counted by
  // testing::FailWriteAfter, whatever the way.
  std::vector<std::uint8_t> chunk(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kCopyChunk)));
  while (done < size) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, chunk.size()));
    const std::size_t got = sys::ReadAt(from, chunk.data(), want, done, path);
    if (got == 0) throw InOutError(FileErrorText("Read beyond end of file", path));  // it shrank
    sys::WriteAt(to, chunk.data(), got, done, path);
    done += got;
  }
  return PatchCopy::ReadWrite;
}

}  // namespace

void PatchFileAtomic(const std::string& path, std::span<const FilePatch> patches) {
  std::uint64_t size = 0;
  std::optional<sys::File> source(sys::OpenForReading(path, size));
  for (const FilePatch& patch : patches)
    if (patch.Offset > size || patch.Bytes.size() > size - patch.Offset)
      throw InOutError(FileErrorText("Read beyond end of file", path));

  sys::Replacement replacement(path, true);
  testing::LastPatchCopy = CopyContents(*source, replacement.file(), size, path);
  // Closed before the rename: Windows does not replace a file that is open.
  source.reset();
  std::size_t written = 0;
  for (const FilePatch& patch : patches)
    sys::WriteCounted(replacement.file(), patch.Bytes.data(), patch.Bytes.size(), patch.Offset,
                      path, written);
  replacement.Commit();
}

}  // namespace kestrin
