/*
 * Builds a patch from the difference between the font tables in an image file and the same tables
 * with new fonts encoded over them. The image's size is checked first, then the old tables are
 * read and a changed copy is made; the two together form the single range handed to the patch
 * writers. Only BPS needs a further pass over the file, for its checksums.
 */
#include "rom/FontPatch.h"

#include <algorithm>
#include <span>

#include "platform/Crc32.h"
#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "rom/Patch.h"
#include "rom/RomFonts.h"

namespace kestrin {

namespace {

struct ImageCrcs {
  std::uint32_t source = 0;
  std::uint32_t target = 0;
};

// Both CRC-32s in one pass over the image: the target is the image's own
// bytes around the new tables.
ImageCrcs CrcsAroundTables(const std::string& romPath, std::uint64_t size,
                           std::span<const std::uint8_t> oldTables,
                           std::span<const std::uint8_t> newTables) {
  ImageCrcs crcs;
  constexpr std::size_t kChunk = 1 << 20;
  for (std::uint64_t at = 0; at < size;) {
    // Reached exactly, never stepped over, because the chunks before it are cut off at
    // kRomFontBase.
    if (at == kRomFontBase) {
      crcs.source = Crc32(oldTables, crcs.source);
      crcs.target = Crc32(newTables, crcs.target);
      at += kRomFontTablesBytes;
      continue;
    }
    const std::uint64_t end = at < kRomFontBase ? kRomFontBase : size;
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, end - at));
    const std::vector<std::uint8_t> chunk = ReadFileRange(romPath, at, n);
    // Passing the previous value continues the checksum, so the pieces must come in file order.
    crcs.source = Crc32(chunk, crcs.source);
    crcs.target = Crc32(chunk, crcs.target);
    at += n;
  }
  return crcs;
}

}  // namespace

std::optional<PatchFormat> PatchFormatOf(const std::string& path) {
  if (EndsWithIgnoringCase(path, ".ips")) return PatchFormat::Ips;
  if (EndsWithIgnoringCase(path, ".bps")) return PatchFormat::Bps;
  return std::nullopt;
}

std::vector<std::uint8_t> MakeFontPatch(const std::string& romPath, const FontSet& fonts,
                                        PatchFormat format) {
  RequireRomImageSize(romPath);
  // The image differs from the patched one only in its font tables: those
  // are all that is held of it.
  const std::vector<std::uint8_t> old = ReadFileRange(romPath, kRomFontBase, kRomFontTablesBytes);
  // Encoding over a copy means a byte the encoder leaves alone compares equal and stays out of the
  // patch.
  std::vector<std::uint8_t> tables = old;
  EncodeRomFonts(fonts,
                 std::span<std::uint8_t, kRomFontTablesBytes>(tables.data(), kRomFontTablesBytes));
  // The range only views old and tables, so both must outlive the patch call.
  const ChangedRange range{kRomFontBase, old, tables};
  if (format == PatchFormat::Ips) return MakeIpsPatch(std::span(&range, 1));
  // An unknown size counts as 0: the checksum loop then does nothing, and MakeBpsPatch throws
  // PatchError because the range ends past the source.
  const std::uint64_t size = FileSize(romPath).value_or(0);
  const ImageCrcs crcs = CrcsAroundTables(romPath, size, old, tables);
  return MakeBpsPatch(size, crcs.source, crcs.target, std::span(&range, 1));
}

}  // namespace kestrin
