/*
 * Moves three fonts of 256 characters between a game image and memory, and checks which bytes
 * change on either side. Loading unpacks 4-bit widths and 2-bit pixels; inserting packs them
 * again, dropping higher bits, and leaves the rest of the image alone. The tests go through files,
 * through an image in memory and through the bare codec. Most images are seeded random bytes, so a
 * stray write or a lost bit shows up. Images that are too short or missing must raise InOutError
 * with fonts and file untouched.
 */
#include "rom/RomFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "TempDir.h"
#include "font/FontDocument.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::RandomBytes;

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Written out as numbers so that the tests don't take the offsets from the code they check. The
// blocks start 6276 bytes apart.
constexpr std::size_t kWidthTable[3] = {5353496, 5359772, 5366048};
// 128 bytes after the matching width table, which is 256 widths at two to a byte.
constexpr std::size_t kTileTable[3] = {5353624, 5359900, 5366176};

class RomFontsTest : public ::testing::Test {
 protected:
  // A copy of the fonts' whole memory, so comparing two of them covers every width and pixel. The
  // braces take the two pointers as the ends of a range.
  std::vector<std::uint8_t> FontBytes() const {
    return {FontDataBytes(fonts), FontDataBytes(fonts) + kFontDataBytes};
  }
  TempDir dir;
  // Starts out zeroed for each test; the exact bytes expected after an insert rely on the
  // characters a test doesn't set being 0.
  FontSet fonts = {};
};

TEST_F(RomFontsTest, LoadThenInsertLeavesTheImageByteForByteUnchanged) {
  const std::string rom = dir.file("game.gba");
  // Longer than the minimum, so the bytes after the last font are covered too. The round trip can
  // only be exact if every bit of the blocks has a place in the fonts.
  const auto image = RandomBytes(kRomMinimumSize + 1000, 1);
  WriteBytes(rom, image);
  ReadRomFonts(rom, fonts);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 256; ++c) {
      ASSERT_LE(fonts[f][c].Width, 15);
      for (auto p : fonts[f][c].Pixels) ASSERT_LE(p, 3);
    }
  WriteRomFonts(fonts, rom);
  EXPECT_TRUE(ReadBytes(rom) == image);
}

TEST_F(RomFontsTest, InsertWritesOnlyTheFontBlocksWithWidthsAndPixelsReduced) {
  const std::string rom = dir.file("game.gba");
  const auto image = RandomBytes(kRomMinimumSize, 2);  // exactly long enough
  WriteBytes(rom, image);
  fonts[0][0].Width = 8;
  fonts[0][1].Width = 5;
  fonts[1][2].Width = 16;  // reaches the ROM as 0
  fonts[1][3].Width = 0xF3;
  fonts[2][0].Pixels[0] = 7;  // reaches the ROM as 3
  WriteRomFonts(fonts, rom);

  const auto after = ReadBytes(rom);
  ASSERT_EQ(after.size(), image.size());
  // Two widths share a byte, the even character in the low half: 8 and 5 give 0x58.
  EXPECT_EQ(after[kWidthTable[0]], 0x58);
  // Characters 2 and 3 of the second font: 16 & 15 is 0 and 0xF3 & 15 is 3, which pack to 0x30.
  EXPECT_EQ(after[kWidthTable[1] + 1], 0x30);
  // 7 is cut to 3, which has both bits set. They go to two bytes four apart, each at bit 0, and
  // the neighbouring pixels are 0, so both bytes are 0x01.
  EXPECT_EQ(after[kTileTable[2]], 0x01);
  EXPECT_EQ(after[kTileTable[2] + 4], 0x01);
  EXPECT_EQ(fonts[2][0].Pixels[0], 7);  // the fonts keep the whole value
  EXPECT_EQ(fonts[1][2].Width, 16);

  // Every byte outside the three blocks, the 4 bytes between them included,
  // is the image's own.
  for (std::size_t i = 0; i < image.size(); ++i) {
    bool inBlock = false;
    for (int f = 0; f < 3; ++f)
      inBlock |= i >= kWidthTable[f] && i < kWidthTable[f] + kRomFontBlockBytes;
    if (!inBlock) {
      ASSERT_EQ(after[i], image[i]) << "offset " << i;
    }
  }
  // Repeats the check with literal offsets: were kRomFontBlockBytes too large, the loop above
  // would take the gaps for block bytes and skip them.
  for (std::size_t gap : {5359768u, 5359769u, 5359770u, 5359771u, 5366044u, 5366047u})
    EXPECT_EQ(after[gap], image[gap]);
}

TEST_F(RomFontsTest, LoadUnpacksWidthNibblesIntoEveryFont) {
  const std::string rom = dir.file("game.gba");
  auto image = RandomBytes(kRomMinimumSize, 3);
  // Byte 127 is the last of the width table and holds characters 254 (low half, C) and 255 (high
  // half, 9).
  image[kWidthTable[2] + 127] = 0x9C;
  WriteBytes(rom, image);
  ReadRomFonts(rom, fonts);
  EXPECT_EQ(fonts[2][254].Width, 0x0C);
  EXPECT_EQ(fonts[2][255].Width, 0x09);
  EXPECT_EQ(fonts[0][0].Width, image[kWidthTable[0]] & 0x0F);
}

TEST_F(RomFontsTest, ShortImageIsRefusedBeforeAnythingChanges) {
  const std::string rom = dir.file("short.gba");
  const auto image = RandomBytes(kRomMinimumSize - 1, 4);
  WriteBytes(rom, image);
  // Neither 200 nor 99 can come out of a load, which gives widths up to 15 and pixels up to 3.
  // They stand at the first character and at the last one's pixels, so a load that began or
  // finished would show.
  fonts[0][0].Width = 200;
  fonts[2][255].Pixels[95] = 99;
  const auto before = FontBytes();
  for (const bool read : {true, false}) {
    try {
      read ? ReadRomFonts(rom, fonts) : WriteRomFonts(fonts, rom);
      // FAIL leaves the test at once, so the comparisons below run after a refusal only.
      FAIL() << "a short image was accepted";
    } catch (const InOutError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(rom), std::string::npos) << text;
      // The message must give both the size found and the size needed, one byte more.
      EXPECT_NE(text.find("5372319"), std::string::npos) << text;
      EXPECT_NE(text.find("5372320"), std::string::npos) << text;
    }
    EXPECT_EQ(FontBytes(), before);
    EXPECT_TRUE(ReadBytes(rom) == image);
  }
}

// A missing image must never pass for a successful load or insert.
TEST_F(RomFontsTest, MissingImageIsAnErrorNamingItAndChangesNothing) {
  const std::string missing = dir.file("missing.gba");
  fonts[1][1].Width = 3;
  const auto before = FontBytes();
  for (const bool read : {true, false}) {
    try {
      read ? ReadRomFonts(missing, fonts) : WriteRomFonts(fonts, missing);
      ADD_FAILURE() << "a missing image was taken";
    } catch (const InOutError& e) {
      // rfind with position 0 tests for a prefix, so further text may follow the path.
      EXPECT_EQ(std::string(e.what()).rfind("File not found: " + missing, 0), 0u) << e.what();
    }
    EXPECT_EQ(FontBytes(), before);
    // An insert must not create the file it failed to find.
    EXPECT_FALSE(FileExists(missing));
  }
}

TEST_F(RomFontsTest, InMemoryTransferRefusesShortImagesOfAnyLength) {
  // The sizes run from an empty image to one byte short. The constant fill makes a partial write
  // visible before the exception.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kRomFontBase, kRomMinimumSize - 1}) {
    std::vector<std::uint8_t> image(size, 0xAB);
    EXPECT_THROW(ReadImageFonts(image, fonts, "x.gba"), InOutError) << size;
    EXPECT_THROW(WriteImageFonts(fonts, image, "x.gba"), InOutError) << size;
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](auto b) { return b == 0xAB; }));
  }
}

// The pure codec on the 18824 bytes from the first width table to the last
// tile: every byte of the three blocks is the fonts', the gaps stay as they were.
TEST_F(RomFontsTest, EncodeWritesWholeBlocksAndKeepsTheGapsAndDecodeReadsThemBack) {
  std::uint8_t* bytes = FontDataBytes(fonts);
  // 13 is odd, so the values run through all 256 bytes. Many widths and pixels therefore have high
  // bits that encoding must drop.
  for (std::size_t i = 0; i < kFontDataBytes; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
  auto random = [](unsigned seed) {
    std::array<std::uint8_t, kRomFontTablesBytes> tables;
    const auto image = RandomBytes(kRomFontTablesBytes, seed);
    std::copy(image.begin(), image.end(), tables.begin());
    return tables;
  };
  // Two different backgrounds expose a block byte that encoding leaves alone or merges with old
  // content: it would differ between a and b. One background alone could not show that.
  const auto first = random(5), second = random(6);
  auto a = first, b = second;
  EncodeRomFonts(fonts, a);
  EncodeRomFonts(fonts, b);
  for (std::size_t i = 0; i < kRomFontTablesBytes; ++i) {
    // Position within a block and the gap after it: with blocks of 6272 bytes every 6276, offset
    // 6272 is the first gap byte and 6276 starts the next block.
    const bool gap = i % kRomFontStride >= kRomFontBlockBytes;
    if (gap) {
      ASSERT_EQ(a[i], first[i]) << "offset " << i;
      ASSERT_EQ(b[i], second[i]) << "offset " << i;
    } else {
      ASSERT_EQ(a[i], b[i]) << "offset " << i;
    }
  }

  FontSet decoded = {};
  DecodeRomFonts(a, decoded);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 256; ++c) {
      // Compared with the reduced source value, since encoding keeps the low 4 bits of a width and
      // the low 2 of a pixel.
      ASSERT_EQ(decoded[f][c].Width, fonts[f][c].Width & 0x0F) << f << " " << c;
      for (int i = 0; i < kPixelCount; ++i)
        ASSERT_EQ(decoded[f][c].Pixels[i], fonts[f][c].Pixels[i] % 4) << f << " " << c;
    }
}

}  // namespace
}  // namespace kestrin
