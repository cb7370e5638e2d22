/*
 * Moves the font tables between a ROM image and a FontSet, for an image held in memory or in a
 * file. Both routes share one encoder and one decoder, which work on the fixed stretch of
 * kRomFontTablesBytes bytes. The image's length is checked before that stretch is cut out or read,
 * since its offsets are constants. Writing to a file first loads the existing tables, encodes over
 * them and hands the result on as a single patch.
 */
#include "rom/RomFonts.h"

#include <cstring>

#include "platform/FileIo.h"
#include "platform/FilePatch.h"

namespace kestrin {

namespace {
InOutError ShortImageError(const std::string& path, std::uint64_t size) {
  return InOutError(FileErrorText("Read beyond end of file", path) + ": the image is " +
                    std::to_string(size) + " bytes long, a ROM image must be at least " +
                    std::to_string(kRomMinimumSize) + " bytes");
}

// Font 2 starts at 2 * 6276 = 12552, and its 6272 bytes end at 18824, exactly the size of the
// tables.
std::size_t BlockStart(int font) {
  return static_cast<std::size_t>(font) * kRomFontStride;
}

// The font tables of the existing image at path, read alone: the rest of
// the image never passes through memory.
std::vector<std::uint8_t> ReadFontTables(const std::string& path) {
  // This check comes first because RequireRomImageSize passes silently when FileSize gives no
  // size.
  if (!FileExists(path)) throw InOutError(FileErrorText("File not found", path));
  RequireRomImageSize(path);
  return ReadFileRange(path, kRomFontBase, kRomFontTablesBytes);
}

}  // namespace

void EncodeRomFonts(const FontSet& fonts, std::span<std::uint8_t, kRomFontTablesBytes> tables) {
  for (int font = 0; font < kFontCount; ++font) {
    std::uint8_t* block = tables.data() + BlockStart(font);
    std::uint8_t* tiles = block + kRomWidthTableBytes;
    for (int c = 0; c < kCharCount; ++c) {
      // The tile codec works in place on both sides; the font stays as it is.
      std::uint8_t pixels[kPixelCount];
      std::memcpy(pixels, fonts[font][c].Pixels, kPixelCount);
      ConvertCharTile(
          std::span<std::uint8_t, kCharTileBytes>(tiles + kCharTileBytes * c, kCharTileBytes),
          pixels, RomDirection::ToRom);
    }
    // Two widths share a byte, the even char in the low nibble: widths 5 and 9 for chars 0 and 1
    // give 0x95. A width above 15 loses its high bits, so 17 is stored as 1.
    for (int n = 0; n < kCharCount / 2; ++n)
      block[n] = static_cast<std::uint8_t>((fonts[font][2 * n].Width & 0x0F) |
                                           (fonts[font][2 * n + 1].Width & 0x0F) << 4);
  }
}

void DecodeRomFonts(std::span<const std::uint8_t, kRomFontTablesBytes> tables, FontSet& fonts) {
  for (int font = 0; font < kFontCount; ++font) {
    const std::uint8_t* block = tables.data() + BlockStart(font);
    const std::uint8_t* tiles = block + kRomWidthTableBytes;
    for (int c = 0; c < kCharCount; ++c) {
      std::uint8_t tile[kCharTileBytes];
      // The codec needs a writable tile, and tables is const, so it gets a copy.
      std::memcpy(tile, tiles + kCharTileBytes * c, kCharTileBytes);
      ConvertCharTile(tile, fonts[font][c].Pixels, RomDirection::FromRom);
    }
    for (int n = 0; n < kCharCount / 2; ++n) {
      fonts[font][2 * n].Width = block[n] & 0x0F;
      fonts[font][2 * n + 1].Width = static_cast<std::uint8_t>(block[n] >> 4);
    }
  }
}

void ReadImageFonts(std::span<const std::uint8_t> image, FontSet& fonts, const std::string& path) {
  // A subspan of fixed extent does not check its bounds, so a short image must be turned away
  // here.
  if (image.size() < kRomMinimumSize) throw ShortImageError(path, image.size());
  DecodeRomFonts(image.subspan<kRomFontBase, kRomFontTablesBytes>(), fonts);
}

void WriteImageFonts(const FontSet& fonts, std::span<std::uint8_t> image, const std::string& path) {
  if (image.size() < kRomMinimumSize) throw ShortImageError(path, image.size());
  EncodeRomFonts(fonts, image.subspan<kRomFontBase, kRomFontTablesBytes>());
}

void RequireRomImageSize(const std::string& path) {
  // On its size alone, before anything is read.
  if (auto size = FileSize(path); size && *size < kRomMinimumSize)
    throw ShortImageError(path, *size);
}

void ReadRomFonts(const std::string& path, FontSet& fonts) {
  const std::vector<std::uint8_t> tables = ReadFontTables(path);
  DecodeRomFonts(
      std::span<const std::uint8_t, kRomFontTablesBytes>(tables.data(), kRomFontTablesBytes),
      fonts);
}

void WriteRomFonts(const FontSet& fonts, const std::string& path) {
  // The patch covers the whole stretch, and the encoder skips the 4 bytes between blocks; starting
  // from the file's own bytes keeps those gaps unchanged.
  std::vector<std::uint8_t> tables = ReadFontTables(path);
  // The kernel copies the image; only the tables are written into the copy.
  EncodeRomFonts(fonts,
                 std::span<std::uint8_t, kRomFontTablesBytes>(tables.data(), kRomFontTablesBytes));
  const FilePatch patch{kRomFontBase, tables};
  PatchFileAtomic(path, std::span(&patch, 1));
}

}  // namespace kestrin
