#include "font/FontFile.h"

#include <cstring>
#include <vector>

#include "font/FontStore.h"
#include "palette/Palette.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {
constexpr std::size_t kPaletteBytes = kPaletteSize * 4;
static_assert(kFontDataBytes + kPaletteBytes == kFontFileBytes);

// TColor values are stored little-endian whatever the host.
void PutColor(std::uint8_t* out, TColor c) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(c >> (8 * i));
}
TColor GetColor(const std::uint8_t* in) {
  return TColor(in[0]) | TColor(in[1]) << 8 | TColor(in[2]) << 16 | TColor(in[3]) << 24;
}
}  // namespace

bool LoadFontFile(const std::string& path) {
  auto size = FileSize(path);
  if (!size || *size != kFontFileBytes) return false;
  // Read one byte more than we need so that a file that grew since the size
  // test is still refused.
  std::vector<std::uint8_t> bytes = ReadFilePrefix(path, kFontFileBytes + 1);
  if (bytes.size() != kFontFileBytes) return false;
  std::memcpy(FontDataBytes(), bytes.data(), kFontDataBytes);
  for (int i = 0; i < kPaletteSize; ++i)
    Palette[i] = GetColor(bytes.data() + kFontDataBytes + 4 * i);
  return true;
}

void SaveFontFile(const std::string& path) {
  std::vector<std::uint8_t> bytes(kFontFileBytes);
  std::memcpy(bytes.data(), FontDataBytes(), kFontDataBytes);
  for (int i = 0; i < kPaletteSize; ++i)
    PutColor(bytes.data() + kFontDataBytes + 4 * i, Palette[i]);
  WriteFileAtomic(path, bytes);
}

}  // namespace kestrin
