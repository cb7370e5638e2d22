#include "font/FontFile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TempDir.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFontStore();
    ResetPalette();
  }
  TempDir dir;
};

// Fills the store and the palette with values that tell every byte apart,
// including widths and pixel values far above 15.
void FillDistinct() {
  std::uint8_t* bytes = FontDataBytes();
  for (std::size_t i = 0; i < kFontDataBytes; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (int i = 0; i < kPaletteSize; ++i) Palette[i] = 0x00102030u * static_cast<TColor>(i + 1);
}

TEST_F(FontFileTest, RecordsLieAtTheirDocumentedOffsets) {
  EXPECT_EQ(reinterpret_cast<std::uint8_t*>(&FontData[2][255]) - FontDataBytes(), 74399);
  EXPECT_EQ(&FontData[2][255].Pixels[95] - FontDataBytes(), 74495);
  EXPECT_EQ(&FontData[1][3].Pixels[8 * 2 + 5] - FontDataBytes(), 24832 + 3 * 97 + 1 + 8 * 2 + 5);
}

TEST_F(FontFileTest, SaveThenLoadGivesBackEveryByte) {
  FillDistinct();
  FontData[0][0].Width = 200;
  FontData[1][7].Pixels[3] = 255;
  std::vector<std::uint8_t> fonts(FontDataBytes(), FontDataBytes() + kFontDataBytes);
  auto palette = Palette;
  const std::string path = dir.file("font.kft");
  SaveFontFile(path);

  const auto file = ReadBytes(path);
  ASSERT_EQ(file.size(), kFontFileBytes);
  EXPECT_EQ(std::memcmp(file.data(), fonts.data(), kFontDataBytes), 0);
  // The palette follows little-endian: red, green, blue, 0.
  EXPECT_EQ(file[kFontDataBytes + 4], 0x60);
  EXPECT_EQ(file[kFontDataBytes + 5], 0x40);
  EXPECT_EQ(file[kFontDataBytes + 6], 0x20);
  EXPECT_EQ(file[kFontDataBytes + 7], 0x00);

  ResetFontStore();
  ResetPalette();
  ASSERT_TRUE(LoadFontFile(path));
  EXPECT_EQ(std::memcmp(FontDataBytes(), fonts.data(), kFontDataBytes), 0);
  EXPECT_EQ(Palette, palette);
  EXPECT_EQ(FontData[0][0].Width, 200);
  EXPECT_EQ(FontData[1][7].Pixels[3], 255);
}

TEST_F(FontFileTest, OnlyAFileOfExactly74560BytesLoads) {
  struct Case {
    std::size_t size;
    bool loads;
  };
  for (Case c : {Case{74559, false}, Case{74560, true}, Case{74561, false}, Case{0, false}}) {
    SCOPED_TRACE(c.size);
    ResetFontStore();
    FillDistinct();
    std::vector<std::uint8_t> before(FontDataBytes(), FontDataBytes() + kFontDataBytes);
    auto palette = Palette;
    const std::string path = dir.file("f" + std::to_string(c.size));
    WriteBytes(path, std::vector<std::uint8_t>(c.size, 0));
    EXPECT_EQ(LoadFontFile(path), c.loads);
    if (c.loads) {
      // Zero bytes: three empty fonts and an all-black palette.
      EXPECT_EQ(std::count(FontDataBytes(), FontDataBytes() + kFontDataBytes, 0),
                static_cast<long>(kFontDataBytes));
      EXPECT_EQ(Palette, (std::array<TColor, kPaletteSize>{}));
    } else {
      EXPECT_EQ(std::memcmp(FontDataBytes(), before.data(), kFontDataBytes), 0);
      EXPECT_EQ(Palette, palette);
    }
  }
}

TEST_F(FontFileTest, MissingFileOrFolderDoesNotLoad) {
  EXPECT_FALSE(LoadFontFile(dir.file("missing.kft")));
  EXPECT_FALSE(LoadFontFile(dir.path()));
  EXPECT_FALSE(LoadFontFile(""));
}

}  // namespace
}  // namespace kestrin
