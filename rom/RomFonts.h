// The three fonts inside the game's ROM image: for each, a 128-byte table of
// width nibbles followed by 256 char tiles, at fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rom/CharTile.h"

namespace kestrin {

constexpr std::size_t kRomFontBase = 0x51B018;  // width table of font 0
constexpr std::size_t kRomFontStride = 0x1884;  // 6276: blocks lie 4 bytes apart
constexpr std::size_t kRomWidthTableBytes = 128;
constexpr std::size_t kRomFontBlockBytes = kRomWidthTableBytes + kCharCount * kCharTileBytes;
constexpr std::size_t kRomMinimumSize = kRomFontBase + 2 * kRomFontStride + kRomFontBlockBytes;
static_assert(kRomFontBlockBytes == 6272 && kRomMinimumSize == 5372320);

// The whole file, or nothing when no file of that name exists. Throws
// InOutError when it exists but cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Replaces the file's contents with the block, through a temporary file.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> block);

// Throws InOutError, naming the file and both lengths, when the existing
// file at path is too short to hold the font tables.
void RequireRomImageSize(const std::string& path);

// Moves all three fonts between FontData and an image held in memory. Throws
// InOutError, before touching either, when the image is too short.
void TransferImageFonts(std::span<std::uint8_t> image, RomDirection direction,
                        const std::string& path);

// Loads the fonts from, or inserts them into, the ROM image file at path.
// Nothing happens when the file does not exist.
void TransferRomFonts(const std::string& path, RomDirection direction);

}  // namespace kestrin
