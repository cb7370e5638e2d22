// The preview of the picture dialogs: the file as our own reader takes it,
// enlarged by whole factors without smoothing, its size and bits per pixel,
// or the reader's error.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <set>

#include "TempDir.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "ui/dialogs/PicturePreview.h"

namespace kestrin::test {
namespace {

// Drives the preview widget through its public calls: a test prepares a path in a temporary
// folder, passes it to Show, then reads back the info text and the pixmap from the two labels.
// Successful loads are checked pixel by pixel against a formula or table, so both scaling and
// colour order count. The expected sizes fit a box of 192 x 192. Failure cases show a good picture
// first, so stale content cannot pass for a cleared preview.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

class PicturePreviewTest : public ::testing::Test {
 protected:
  std::string Info() const { return preview.InfoLabel()->text().toStdString(); }
  QImage Shown() const { return preview.PictureLabel()->pixmap().toImage(); }

  // Every pixel shown is the picture's pixel at (x / factor, y / factor).
  static void ExpectBlocks(const QImage& shown, QSize size, int factor,
                           const std::function<QRgb(int, int)>& colour) {
    // Stops this helper on a size mismatch, before a larger image could make the callbacks index
    // past their colour tables.
    ASSERT_EQ(shown.size(), size * factor);
    int wrong = 0;
    // Integer division maps a block back to its source: at factor 16, x 0 to 15 gives pixel 0 and
    // 16 gives pixel 1. The mask ignores alpha, and counting mismatches yields one failure instead
    // of thousands.
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        wrong += (shown.pixel(x, y) & 0xFFFFFF) != (colour(x / factor, y / factor) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);
  }

  TempDir dir;
  PicturePreview preview;
};

TEST_F(PicturePreviewTest, EightBitSheetShownAtItsSizeWithItsColours) {
  Dib sheet;
  sheet.SetWidth(128);
  sheet.SetHeight(192);
  for (int i = 0; i < 256; ++i)
    sheet.Colors()[static_cast<std::size_t>(i)] =
        RgbQuad{static_cast<std::uint8_t>(i), 40, static_cast<std::uint8_t>(255 - i), 0};
  // The cast wraps as the callback's modulo does: (127, 191) gives 700, stored as 188 and shown as
  // red 67, green 40, blue 188.
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 128; ++x) sheet.ScanLine(y)[x] = static_cast<std::uint8_t>(x + 3 * y);
  const std::string path = dir.file("sheet.bmp");
  sheet.SaveToFile(path);

  preview.Show(Q(path));
  EXPECT_EQ(Info(), "128 x 192, 8 bits per pixel");
  ExpectBlocks(Shown(), {128, 192}, 1, [](int x, int y) {
    const int v = (x + 3 * y) % 256;
    return qRgb(255 - v, 40, v);
  });
}

TEST_F(PicturePreviewTest, SmallPicturesEnlargedByTheLargestWholeFactor) {
  // A char as the editor saves it: 8 x 12 indexed, 16 times in the box.
  Dib glyph;
  glyph.SetWidth(8);
  glyph.SetHeight(12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) glyph.ScanLine(y)[x] = static_cast<std::uint8_t>(x * 30 + y);
  const std::string png = dir.file("char.png");
  SavePictureFile(glyph, png);
  preview.Show(Q(png));
  EXPECT_EQ(Info(), "8 x 12, 8 bits per pixel");
  // The height limits the factor: 192 / 12 is 16, while 192 / 8 would allow 24.
  ExpectBlocks(Shown(), {8, 12}, 16, [](int x, int y) {
    const int v = x * 30 + y;  // the grey levels of a new bitmap
    return qRgb(v, v, v);
  });

  // A 3 x 2 true-colour picture: 64 times, as wide as the box.
  const QRgb colours[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                              {qRgb(1, 2, 3), qRgb(250, 251, 252), qRgb(128, 64, 32)}};
  QImage rgb(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) rgb.setPixel(x, y, colours[y][x]);
  for (const char* name : {"rgb.png", "rgb.bmp"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(rgb.save(Q(dir.file(name))));
    preview.Show(Q(dir.file(name)));
    // The same pixels report a different depth by file format, yet must look identical in both.
    EXPECT_EQ(Info(), std::string(name) == "rgb.png" ? "3 x 2, 32 bits per pixel"
                                                     : "3 x 2, 24 bits per pixel");
    ExpectBlocks(Shown(), {3, 2}, 64, [&](int x, int y) { return colours[y][x]; });
  }
}

TEST_F(PicturePreviewTest, LargePictureShrunkToTheBoxWithoutBlending) {
  // Stripes one pixel wide: any smoothing would mix red and blue.
  QImage stripes(400, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) stripes.setPixel(x, y, x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  ASSERT_TRUE(stripes.save(Q(dir.file("wide.png"))));
  preview.Show(Q(dir.file("wide.png")));
  EXPECT_EQ(Info(), "400 x 100, 32 bits per pixel");
  const QImage shown = Shown();
  // The width sets the scale: 400 becomes 192, so 100 becomes 48.
  EXPECT_EQ(shown.size(), QSize(192, 48));
  std::set<QRgb> seen;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) seen.insert(shown.pixel(x, y) & 0xFFFFFF);
  // Both colours must survive too: the step of 400 / 192, about 2.08, drifts between even and odd
  // columns.
  EXPECT_EQ(seen, (std::set<QRgb>{0xFF0000, 0x0000FF}));
}

TEST_F(PicturePreviewTest, UnreadableFileShowsTheReadersErrorAndNoPicture) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, "Invalid DIB."},
      {"empty.bmp", {}, "Invalid DIB."},
      {"short.bmp", {'B', 'M', 0, 0, 0, 0, 0, 0}, "Stream read error"},
      {"notpng.png", {'B', 'M', 1, 2, 3}, "Invalid PNG."},
  };
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(Qt::white);
  ASSERT_TRUE(one.save(Q(dir.file("one.png"))));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir.file(c.name), c.bytes);
    preview.Show(Q(dir.file("one.png")));  // a picture shown before goes
    preview.Show(Q(dir.file(c.name)));
    EXPECT_EQ(Info(), c.error);
    EXPECT_TRUE(Shown().isNull());
  }
}

TEST_F(PicturePreviewTest, FolderOrMissingFileClearsWhatWasShown) {
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(Qt::white);
  ASSERT_TRUE(one.save(Q(dir.file("one.png"))));
  std::filesystem::create_directory(dir.file("folder.png"));
  for (const std::string& path : {dir.file("folder.png"), dir.file("gone.png"), std::string()}) {
    SCOPED_TRACE(path);
    // Loaded again in each round, because the round before left the preview cleared.
    preview.Show(Q(dir.file("one.png")));
    ASSERT_EQ(Info(), "1 x 1, 32 bits per pixel");
    ASSERT_EQ(Shown().size(), QSize(192, 192));
    preview.Show(Q(path));
    // Unlike unreadable content, these paths leave the text empty, with no error shown.
    EXPECT_EQ(Info(), "");
    EXPECT_TRUE(Shown().isNull());
  }
}

}  // namespace
}  // namespace kestrin::test
