#include "font/FontFile.h"

#include <cstring>

#include "platform/ByteOrder.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {
constexpr std::size_t kPaletteBytes = kPaletteSize * 4;
static_assert(kFontDataBytes + kPaletteBytes == kFontFileBytes);
}  // namespace

bool DecodeFontFile(std::span<const std::uint8_t> bytes, FontDocument& document) {
  if (bytes.size() != kFontFileBytes) return false;
  std::memcpy(FontDataBytes(document.FontData), bytes.data(), kFontDataBytes);
  // TColor values are stored little-endian whatever the host.
  for (int i = 0; i < kPaletteSize; ++i)
    document.Palette[i] =
        static_cast<TColor>(ReadLittleEndian(bytes.data() + kFontDataBytes + 4 * i, 4));
  return true;
}

std::vector<std::uint8_t> EncodeFontFile(const FontDocument& document) {
  std::vector<std::uint8_t> bytes(kFontFileBytes);
  std::memcpy(bytes.data(), FontDataBytes(document.FontData), kFontDataBytes);
  for (int i = 0; i < kPaletteSize; ++i)
    WriteLittleEndian(bytes.data() + kFontDataBytes + 4 * i, document.Palette[i], 4);
  return bytes;
}

bool LoadFontFile(const std::string& path, FontDocument& document) {
  auto size = FileSize(path);
  if (!size || *size != kFontFileBytes) return false;
  // Read one byte more than we need so that a file that grew since the size
  // test is still refused.
  return DecodeFontFile(ReadFilePrefix(path, kFontFileBytes + 1), document);
}

void SaveFontFile(const std::string& path, const FontDocument& document) {
  WriteFileAtomic(path, EncodeFontFile(document));
}

}  // namespace kestrin
