// IPS and BPS patches of a ROM image, made from the ranges an edit changed:
// pure functions, bytes in, bytes out. The image differs from its patched
// form only inside those ranges (the font tables), so the caller passes just
// them, never the whole image.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace kestrin {

// One stretch of the image before (Old) and after (New) the edit, starting at
// Offset. Old and New are the same length. Ranges may come in any order and
// may touch, but not overlap.
struct ChangedRange {
  std::uint64_t Offset = 0;
  std::span<const std::uint8_t> Old;
  std::span<const std::uint8_t> New;
};

// A patch that cannot be made from these ranges; the message says why.
class PatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// IPS record offsets are 3 bytes: no record can start at 16 MiB or beyond.
constexpr std::uint64_t kIpsOffsetLimit = 0x1000000;
// A record starting here would read as the "EOF" marker.
constexpr std::uint64_t kIpsEofOffset = 0x454F46;
constexpr std::size_t kIpsMostRecordBytes = 0xFFFF;

// "PATCH", records, "EOF". Records hold only the bytes that differ: runs of
// them, joined across up to 4 equal bytes (cheaper than a new record), a run
// of 14 or more equal bytes as an RLE record, no record longer than 65535
// bytes. A record that would start at 0x454F46 starts one byte earlier.
// Identical ranges give "PATCH" + "EOF". Throws PatchError for ranges of
// unequal lengths or that overlap, for a record that would have to start at
// 16 MiB or beyond, and for a record at 0x454F46 when the byte before it is
// not inside the ranges (its value is then unknown).
std::vector<std::uint8_t> MakeIpsPatch(std::span<const ChangedRange> ranges);

// The BPS format: "BPS1", the source size, the target size (the same) and a
// metadata size of 0 as BPS numbers, then SourceRead actions for the equal
// bytes and TargetRead actions for the differing ones (joined across up to 2
// equal bytes), then the source, target and patch CRC-32s, little-endian.
// Identical ranges give one SourceRead of the whole source, or no action for
// an empty one. Throws PatchError for ranges of unequal lengths, that overlap
// or that end past sourceSize.
std::vector<std::uint8_t> MakeBpsPatch(std::uint64_t sourceSize, std::uint32_t sourceCrc,
                                       std::uint32_t targetCrc,
                                       std::span<const ChangedRange> ranges);

}  // namespace kestrin
