#include "bitmap/CharPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SamplePictures.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {
namespace {

class CharPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFontStore();
    ResetPalette();
    CellWidth = 8;
    CellHeight = 12;
    CurFont = 1;
    CurChar = 65;
    // Every byte of the store distinct, so a stray write shows.
    std::uint8_t* bytes = FontDataBytes();
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    before.assign(bytes, bytes + kFontDataBytes);
    MakeCharDib();
  }

  // The char's display bitmap as the window keeps it: 8 x 12, the palette in
  // entries 0..15 and black in the rest.
  void MakeCharDib() {
    charDib.SetBitCount(8);
    charDib.SetWidth(8);
    charDib.SetHeight(12);
    for (int i = 0; i < 256; ++i) {
      const TColor c = i < kPaletteSize ? Palette[i] : 0;
      charDib.Colors()[i] = RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), 0};
    }
    charDib.UpdatePalette();
  }

  // A 24-bit picture of width x height whose pixel (x, y) is color(x, y).
  template <typename F>
  static Dib Picture24(int width, int height, F color) {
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

  // Only the current char's pixels and width may differ from before.
  void ExpectOnlyTheCurrentCharChanged() {
    const std::size_t at = static_cast<std::size_t>(CurFont) * kFontBytes + CurChar * 97u;
    const std::uint8_t* bytes = FontDataBytes();
    EXPECT_EQ(std::memcmp(bytes, before.data(), at), 0);
    EXPECT_EQ(std::memcmp(bytes + at + 97, before.data() + at + 97, kFontDataBytes - at - 97), 0);
  }

  std::vector<std::uint8_t> CharPixels() {
    const CharRecord& r = CurrentChar();
    return {r.Pixels, r.Pixels + kPixelCount};
  }

  Dib charDib;
  std::vector<std::uint8_t> before;
};

TEST_F(CharPictureTest, TwentyFourBitPictureTakesThePaletteValuesByColor) {
  // Columns: white, red, (216, 200, 208), black, and a colour nearest to red.
  const TColor columns[] = {0xFFFFFF, 0x0000FF, MakeColor(216, 200, 208), 0,
                            MakeColor(250, 20, 10)};
  const Dib picture = Picture24(5, 12, [&](int x, int) { return columns[x]; });
  CopyPictureIntoChar(picture, charDib, CurrentChar());

  std::vector<std::uint8_t> expected(kPixelCount, 0);
  for (int y = 0; y < 12; ++y) {
    const std::uint8_t row[] = {0, 2, 3, 1, 2};  // black is entry 1, the first black one
    std::memcpy(&expected[static_cast<std::size_t>(8 * y)], row, 5);
  }
  EXPECT_EQ(CharPixels(), expected);
  EXPECT_EQ(CurrentChar().Width, 8);
  ExpectOnlyTheCurrentCharChanged();
}

TEST_F(CharPictureTest, SmallPictureFillsTheTopLeftAndLargeOneIsCut) {
  // Pixel (x, y) of the picture is red when x + y is odd, white otherwise.
  auto checker = [](int x, int y) -> TColor { return (x + y) % 2 ? 0x0000FF : 0xFFFFFF; };
  for (int side : {5, 20}) {
    SCOPED_TRACE(side);
    CurrentChar().Width = 3;
    CopyPictureIntoChar(Picture24(side, side, checker), charDib, CurrentChar());
    std::vector<std::uint8_t> expected(kPixelCount, 0);
    for (int y = 0; y < 12 && y < side; ++y)
      for (int x = 0; x < 8 && x < side; ++x)
        expected[static_cast<std::size_t>(8 * y + x)] = (x + y) % 2 ? 2 : 0;
    EXPECT_EQ(CharPixels(), expected);
    EXPECT_EQ(CurrentChar().Width, 8);
    ExpectOnlyTheCurrentCharChanged();
  }
}

TEST_F(CharPictureTest, OwnColorTableGoesByColorWithTheLowestIndexOnATie) {
  Palette[5] = MakeColor(20, 0, 0);
  MakeCharDib();
  // An 8-bit picture: index 0 is the palette's light grey, index 1 lies as
  // near to black (entry 1) as to (20, 0, 0) (entry 5), index 2 is (20, 0, 0).
  test::BmpFields f;
  f.width = 3, f.colorsUsed = 3, f.table = {0xD8C8D0, 0x0A0000, 0x140000};
  f.pixels = {0, 1, 2, 0};
  Dib picture;
  picture.LoadFromBytes(test::MakeBmp(f));
  CopyPictureIntoChar(picture, charDib, CurrentChar());
  EXPECT_EQ(CurrentChar().Pixels[0], 3);
  EXPECT_EQ(CurrentChar().Pixels[1], 1);
  EXPECT_EQ(CurrentChar().Pixels[2], 5);
}

TEST_F(CharPictureTest, EmptyPictureChangesNothing) {
  charDib.Fill(7);
  try {
    CopyPictureIntoChar(Dib(), charDib, CurrentChar());
    FAIL() << "an empty picture was taken";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Invalid DIB.");
  }
  EXPECT_EQ(std::memcmp(FontDataBytes(), before.data(), kFontDataBytes), 0);
  EXPECT_EQ(charDib.ScanLine(11)[7], 7);
}

TEST_F(CharPictureTest, NeverWritesBeyondTheRecord) {
  // A taller cell and display bitmap than the record holds.
  CellWidth = 16;
  CellHeight = 16;
  charDib.SetWidth(16);
  charDib.SetHeight(16);
  CopyPictureIntoChar(Picture24(16, 16, [](int, int) { return TColor{0x0000FF}; }), charDib,
                      CurrentChar());
  EXPECT_EQ(CharPixels(), std::vector<std::uint8_t>(kPixelCount, 2));
  ExpectOnlyTheCurrentCharChanged();
}

}  // namespace
}  // namespace kestrin
