/*
 * Checks the font file byte for byte: three fonts of 256 records of 97 bytes, then the palette,
 * 74560 bytes in all. The tests fill a document with a known pattern, pass it through the encoder,
 * the decoder and a file on disk, and compare whole documents. The records are compared with the
 * file as raw memory, so a change to their layout in memory changes the file too. Refused input
 * must leave the target document as it was.
 */
#include "font/FontFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "TempDir.h"
#include "font/FontDocument.h"
#include "palette/Palette.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A document whose fonts and palette tell every byte apart, including widths
// and pixel values far above 15.
std::unique_ptr<FontDocument> Distinct() {
  auto doc = std::make_unique<FontDocument>();
  std::uint8_t* bytes = FontDataBytes(doc->FontData);
  for (std::size_t i = 0; i < kFontDataBytes; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // Entry 1 is 0x00204060, so its low byte 0x60 comes first in the file.
  for (int i = 0; i < kPaletteSize; ++i) doc->Palette[i] = 0x00102030u * static_cast<TColor>(i + 1);
  return doc;
}

class FontFileTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(FontFileTest, RecordsLieAtTheirDocumentedOffsets) {
  FontDocument doc;
  const std::uint8_t* base = FontDataBytes(doc.FontData);
  // 2 * 256 + 255 = 767 records of 97 bytes come before this one: 767 * 97 = 74399.
  EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&doc.FontData[2][255]) - base, 74399);
  // The width takes one byte, so the last pixel is at 74399 + 1 + 95, the last byte of the font
  // data.
  EXPECT_EQ(&doc.FontData[2][255].Pixels[95] - base, 74495);
  EXPECT_EQ(&doc.FontData[1][3].Pixels[8 * 2 + 5] - base, 24832 + 3 * 97 + 1 + 8 * 2 + 5);
}

TEST_F(FontFileTest, SaveThenLoadGivesBackEveryByte) {
  auto doc = Distinct();
  doc->FontData[0][0].Width = 200;
  doc->FontData[1][7].Pixels[3] = 255;
  const std::string path = dir.file("font.kft");
  SaveFontFile(path, *doc);

  const auto file = ReadBytes(path);
  ASSERT_EQ(file.size(), kFontFileBytes);
  EXPECT_EQ(std::memcmp(file.data(), FontDataBytes(doc->FontData), kFontDataBytes), 0);
  // The palette follows little-endian: red, green, blue, 0.
  EXPECT_EQ(file[kFontDataBytes + 4], 0x60);
  EXPECT_EQ(file[kFontDataBytes + 5], 0x40);
  EXPECT_EQ(file[kFontDataBytes + 6], 0x20);
  EXPECT_EQ(file[kFontDataBytes + 7], 0x00);
  EXPECT_TRUE(EncodeFontFile(*doc) == file);

  auto loaded = std::make_unique<FontDocument>();
  ASSERT_TRUE(LoadFontFile(path, *loaded));
  EXPECT_TRUE(*loaded == *doc);
  EXPECT_EQ(loaded->FontData[0][0].Width, 200);
  EXPECT_EQ(loaded->FontData[1][7].Pixels[3], 255);

  auto decoded = std::make_unique<FontDocument>();
  ASSERT_TRUE(DecodeFontFile(file, *decoded));
  EXPECT_TRUE(*decoded == *doc);
}

TEST_F(FontFileTest, OnlyExactly74560BytesDecodeOrLoad) {
  struct Case {
    std::size_t size;
    bool loads;
  };
  for (Case c : {Case{74559, false}, Case{74560, true}, Case{74561, false}, Case{0, false}}) {
    SCOPED_TRACE(c.size);
    const std::vector<std::uint8_t> bytes(c.size, 0);
    const std::string path = dir.file("f" + std::to_string(c.size));
    WriteBytes(path, bytes);
    // Distinct() gives the same document on each call, so this one stands for the state before the
    // decode and the load.
    const auto before = Distinct();
    auto decoded = Distinct(), loaded = Distinct();
    EXPECT_EQ(DecodeFontFile(bytes, *decoded), c.loads);
    EXPECT_EQ(LoadFontFile(path, *loaded), c.loads);
    for (const FontDocument* doc : {decoded.get(), loaded.get()}) {
      if (c.loads) {
        // Zero bytes: three empty fonts and an all-black palette.
        const std::uint8_t* data = FontDataBytes(doc->FontData);
        EXPECT_TRUE(std::all_of(data, data + kFontDataBytes, [](auto b) { return b == 0; }));
        EXPECT_EQ(doc->Palette, PaletteColors{});
      } else {
        // A wrong size must be noticed before anything is written to the document.
        EXPECT_TRUE(*doc == *before);
      }
    }
  }
}

TEST_F(FontFileTest, MissingFileOrFolderDoesNotLoad) {
  const auto before = Distinct();
  auto doc = Distinct();
  EXPECT_FALSE(LoadFontFile(dir.file("missing.kft"), *doc));
  // A path that exists but is a folder has to fail like a missing file.
  EXPECT_FALSE(LoadFontFile(dir.path(), *doc));
  EXPECT_FALSE(LoadFontFile("", *doc));
  EXPECT_TRUE(*doc == *before);
}

}  // namespace
}  // namespace kestrin
