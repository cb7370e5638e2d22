/*
 * Packs a document, its file name and a time into one checksummed block of bytes, and unpacks it
 * again. Both directions rely on the same field order and sizes, so a change to one must be made
 * in the other. Decoding fills its result only after the signature, sizes and checksum have
 * passed.
 */
#include "font/RecoveryCopy.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "font/FontFile.h"
#include "platform/ByteOrder.h"
#include "platform/Crc32.h"

namespace kestrin {

namespace {

constexpr std::string_view kMagic = "KFTCOPY1";
constexpr std::size_t kHeaderBytes = kMagic.size() + 8 + 4;
constexpr std::size_t kCrcBytes = 4;
// Longer names than this are no path of any file system.
constexpr std::uint32_t kLongestName = 1 << 16;

}  // namespace

std::vector<std::uint8_t> EncodeRecoveryCopy(const FontDocument& document,
                                             const std::string& fileName, std::int64_t time) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  out.reserve(kHeaderBytes + fileName.size() + kFontFileBytes + kCrcBytes);
  AppendLittleEndian(out, static_cast<std::uint64_t>(time), 8);
  AppendLittleEndian(out, fileName.size(), 4);
  out.insert(out.end(), fileName.begin(), fileName.end());
  const std::vector<std::uint8_t> font = EncodeFontFile(document);
  out.insert(out.end(), font.begin(), font.end());
  // The checksum is computed before the append grows out, so it covers everything except itself.
  AppendLittleEndian(out, Crc32(out), 4);
  return out;
}

RecoveryCopy DecodeRecoveryCopy(std::span<const std::uint8_t> bytes) {
  // Comparing only the bytes present lets a copy cut inside its signature, even an empty one, be
  // reported as cut short.
  const std::size_t start = std::min(bytes.size(), kMagic.size());
  if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start),
                  kMagic.begin()))
    throw RecoveryCopyError("not a recovery copy");
  if (bytes.size() < kHeaderBytes)
    throw RecoveryCopyError(std::to_string(bytes.size()) + " bytes, cut short in its header");
  const auto nameLength =
      static_cast<std::uint32_t>(ReadLittleEndian(bytes.data() + kMagic.size() + 8, 4));
  if (nameLength > kLongestName) throw RecoveryCopyError("not a recovery copy");
  // A 5-byte name gives 20 + 5 + 74560 + 4 = 74589. The bound on nameLength keeps this sum from
  // overflowing.
  const std::size_t expected = kHeaderBytes + nameLength + kFontFileBytes + kCrcBytes;
  if (bytes.size() != expected)
    throw RecoveryCopyError(std::to_string(bytes.size()) + " bytes, not " +
                            std::to_string(expected));
  const std::size_t body = bytes.size() - kCrcBytes;
  if (Crc32(bytes.first(body)) != ReadLittleEndian(bytes.data() + body, 4))
    throw RecoveryCopyError("damaged");

  RecoveryCopy copy;
  // The size check above keeps this and the following reads within bytes.
  copy.time = static_cast<std::int64_t>(ReadLittleEndian(bytes.data() + kMagic.size(), 8));
  copy.fileName.assign(reinterpret_cast<const char*>(bytes.data() + kHeaderBytes), nameLength);
  copy.document = std::make_unique<FontDocument>();
  DecodeFontFile(bytes.subspan(kHeaderBytes + nameLength, kFontFileBytes), *copy.document);
  return copy;
}

}  // namespace kestrin
