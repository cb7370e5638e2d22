/*
 * Checks that the file name decides between PNG and BMP on saving and loading, and that a file
 * that can't be opened raises InOutError. Files are written to a TempDir and compared with the
 * bytes the in-memory writers give for the same small picture.
 */
#include "bitmap/PictureFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "bitmap/Png.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(PictureFileTest, PngNamesEndInDotPngInAnyCase) {
  for (const char* name : {"sheet.png", "SHEET.PNG", "a/b.c/x.pNg", ".png"})
    EXPECT_TRUE(IsPngName(name)) << name;
  // A folder's ".png", a missing dot and a trailing space all count as no PNG name.
  for (const char* name :
       {"sheet.bmp", "png", "sheetpng", "sheet.png.bmp", "dir.png/sheet", "", "sheet.png "})
    EXPECT_FALSE(IsPngName(name)) << name;
}

Dib SmallPicture() {
  Dib dib;
  dib.SetWidth(5);
  dib.SetHeight(3);
  // Gives all 15 pixels different values, up to 4 * 40 + 2 = 162, so swapped rows or columns show
  // up.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) dib.ScanLine(y)[x] = static_cast<std::uint8_t>(x * 40 + y);
  dib.Colors()[1] = RgbQuad{10, 20, 30, 0};
  return dib;
}

void ExpectSamePicture(const Dib& a, const Dib& b) {
  // The sizes must agree before the loop reads both pictures. A failed ASSERT leaves this helper
  // only; the calling test goes on.
  ASSERT_EQ(a.BitCount(), b.BitCount());
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  EXPECT_EQ(a.Colors(), b.Colors());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.PixelValue(x, y), b.PixelValue(x, y));
}

TEST(PictureFileTest, TheNameChoosesTheFormatBothWays) {
  TempDir dir;
  const Dib dib = SmallPicture();
  const std::string png = dir.file("Sheet.PNG"), bmp = dir.file("sheet.bmp");
  SavePictureFile(dib, png);
  SavePictureFile(dib, bmp);
  EXPECT_EQ(ReadBytes(png), SavePngToBytes(dib));
  EXPECT_EQ(ReadBytes(bmp), dib.SaveToBytes());  // BMP bytes as Dib writes them
  for (const auto& path : {png, bmp}) {
    Dib back;
    LoadPictureFile(back, path);
    ExpectSamePicture(back, dib);
  }

  // The name, not the contents, decides: a PNG named .bmp is not a BMP.
  const std::string misnamed = dir.file("really-png.bmp");
  WriteBytes(misnamed, ReadBytes(png));
  // Starts out equal to dib, so the last comparison proves that the failed load changed nothing.
  Dib kept = SmallPicture();
  try {
    LoadPictureFile(kept, misnamed);
    FAIL();
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Invalid DIB.");
  }
  ExpectSamePicture(kept, dib);
}

TEST(PictureFileTest, FileErrorsNameTheFile) {
  TempDir dir;
  for (const auto& name : {"missing.png", "missing.bmp"}) {
    const std::string path = dir.file(name);
    Dib dib;
    try {
      LoadPictureFile(dib, path);
      FAIL() << name;
    } catch (const InOutError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("File not found: " + path)) << e.what();
    }
    // The folder is not created beforehand, so saving can't make the file in either format.
    EXPECT_THROW(SavePictureFile(SmallPicture(), dir.file("no-folder/") + name), InOutError);
  }
}

}  // namespace
}  // namespace kestrin
