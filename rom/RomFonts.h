// The three fonts inside the game's ROM image: for each, a 128-byte table of
// width nibbles followed by 256 char tiles, at fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "rom/CharTile.h"

namespace kestrin {

constexpr std::size_t kRomFontBase = 0x51B018;  // width table of font 0
constexpr std::size_t kRomFontStride = 0x1884;  // 6276: blocks lie 4 bytes apart
constexpr std::size_t kRomWidthTableBytes = 128;
constexpr std::size_t kRomFontBlockBytes = kRomWidthTableBytes + kCharCount * kCharTileBytes;
constexpr std::size_t kRomMinimumSize = kRomFontBase + 2 * kRomFontStride + kRomFontBlockBytes;
static_assert(kRomFontBlockBytes == 6272 && kRomMinimumSize == 5372320);
// The stretch of the image from the first width table to the end of the last
// tiles: all that the fonts touch (the 4-byte gaps between blocks are kept).
constexpr std::size_t kRomFontTablesBytes = kRomMinimumSize - kRomFontBase;  // 18824

// Writes the three fonts into the font tables: widths as nibbles (the low 4
// bits of each width), pixels as 2-bit tiles (values modulo 4).
void EncodeRomFonts(const FontSet& fonts, std::span<std::uint8_t, kRomFontTablesBytes> tables);
// Reads the three fonts from the font tables: widths 0..15, pixels 0..3.
void DecodeRomFonts(std::span<const std::uint8_t, kRomFontTablesBytes> tables, FontSet& fonts);

// Throws InOutError, naming the file and both lengths, when the existing
// file at path is too short to hold the font tables.
void RequireRomImageSize(const std::string& path);

// The three fonts of an image held in memory, and the fonts written into
// it. Both throw InOutError naming path, before touching either, when the
// image is too short.
void ReadImageFonts(std::span<const std::uint8_t> image, FontSet& fonts, const std::string& path);
void WriteImageFonts(const FontSet& fonts, std::span<std::uint8_t> image, const std::string& path);

// Loads the fonts from the ROM image file at path. A missing or short image
// throws InOutError naming it; fonts change only when the whole load
// succeeds.
void ReadRomFonts(const std::string& path, FontSet& fonts);
// Inserts the fonts into the ROM image file at path, which is replaced
// atomically. A missing or short image throws InOutError naming it, before
// anything is written.
void WriteRomFonts(const FontSet& fonts, const std::string& path);

}  // namespace kestrin
