/*
 * Writes fonts out as sheets and reads sheets back into fonts. A sheet is 128 x 192 pixels, 16
 * chars across and 16 down, each 8 x 12, so char c starts at (8 * (c % 16), 12 * (c / 16)). An
 * 8-bit sheet is taken by pixel value whatever its colour table says, while 16, 24 and 32-bit ones
 * are matched against the palette by exact colour. Tests usually snapshot the store, overwrite or
 * attack one font through ReadFontSheet, and compare the whole store, so that a stray write to a
 * width or another font shows up too.
 */
#include "bitmap/FontSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "font/FontDocument.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {
namespace {

// Holds a font set with known bytes, a palette that differs from the default one, and helpers that
// re-encode a plain sheet without changing its picture.
class FontSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint8_t* bytes = FontDataBytes(fonts);
    // 13 is odd, so 256 bytes in a row take 256 different values. Pixels therefore go far beyond
    // the 16 palette entries, and widths are filled as well.
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    palette[4] = MakeColor(1, 2, 3);
  }

  // Copies the bytes of all the fonts, widths included, for comparison before and after a load.
  std::vector<std::uint8_t> Store() const {
    return {FontDataBytes(fonts), FontDataBytes(fonts) + kFontDataBytes};
  }

  // The sheet's bytes with its rows in the other order and a negative height.
  static std::vector<std::uint8_t> TopDown(std::vector<std::uint8_t> bmp) {
    // A copy of the rows is needed because bmp is overwritten in place. The pixels start at 1078,
    // after 54 header bytes and 1024 of colour table.
    std::vector<std::uint8_t> rows(bmp.begin() + 1078, bmp.end());
    for (int y = 0; y < 192; ++y)
      std::memcpy(&bmp[1078 + 128 * static_cast<std::size_t>(y)], &rows[128 * (191 - y)], 128);
    const std::int32_t height = -192;
    // The height lies at offset 22: 14 bytes of file header, then 4 each for header size and
    // width. A negative height marks rows stored top first.
    std::memcpy(&bmp[22], &height, 4);
    return bmp;
  }

  // The sheet's bytes as RLE8: runs of equal values and absolute runs.
  static std::vector<std::uint8_t> Rle8(const std::vector<std::uint8_t>& bmp) {
    std::vector<std::uint8_t> out(bmp.begin(), bmp.begin() + 1078);
    for (int y = 0; y < 192; ++y) {
      const std::uint8_t* row = &bmp[1078 + 128 * static_cast<std::size_t>(y)];
      int x = 0;
      while (x < 128) {
        int run = 1;
        while (x + run < 128 && row[x + run] == row[x]) ++run;
        // An absolute run needs at least 3 pixels, because after a zero byte the counts 0, 1 and 2
        // mean end of line, end of bitmap and delta. One or two leftover pixels are therefore
        // written as encoded runs.
        if (run >= 2 || 128 - x < 3) {
          out.push_back(static_cast<std::uint8_t>(run));
          out.push_back(row[x]);
          x += run;
        } else {
          // Absolute runs are padded to an even length: 9 values take 2 + 9 + 1 = 12 bytes. The
          // count never drops below 3 here, as the branch above took the shorter rests.
          const int n = std::min(128 - x, 9);  // odd: padded
          out.push_back(0);
          out.push_back(static_cast<std::uint8_t>(n));
          out.insert(out.end(), row + x, row + x + n);
          if (n % 2) out.push_back(0);
          x += n;
        }
      }
      // The pair 0, 0 ends each row; 0, 1 after the last row ends the bitmap.
      out.push_back(0);
      out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    // Offset 30 is 14 bytes of file header plus 16 into the info header; 1 stands for RLE8.
    out[30] = 1;  // compression
    return out;
  }

  // Takes the bytes through the BMP reader first, so a test covers decoding and sheet reading
  // together.
  void LoadInto(int font, const std::vector<std::uint8_t>& bmp) {
    Dib sheet;
    sheet.LoadFromBytes(bmp);
    ReadFontSheet(sheet, fonts[font], palette);
  }

  test::TempDir dir;
  FontSet fonts = {};
  PaletteColors palette = kDefaultPalette;
};

TEST_F(FontSheetTest, NewSheetHasThePaletteGreysAndTheCharsInTheirCells) {
  const auto sheet = std::make_unique<Dib>(WriteFontSheet(fonts[1], palette));
  EXPECT_EQ(sheet->BitCount(), 8);
  EXPECT_EQ(sheet->Width(), 128);
  EXPECT_EQ(sheet->Height(), 192);
  for (int n = 0; n < 256; ++n) {
    // Past the 16 palette entries the table is a grey ramp: entry 200 is 0xC8C8C8.
    const TColor c = n < kPaletteSize ? palette[n] : 0x010101u * static_cast<TColor>(n);
    EXPECT_EQ(sheet->Colors()[n], (RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), 0})) << n;
  }
  // These chars sit at the corners and row changes of the grid. Char 200 is in column 8 of row 12,
  // so its cell starts at (64, 144).
  for (int c : {0, 15, 16, 200, 255})
    for (int y : {0, 11})
      for (int x : {0, 7})
        EXPECT_EQ(sheet->ScanLine(12 * (c / 16) + y)[8 * (c % 16) + x],
                  fonts[1][c].Pixels[8 * y + x])
            << c << " " << x << "," << y;

  // The first row stored in the file is the bottom row of chars 240..255.
  const auto bytes = sheet->SaveToBytes();
  ASSERT_EQ(bytes.size(), 25654u);
  for (int x = 0; x < 128; ++x)
    ASSERT_EQ(bytes[1078 + x], fonts[1][240 + x / 8].Pixels[8 * 11 + x % 8]) << x;
}

TEST_F(FontSheetTest, SavedSheetLoadsBackEveryValue) {
  // Every value 0..255 in every position of the font somewhere.
  for (int c = 0; c < 256; ++c)
    for (int i = 0; i < kPixelCount; ++i)
      fonts[2][c].Pixels[i] = static_cast<std::uint8_t>(c + 7 * i);
  // Taken after the font is filled and before it is wiped, so it is what the load has to restore.
  const auto font = Store();

  const std::string path = dir.file("font.bmp");
  WriteFontSheet(fonts[2], palette).SaveToFile(path);

  // Wipes the pixels alone. Widths stay, since a sheet carries none and loading must leave them as
  // they are.
  for (int c = 0; c < 256; ++c) std::memset(fonts[2][c].Pixels, 0xCC, kPixelCount);
  Dib loaded;
  loaded.LoadFromFile(path);
  ReadFontSheet(loaded, fonts[2], palette);
  EXPECT_EQ(Store(), font);  // widths and the other fonts too
}

TEST_F(FontSheetTest, TopDownRleAndRecolouredSheetsLoadLikeThePlainOne) {
  const auto plain = WriteFontSheet(fonts[0], palette).SaveToBytes();
  auto recoloured = plain;
  // Bytes 54 to 1077 are the colour table. Changing them must not matter, because an 8-bit sheet
  // is read by index.
  for (std::size_t i = 54; i < 1078; ++i) recoloured[i] = static_cast<std::uint8_t>(~i);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> sheets = {
      {"top-down", TopDown(plain)}, {"RLE8", Rle8(plain)}, {"recoloured", recoloured}};
  const auto expected = Store();
  for (const auto& [name, bytes] : sheets) {
    SCOPED_TRACE(name);
    // Guards the test itself: a helper that returned the plain sheet would prove nothing.
    ASSERT_NE(bytes, plain);
    // Cleared for each sheet, so the pixels of the previous one cannot make this one pass.
    for (int c = 0; c < 256; ++c) std::memset(fonts[0][c].Pixels, 0, kPixelCount);
    LoadInto(0, bytes);
    EXPECT_EQ(Store(), expected);
  }
}

TEST_F(FontSheetTest, LargerSheetLoadsFromItsTopLeft) {
  auto sheet = std::make_unique<Dib>();
  sheet->SetWidth(131);
  sheet->SetHeight(200);
  // The surplus is 3 columns and 8 rows. Since x ^ y depends on both coordinates, a wrong row step
  // or cell origin shows: char 17 starts at (8, 12) and must begin with 8 ^ 12 = 4.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 131; ++x) sheet->ScanLine(y)[x] = static_cast<std::uint8_t>(x ^ y);
  ReadFontSheet(*sheet, fonts[1], palette);
  for (int c = 0; c < 256; ++c)
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(fonts[1][c].Pixels[8 * y + x], ((8 * (c % 16) + x) ^ (12 * (c / 16) + y))) << c;
}

// A colour sheet of the given bits whose pixel (x, y) has colour(x, y).
template <class Colour>
std::unique_ptr<Dib> ColourSheet(int bits, int width, int height, Colour colour) {
  // Takes 16, 24 or 32 bits; the pixel is written as two bytes or as blue, green, red.
  auto sheet = std::make_unique<Dib>();
  sheet->SetBitCount(bits);
  sheet->SetWidth(width);
  sheet->SetHeight(height);
  const int bytes = bits / 8;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TColor c = colour(x, y);
      std::uint8_t* p = sheet->ScanLine(y) + bytes * x;
      if (bits == 16) {
        // 5-5-5, red on top: the palette's GBA colours come back exactly.
        const GbaColor v = GbaFromColor(c);
        // GBA colours have red in the low bits, the BMP pixel has it in the high ones, so the
        // outer channels swap: pure red 0x001F becomes 0x7C00.
        const unsigned pixel = (v & 31u) << 10 | (v >> 5 & 31u) << 5 | (v >> 10 & 31u);
        p[0] = static_cast<std::uint8_t>(pixel);
        p[1] = static_cast<std::uint8_t>(pixel >> 8);
      } else {
        p[0] = BlueOf(c);
        p[1] = GreenOf(c);
        p[2] = RedOf(c);
        if (bits == 32) p[3] = 0x7F;  // an alpha the sheet ignores
      }
    }
  return sheet;
}

TEST_F(FontSheetTest, ColourSheetIsTakenByExactPaletteColour) {
  // GBA colours, so that the 16-bit sheet holds them too; 9 repeats 5, and
  // the top byte of an entry is not part of its colour.
  for (int i = 0; i < kPaletteSize; ++i)
    palette[i] = ColorFromGba(static_cast<GbaColor>(i * 2021 + 7)) | (i == 3 ? 0xFF000000u : 0);
  // With two equal entries the lower index wins, so pixels painted with entry 9 come back as 5.
  palette[9] = palette[5];
  auto index = [](int x, int y) { return (x * 7 + y * 3) % kPaletteSize; };
  std::uint8_t widths[kCharCount];
  for (int c = 0; c < kCharCount; ++c) widths[c] = fonts[1][c].Width;
  for (int bits : {16, 24, 32}) {
    SCOPED_TRACE(bits);
    // 0xEE is no palette index, so a pixel that the load skips cannot pass for a result.
    for (int c = 0; c < 256; ++c) std::memset(fonts[1][c].Pixels, 0xEE, kPixelCount);
    // Larger than a sheet: the rest is not read, whatever its colours.
    auto sheet = ColourSheet(bits, 136, 200, [&](int x, int y) {
      // The mask drops the top byte that entry 3 carries, so the sheet holds the bare colour and
      // the match has to ignore that byte in the palette.
      return x < 128 && y < 192 ? palette[index(x, y)] & 0xFFFFFF : 0x123456;
    });
    ReadFontSheet(*sheet, fonts[1], palette);
    EXPECT_EQ(sheet->BitCount(), bits);
    for (int c = 0; c < 256; ++c)
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
          const int expected = index(8 * (c % 16) + x, 12 * (c / 16) + y);
          ASSERT_EQ(fonts[1][c].Pixels[8 * y + x], expected == 9 ? 5 : expected)
              << c << " " << x << "," << y;
        }
    for (int c = 0; c < 256; ++c) ASSERT_EQ(fonts[1][c].Width, widths[c]) << c;
  }
}

TEST_F(FontSheetTest, ColourOutsideThePaletteRefusesTheSheetNamingTheFirstPixel) {
  // The fixture's palette holds (1, 2, 3) at entry 4; it has to go for that colour to be foreign.
  palette[4] = 0;  // no longer (1, 2, 3)
  const auto font = Store();
  // Foreign colours at (90, 101) and later in reading order at (5, 150): the
  // first row by row is named.
  auto sheet = ColourSheet(24, 128, 192, [&](int x, int y) {
    // A scan column by column would meet (5, 150) first and name the wrong pixel.
    return (x == 90 && y == 101) || (x == 5 && y == 150) ? MakeColor(1, 2, 3) : palette[1];
  });
  try {
    ReadFontSheet(*sheet, fonts[2], palette);
    ADD_FAILURE() << "the sheet was taken";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(),
                 "pixel (90, 101) has colour #010203, which is none of the font's 16 colours; "
                 "save the sheet with indexed colours or with the font's palette");
  }
  // The 101 rows above the foreign pixel are all valid, yet none may have been stored: colours are
  // checked before the font is written.
  EXPECT_EQ(Store(), font);
}

TEST_F(FontSheetTest, UnfitSheetIsRefusedBeforeAnythingChanges) {
  struct Case {
    const char* name;
    int bits, width, height;
    std::string message;
  };
  const std::string eightBits = "A font sheet must have 8 bits per pixel; this picture has ";
  // The messages also fix the order of the checks. The empty sheet is refused for its missing row
  // and not for its width, and the short 24-bit one for its height although its colours are
  // foreign too. The 4-bit sheet has 128 bytes per row, enough for a plain read, so just its bit
  // count stands against it.
  const Case cases[] = {
      {"short", 8, 128, 100, "Scanline index out of bounds (100)"},
      {"empty", 8, 0, 0, "Scanline index out of bounds (0)"},
      {"no rows", 8, 128, 0, "Scanline index out of bounds (0)"},
      {"narrow", 8, 127, 192,
       "A font sheet must be at least 128 pixels wide; this picture is 127."},
      // A colour sheet is read by colour: 0xAB everywhere is none of the
      // palette's.
      {"24 bits", 24, 128, 192,
       "pixel (0, 0) has colour #ABABAB, which is none of the font's 16 colours; save the sheet "
       "with indexed colours or with the font's palette"},
      {"short 24 bits", 24, 128, 191, "Scanline index out of bounds (191)"},
      {"4 bits", 4, 256, 192, eightBits + "4."},
  };
  const auto font = Store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dib sheet;
    sheet.SetBitCount(c.bits);
    sheet.SetWidth(c.width);
    sheet.SetHeight(c.height);
    // Sets each pixel byte to 0xAB, which makes the 24-bit pixels #ABABAB.
    sheet.Fill(0xAB);
    try {
      ReadFontSheet(sheet, fonts[0], palette);
      ADD_FAILURE() << "the sheet was taken";
    } catch (const DibError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    // The sheet of 100 rows has 8 complete rows of chars, and still none of them may reach the
    // font.
    EXPECT_EQ(Store(), font);
  }
}

}  // namespace
}  // namespace kestrin
