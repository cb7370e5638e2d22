/*
 * Loads BMP bytes into a Dib and checks the pixels, colour table or error message that come out.
 * Two table-driven suites run over the sample lists: accepted pictures are compared pixel by
 * pixel, refused ones by their message and by the target bitmap staying as it was. Both go through
 * Load, which picks the entry point by whether the sample starts with a file header. The single
 * tests after them build small pictures or temporary files by hand, with the expected values
 * written next to them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SamplePictures.h"
#include "TempDir.h"
#include "bitmap/Dib.h"
#include "palette/Palette.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::AcceptedPicture;
using test::RefusedPicture;

// Gives 0xRRGGBB, the form in which the samples list their colours: RgbQuad{0x33, 0x22, 0x11, 0}
// becomes 0x112233.
std::uint32_t Rgb(RgbQuad c) {
  return std::uint32_t{c.Red} << 16 | c.Green << 8 | c.Blue;
}

void Load(Dib& dib, const std::vector<std::uint8_t>& bytes, bool fileHeader) {
  if (fileHeader)
    dib.LoadFromBytes(bytes);
  else
    dib.LoadFromClipboardData(bytes);
}

// Turns the outcome into text, so that a picture which loads against expectation shows up as
// "(loaded)" in the comparison. Only DibError is caught; another exception type escapes and fails
// the test.
std::string MessageOfLoading(const std::vector<std::uint8_t>& bytes, bool fileHeader) {
  Dib dib;
  try {
    Load(dib, bytes, fileHeader);
  } catch (const DibError& e) {
    return e.what();
  }
  return "(loaded)";
}

class AcceptedPictureTest : public ::testing::TestWithParam<AcceptedPicture> {};

TEST_P(AcceptedPictureTest, ReadsEveryPixel) {
  const AcceptedPicture& p = GetParam();
  Dib dib;
  Load(dib, test::MakeBmp(p.fields), p.fields.fileHeader);
  ASSERT_EQ(dib.Width(), p.width);
  ASSERT_EQ(dib.Height(), p.height);
  ASSERT_EQ(dib.BitCount(), p.bits);
  std::vector<std::uint32_t> colors, indices;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      colors.push_back(Rgb(dib.PixelColor(x, y)));
      // Above 8 bits no index is collected, so such a sample must leave its indices empty for the
      // comparison below to hold.
      if (p.bits <= 8) indices.push_back(dib.PixelValue(x, y));
    }
  }
  EXPECT_EQ(colors, p.colors);
  EXPECT_EQ(indices, p.indices);
}

// The sample's name becomes the test's name, so names must be unique and consist of letters,
// digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Table, AcceptedPictureTest, ::testing::ValuesIn(test::AcceptedPictures()),
                         [](const auto& param) { return param.param.name; });

class RefusedPictureTest : public ::testing::TestWithParam<RefusedPicture> {};

TEST_P(RefusedPictureTest, GivesItsMessageAndKeepsTheBitmap) {
  const RefusedPicture& p = GetParam();
  EXPECT_EQ(MessageOfLoading(p.bytes, p.fileHeader), p.message);

  // The bitmap being loaded keeps what it held.
  Dib dib;
  // Size, last pixel and one colour entry are set to values a new bitmap lacks, so a load that
  // resets or half fills the target before failing is noticed.
  dib.SetWidth(3);
  dib.SetHeight(2);
  dib.ScanLine(1)[2] = 77;
  dib.Colors()[5] = RgbQuad{1, 2, 3, 0};
  EXPECT_THROW(Load(dib, p.bytes, p.fileHeader), DibError);
  EXPECT_EQ(dib.BitCount(), 8);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.ScanLine(1)[2], 77);
  EXPECT_EQ(dib.Colors()[5], (RgbQuad{1, 2, 3, 0}));
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedPictureTest, ::testing::ValuesIn(test::RefusedPictures()),
                         [](const auto& param) { return param.param.name; });

TEST(DibReadTest, EightBitPictureKeepsItsColorTableAndBlackBeyondIt) {
  test::BmpFields f;
  // The one-pixel row is padded to 4 bytes. Its index 200 lies beyond the two table entries and
  // must still be kept, not clamped.
  f.width = 1, f.colorsUsed = 2, f.table = {0x112233, 0x445566}, f.pixels = {200, 0, 0, 0};
  Dib dib;
  dib.LoadFromBytes(test::MakeBmp(f));
  EXPECT_EQ(dib.Colors()[0], (RgbQuad{0x33, 0x22, 0x11, 0}));
  EXPECT_EQ(dib.Colors()[1], (RgbQuad{0x66, 0x55, 0x44, 0}));
  for (int i = 2; i < 256; ++i) EXPECT_EQ(dib.Colors()[i], RgbQuad{}) << i;
  EXPECT_EQ(dib.PixelValue(0, 0), 200u);
}

TEST(DibReadTest, SidesUpToTheLimitAreRead) {
  test::BmpFields f;
  f.width = kMaxDibSide, f.height = -1, f.bits = 1, f.table = {0, 0xFFFFFF};
  // One row at 1 bit per pixel. The leftmost pixel of a byte is its top bit, so 0x01 in the last
  // byte sets just the last pixel of the row.
  f.pixels.assign(kMaxDibSide / 8, 0);
  f.pixels.back() = 0x01;
  Dib dib;
  dib.LoadFromBytes(test::MakeBmp(f));
  EXPECT_EQ(dib.Width(), kMaxDibSide);
  EXPECT_EQ(dib.PixelValue(kMaxDibSide - 1, 0), 1u);
  EXPECT_EQ(dib.PixelValue(kMaxDibSide - 2, 0), 0u);
}

TEST(DibReadTest, SixteenBitPictureInTheGbaGreysDrawsAsTheirIndices) {
  // The 32 GBA greys as the editor shows them, and a 16-bit picture of them.
  Dib sheet;
  sheet.SetWidth(32);
  sheet.SetHeight(1);
  // Clears the grey ramp of a new bitmap, whose entries above 31 would otherwise compete with the
  // 32 greys set below.
  sheet.Colors().fill(RgbQuad{});
  test::BmpFields f;
  f.width = 32, f.bits = 16;
  for (std::uint32_t g = 0; g < 32; ++g) {
    const TColor c = ColorFromGba(static_cast<GbaColor>(g | g << 5 | g << 10));
    sheet.Colors()[g] = RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), 0};
    const std::uint32_t pixel = g << 10 | g << 5 | g;  // BMP order: red high, blue low
    // Low byte first: g = 1 gives 0x0421, stored as 0x21, 0x04.
    f.pixels.push_back(static_cast<std::uint8_t>(pixel));
    f.pixels.push_back(static_cast<std::uint8_t>(pixel >> 8));
  }
  Dib picture;
  picture.LoadFromBytes(test::MakeBmp(f));
  sheet.DrawByNearestColor(picture);
  for (int g = 0; g < 32; ++g) EXPECT_EQ(sheet.ScanLine(0)[g], g) << g;
}

TEST(DibReadTest, RleSkippedPixelsAreZeroAndRowsEndAtTheirMarkers) {
  // 3 x 3: end of line after one pixel, a blank row skipped by two ends of
  // line, then the end of the bitmap.
  test::BmpFields f;
  f.width = 3, f.height = 3, f.compression = 1, f.colorsUsed = 2, f.table = {0, 0xFFFFFF};
  // In pairs: one pixel of 1, end of line, end of line, two pixels of 1, end of bitmap, then a run
  // that must be ignored. Rows are stored bottom first, so the first run lands in y = 2 and the
  // run of two in y = 0.
  f.pixels = {1, 1, 0, 0, 0, 0, 2, 1, 0, 1, 1, 1};  // nothing after the end marker counts
  Dib dib;
  dib.LoadFromBytes(test::MakeBmp(f));
  std::vector<std::uint32_t> values;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) values.push_back(dib.PixelValue(x, y));
  EXPECT_EQ(values, (std::vector<std::uint32_t>{1, 1, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(DibReadTest, LoadFromFileReadsTheFile) {
  test::TempDir dir;
  const std::string path = dir.file("picture.bmp");
  // The numbers checked below belong to the first accepted sample, so that sample has to stay at
  // the front of its list.
  test::WriteBytes(path, test::MakeBmp(test::AcceptedPictures().front().fields));
  Dib dib;
  dib.LoadFromFile(path);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.PixelValue(2, 0), 7u);
}

TEST(DibReadTest, FileErrorsNameTheFileAndAnEmptyFileIsInvalid) {
  test::TempDir dir;
  Dib dib;
  // This width must survive both failed loads; it is checked at the end.
  dib.SetWidth(4);
  const std::string missing = dir.file("missing.bmp");
  try {
    dib.LoadFromFile(missing);
    FAIL() << "a missing file loaded";
  } catch (const InOutError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }

  const std::string empty = dir.file("empty.bmp");
  // An empty file can be opened and read, so the failure is one of format, a DibError, and not an
  // InOutError.
  test::WriteBytes(empty, {});
  try {
    dib.LoadFromFile(empty);
    FAIL() << "an empty file loaded";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Invalid DIB.");
  }
  EXPECT_EQ(dib.Width(), 4);
}

}  // namespace
}  // namespace kestrin
