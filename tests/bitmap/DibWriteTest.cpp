/*
 * Checks the bytes that Dib writes, then that they read back as the same bitmap. The layout test
 * builds the 54 header bytes by hand and compares headers, colour table and rows one after
 * another, with the clipboard form being the same bytes from offset 14 on. The round trip covers
 * each bit count in its list through both the file and the clipboard form. The last tests cover
 * saving to disk and the state and limits of a new Dib.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TempDir.h"
#include "bitmap/Dib.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

// Takes count bytes from offset from. Nothing is checked here: from + count must not exceed the
// size of v, so callers verify the size first.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& v, std::size_t from,
                                std::size_t count) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from),
          v.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// An 8-bit bitmap whose pixel (x, y) is 10 * y + x + 100 (values above 15 too)
// and whose colour-table entry n is (n, 255 - n, n / 2, 0).
Dib Distinct(int width, int height) {
  Dib dib;
  dib.SetBitCount(8);
  dib.SetWidth(width);
  dib.SetHeight(height);
  for (int n = 0; n < 256; ++n)
    dib.Colors()[n] = RgbQuad{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(255 - n),
                              static_cast<std::uint8_t>(n / 2), 0};
  // The cast keeps the low 8 bits: pixel (127, 191) of a 128 x 192 bitmap is 2137, stored as 89.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      dib.ScanLine(y)[x] = static_cast<std::uint8_t>(10 * y + x + 100);
  return dib;
}

// Expects an 8-bit bitmap whose width is a multiple of 4, since row padding is not counted. A
// failed ASSERT leaves only this function, not the calling test.
void ExpectLayout(const std::vector<std::uint8_t>& bytes, const Dib& dib,
                  const std::vector<std::uint8_t>& header) {
  // 14 bytes of file header and 40 of info header.
  ASSERT_EQ(Slice(bytes, 0, 54), header);
  for (int n = 0; n < 256; ++n) {
    const RgbQuad& c = dib.Colors()[n];
    ASSERT_EQ(Slice(bytes, 54 + 4 * n, 4), (std::vector<std::uint8_t>{c.Blue, c.Green, c.Red, 0}))
        << n;
  }
  // Rows bottom first, no padding.
  const auto width = static_cast<std::size_t>(dib.Width());
  for (int y = 0; y < dib.Height(); ++y) {
    // The pixels start at 54 + 256 * 4 = 1078. In a bitmap of 8 x 12 the top row is stored last,
    // at 1078 + 8 * 11 = 1166.
    const std::size_t at = 1078 + width * static_cast<std::size_t>(dib.Height() - 1 - y);
    const std::uint8_t* row = dib.ScanLine(y);
    ASSERT_EQ(Slice(bytes, at, width), std::vector<std::uint8_t>(row, row + width)) << y;
  }
}

// A char's bitmap and a font's sheet, byte for byte; the clipboard holds the
// same bytes without the file header.
TEST(DibWriteTest, CharAndSheetBitmapsHaveTheirLayouts) {
  // The byte lists are little-endian: 1174 is 0x0496, written 0x96, 0x04, and the sheet's 128 *
  // 192 = 24576 pixel bytes are 0x6000.
  struct Case {
    int width, height;
    std::size_t size;
    std::vector<std::uint8_t> fileSize, sides, imageSize;
  };
  const Case cases[] = {
      {8, 12, 1174, {0x96, 0x04, 0, 0}, {8, 0, 0, 0, 12, 0, 0, 0}, {96, 0, 0, 0}},
      {128, 192, 25654, {0x36, 0x64, 0, 0}, {128, 0, 0, 0, 192, 0, 0, 0}, {0x00, 0x60, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<std::uint8_t> header = {'B', 'M'};
    const auto add = [&header](const std::vector<std::uint8_t>& bytes) {
      header.insert(header.end(), bytes.begin(), bytes.end());
    };
    add(c.fileSize);
    add({0, 0, 0, 0,        // reserved
         0x36, 0x04, 0, 0,  // pixels at 1078
         40, 0, 0, 0});     // info header size
    add(c.sides);           // width, height (bottom-up)
    add({1, 0, 8, 0,        // planes, bits per pixel
         0, 0, 0, 0});      // no compression
    add(c.imageSize);
    // Four fields of 4 bytes. Zero colours used stands for the full table of 256 at 8 bits.
    add(std::vector<std::uint8_t>(16, 0));  // resolutions, colours used and important

    const Dib dib = Distinct(c.width, c.height);
    const auto bytes = dib.SaveToBytes();
    // Must come before ExpectLayout and the slice below, which index into bytes without a check of
    // their own.
    ASSERT_EQ(bytes.size(), c.size);
    ExpectLayout(bytes, dib, header);
    EXPECT_EQ(dib.ClipboardData(), Slice(bytes, 14, c.size - 14));
  }
}

TEST(DibWriteTest, WrittenBitmapsReadBackUnchanged) {
  // An 8-bit one with every value, and the other bit counts by their bytes.
  Dib all;
  all.SetWidth(16);
  all.SetHeight(16);
  for (int v = 0; v < 256; ++v) all.ScanLine(v / 16)[v % 16] = static_cast<std::uint8_t>(v);
  // Breaks the grey ramp at one entry, so a reader that kept the default table would be caught.
  all.Colors()[200] = RgbQuad{9, 8, 7, 0};

  for (int bits : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bits);
    Dib dib = all;
    // The 8-bit case keeps the 16 x 16 bitmap with its 256 values. The others shrink to 5 x 3,
    // where the odd width makes rows end in padding at 1, 4, 16 and 24 bits.
    if (bits != 8) {
      dib.SetBitCount(bits);
      dib.SetWidth(5);
      dib.SetHeight(3);
      // Fills whole rows, padding included. The largest byte, at 32 bits with a stride of 20, is
      // 62 + 133 + 1 = 196, so nothing wraps.
      for (int y = 0; y < 3; ++y)
        for (int i = 0; i < dib.RowStride(); ++i)
          dib.ScanLine(y)[i] = static_cast<std::uint8_t>(31 * y + 7 * i + 1);
    }
    Dib read;
    read.LoadFromBytes(dib.SaveToBytes());
    ASSERT_EQ(read.BitCount(), bits);
    ASSERT_EQ(read.Width(), dib.Width());
    ASSERT_EQ(read.Height(), dib.Height());
    for (int y = 0; y < dib.Height(); ++y)
      for (int x = 0; x < dib.Width(); ++x) {
        ASSERT_EQ(read.PixelValue(x, y), dib.PixelValue(x, y)) << x << "," << y;
        ASSERT_EQ(read.PixelColor(x, y), dib.PixelColor(x, y)) << x << "," << y;
      }
    // The clipboard path is compared by writing both bitmaps out again, which covers headers,
    // table and pixels at once.
    Dib clip;
    clip.LoadFromClipboardData(dib.ClipboardData());
    EXPECT_EQ(clip.SaveToBytes(), dib.SaveToBytes());
  }
}

TEST(DibWriteTest, SaveToFileWritesTheBytesOrNamesTheFile) {
  test::TempDir dir;
  const Dib dib = Distinct(8, 12);
  const std::string path = dir.file("char.bmp");
  dib.SaveToFile(path);
  EXPECT_EQ(test::ReadBytes(path), dib.SaveToBytes());

  // The folders do not exist and saving must not create them: the error has to carry the full
  // path.
  const std::string nowhere = dir.file("no/such/folder/char.bmp");
  try {
    dib.SaveToFile(nowhere);
    FAIL() << "wrote into a missing folder";
  } catch (const InOutError& e) {
    EXPECT_NE(std::string(e.what()).find(nowhere), std::string::npos) << e.what();
  }
}

TEST(DibTest, NewBitmapIsEmptyGreyAndEightBits) {
  Dib dib;
  EXPECT_TRUE(dib.Empty());
  EXPECT_EQ(dib.BitCount(), 8);
  for (int n = 0; n < 256; ++n) {
    const auto v = static_cast<std::uint8_t>(n);
    EXPECT_EQ(dib.Colors()[n], (RgbQuad{v, v, v, 0}));
  }
  EXPECT_THROW(dib.SetBitCount(2), DibError);
  EXPECT_THROW(dib.SetWidth(kMaxDibSide + 1), DibError);
  dib.SetWidth(5);
  dib.SetHeight(3);
  // Five 8-bit pixels are padded to a multiple of 4, so a row takes 8 bytes and three rows take
  // 24.
  EXPECT_EQ(dib.RowStride(), 8);
  EXPECT_EQ(dib.ImageSize(), 24u);
  try {
    dib.ScanLine(3);
    FAIL();
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Scanline index out of bounds (3)");
  }
  EXPECT_THROW(dib.ScanLine(-1), DibError);
}

}  // namespace
}  // namespace kestrin
