#include "rom/RomFonts.h"

#include "platform/FileIo.h"

namespace kestrin {

namespace {
InOutError ShortImageError(const std::string& path, std::uint64_t size) {
  return InOutError(FileErrorText("Read beyond end of file", path) + ": the image is " +
                    std::to_string(size) + " bytes long, a ROM image must be at least " +
                    std::to_string(kRomMinimumSize) + " bytes");
}
}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return ReadFileBytes(path);
}

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> block) {
  WriteFileAtomic(path, block);
}

void TransferImageFonts(std::span<std::uint8_t> image, RomDirection direction,
                        const std::string& path) {
  if (image.size() < kRomMinimumSize) throw ShortImageError(path, image.size());
  for (int font = 0; font < kFontCount; ++font) {
    std::uint8_t* block = image.data() + kRomFontBase + font * kRomFontStride;
    std::uint8_t* tiles = block + kRomWidthTableBytes;
    for (int c = 0; c < kCharCount; ++c)
      ConvertCharTile(
          std::span<std::uint8_t, kCharTileBytes>(tiles + kCharTileBytes * c, kCharTileBytes),
          FontData[font][c].Pixels, direction);
    for (int n = 0; n < kCharCount / 2; ++n) {
      CharRecord& even = FontData[font][2 * n];
      CharRecord& odd = FontData[font][2 * n + 1];
      if (direction == RomDirection::ToRom) {
        block[n] = static_cast<std::uint8_t>((even.Width & 0x0F) | (odd.Width & 0x0F) << 4);
      } else {
        even.Width = block[n] & 0x0F;
        odd.Width = static_cast<std::uint8_t>(block[n] >> 4);
      }
    }
  }
}

void RequireRomImageSize(const std::string& path) {
  // On its size alone, before anything is read.
  if (auto size = FileSize(path); size && *size < kRomMinimumSize)
    throw ShortImageError(path, *size);
}

void TransferRomFonts(const std::string& path, RomDirection direction) {
  if (!FileExists(path)) return;
  RequireRomImageSize(path);
  auto image = ReadWholeFile(path);
  if (!image) return;
  TransferImageFonts(*image, direction, path);
  if (direction == RomDirection::ToRom) WriteWholeFile(path, *image);
}

}  // namespace kestrin
