#include "bitmap/CharPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SamplePictures.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {
namespace {

// A 24-bit picture of width x height whose pixel (x, y) is color(x, y).
template <typename F>
Dib Picture24(int width, int height, F color) {
  test::BmpFields f;
  f.width = width, f.height = -height, f.bits = 24;
  const int stride = (width * 3 + 3) / 4 * 4;
  f.pixels.assign(static_cast<std::size_t>(stride * height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TColor c = color(x, y);
      std::uint8_t* p = &f.pixels[static_cast<std::size_t>(y * stride + 3 * x)];
      p[0] = BlueOf(c), p[1] = GreenOf(c), p[2] = RedOf(c);
    }
  Dib dib;
  dib.LoadFromBytes(test::MakeBmp(f));
  return dib;
}

std::vector<std::uint8_t> Pixels(const CharRecord& r) {
  return {r.Pixels, r.Pixels + kPixelCount};
}

TEST(CharPictureTest, TwentyFourBitPictureTakesThePaletteValuesByColor) {
  // Columns: white, red, (216, 200, 208), black, and a colour nearest to red.
  const TColor columns[] = {0xFFFFFF, 0x0000FF, MakeColor(216, 200, 208), 0,
                            MakeColor(250, 20, 10)};
  const Dib picture = Picture24(5, 12, [&](int x, int) { return columns[x]; });
  const CharRecord r = CharFromPicture(picture, kDefaultPalette);

  std::vector<std::uint8_t> expected(kPixelCount, 0);
  for (int y = 0; y < 12; ++y) {
    const std::uint8_t row[] = {0, 2, 3, 1, 2};  // black is entry 1, the first black one
    std::memcpy(&expected[static_cast<std::size_t>(8 * y)], row, 5);
  }
  EXPECT_EQ(Pixels(r), expected);
  EXPECT_EQ(r.Width, 8);
}

TEST(CharPictureTest, SmallPictureFillsTheTopLeftAndLargeOneIsCut) {
  // Pixel (x, y) of the picture is red when x + y is odd, white otherwise.
  auto checker = [](int x, int y) -> TColor { return (x + y) % 2 ? 0x0000FF : 0xFFFFFF; };
  for (int side : {5, 20}) {
    SCOPED_TRACE(side);
    const CharRecord r = CharFromPicture(Picture24(side, side, checker), kDefaultPalette);
    std::vector<std::uint8_t> expected(kPixelCount, 0);
    for (int y = 0; y < 12 && y < side; ++y)
      for (int x = 0; x < 8 && x < side; ++x)
        expected[static_cast<std::size_t>(8 * y + x)] = (x + y) % 2 ? 2 : 0;
    EXPECT_EQ(Pixels(r), expected);
    EXPECT_EQ(r.Width, 8);
  }
}

TEST(CharPictureTest, OwnColorTableGoesByColorWithTheLowestIndexOnATie) {
  PaletteColors palette = kDefaultPalette;
  palette[5] = MakeColor(20, 0, 0);
  // An 8-bit picture: index 0 is the palette's light grey, index 1 lies as
  // near to black (entry 1) as to (20, 0, 0) (entry 5), index 2 is (20, 0, 0).
  test::BmpFields f;
  f.width = 3, f.colorsUsed = 3, f.table = {0xD8C8D0, 0x0A0000, 0x140000};
  f.pixels = {0, 1, 2, 0};
  Dib picture;
  picture.LoadFromBytes(test::MakeBmp(f));
  const CharRecord r = CharFromPicture(picture, palette);
  EXPECT_EQ(r.Pixels[0], 3);
  EXPECT_EQ(r.Pixels[1], 1);
  EXPECT_EQ(r.Pixels[2], 5);
  // With the default palette the same colour goes to black.
  EXPECT_EQ(CharFromPicture(picture, kDefaultPalette).Pixels[2], 1);
}

TEST(CharPictureTest, EmptyPictureIsRefused) {
  try {
    CharFromPicture(Dib(), kDefaultPalette);
    FAIL() << "an empty picture was taken";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Invalid DIB.");
  }
}

TEST(CharPictureTest, CharDibShowsTheRecordInThePaletteAndBlackBeyondIt) {
  PaletteColors palette = kDefaultPalette;
  palette[15] = MakeColor(1, 2, 3);
  CharRecord r{};
  for (int i = 0; i < kPixelCount; ++i) r.Pixels[i] = static_cast<std::uint8_t>(3 * i);
  const Dib dib = CharDib(r, palette);
  EXPECT_EQ(dib.BitCount(), 8);
  ASSERT_EQ(dib.Width(), 8);
  ASSERT_EQ(dib.Height(), 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dib.ScanLine(y)[x], r.Pixels[8 * y + x]) << x << "," << y;
  for (int i = 0; i < 256; ++i) {
    const TColor c = i < kPaletteSize ? palette[static_cast<std::size_t>(i)] : 0;
    EXPECT_EQ(dib.Colors()[static_cast<std::size_t>(i)],
              (RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), 0}))
        << i;
  }
}

}  // namespace
}  // namespace kestrin
