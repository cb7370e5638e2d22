// extract, export, import and patch through the real program, each checked
// against what the test works out by itself from the input files.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "PatchAppliers.h"
#include "PngMaker.h"
#include "RunKestrin.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "bitmap/Png.h"
#include "font/FontFile.h"
#include "palette/PaletteFile.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::LineCount;
using test::Outcome;
using test::RandomBytes;
using test::ReadBytes;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

// Runs the real program on a random font file and a random ROM in a temporary folder, then
// compares the files on disk with results computed here from the same inputs. The fixture builds
// both inputs anew for each test and keeps their contents in memory as the reference. Export and
// import share one mapping between sheet and font, in which 16 chars of 8 pixels across and 16
// rows of 12 pixels down make 128 x 192. Refusals are checked through a snapshot of the folder,
// and patches by applying them and comparing with a ROM that the insert command changed.
constexpr int kSheetWidth = 128, kSheetHeight = 192;

// Pixel (x, y) of a font's sheet: char (y / 12) * 16 + x / 8.
template <class F>
auto& SheetPixel(F& font, int x, int y) {
  // Pixel (37, 101) lies in char row 8 and column 4, so in char 132, and there in row 5 and column
  // 5, which is index 45. The coordinates are not checked and must lie inside the sheet.
  return font[(y / 12) * 16 + x / 8].Pixels[(y % 12) * 8 + x % 8];
}

// The braces fill the members in the order blue, green, red, with a zero last, so red and blue
// swap places compared with the arguments of MakeColor.
RgbQuad Quad(TColor c) {
  return {BlueOf(c), GreenOf(c), RedOf(c), 0};
}

class FontCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = test::RandomDocument(11);
    WriteBytes(font, EncodeFontFile(*document));
    // The ROM is longer than the minimum, so the comparisons of whole images also cover bytes past
    // the smallest size.
    image = RandomBytes(kRomMinimumSize + 4099, 12);
    WriteBytes(rom, image);
    romFonts = std::make_unique<FontDocument>();
    // Only the font tables are decoded, so romFonts keeps the palette a new FontDocument starts
    // with, which is what extract is expected to write.
    DecodeRomFonts(std::span<const std::uint8_t, kRomFontTablesBytes>(image.data() + kRomFontBase,
                                                                      kRomFontTablesBytes),
                   romFonts->FontData);
  }

  // Runs a command that must succeed silently.
  void Succeed(const std::vector<std::string>& args) {
    // These are EXPECT checks, so a test goes on after a failed command and its later file
    // comparisons fail as well.
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
  }

  // dir must stay the first member: the initialisers of font and rom call dir.file, and members
  // are initialised in the order of their declaration.
  TempDir dir;
  const std::string font = dir.file("font.kft"), rom = dir.file("game.gba");
  std::unique_ptr<FontDocument> document, romFonts;  // romFonts: the ROM's, default palette
  std::vector<std::uint8_t> image;
};

TEST_F(FontCommandsTest, ExtractWritesTheRomsFontsWithTheDefaultPalette) {
  const std::string out = dir.file("out.kft");
  Succeed({"extract", rom, out});
  EXPECT_TRUE(ReadBytes(out) == EncodeFontFile(*romFonts));
  EXPECT_TRUE(ReadBytes(rom) == image);

  // An existing font file is replaced as a whole.
  Succeed({"extract", rom, font});
  // font.kft held the random document until now, and since all bytes are compared, anything left
  // of it would show.
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*romFonts));
}

TEST_F(FontCommandsTest, ExportWritesOneFontAsASheetInItsPalette) {
  const std::string act = dir.file("colours.act"), rgb = dir.file("colours.RGB");
  const auto actBytes = RandomBytes(kActFileBytes, 13), rgbBytes = RandomBytes(kRgbFileBytes, 14);
  WriteBytes(act, actBytes);
  WriteBytes(rgb, rgbBytes);
  PaletteColors actPalette{}, rgbPalette{};
  for (int i = 0; i < kPaletteSize; ++i) {
    actPalette[i] = MakeColor(actBytes[3 * i], actBytes[3 * i + 1], actBytes[3 * i + 2]);
    // Two bytes make one little-endian word with red in the lowest five bits, then green, then
    // blue, and each part is multiplied by 8. Bytes 1F 7C give 0x7C1F, so red 31 becomes 248,
    // green is 0 and blue is 248.
    const unsigned v = rgbBytes[2 * i] | rgbBytes[2 * i + 1] << 8;
    rgbPalette[i] = MakeColor(static_cast<std::uint8_t>((v & 31) * 8),
                              static_cast<std::uint8_t>((v >> 5 & 31) * 8),
                              static_cast<std::uint8_t>((v >> 10 & 31) * 8));
  }
  // The font here counts from 0 while --font counts from 1, so "--font 2" goes with 1. The
  // reference points into the fixture's documents, which outlive the cases.
  struct Case {
    std::vector<std::string> args;
    const FontSet& fonts;
    int font;
    PaletteColors palette;
  };
  const std::string bmp = dir.file("sheet.bmp"), png = dir.file("sheet.png");
  // Between them the cases cover both inputs, the default font, both ways to write --font, an
  // extension in capitals and both palette formats.
  const Case cases[] = {
      {{"export", font, bmp}, document->FontData, 0, document->Palette},
      {{"export", font, png, "--font", "2"}, document->FontData, 1, document->Palette},
      {{"export", rom, dir.file("sheet.PNG"), "--font=3"}, romFonts->FontData, 2, kDefaultPalette},
      {{"export", font, png, "--palette", act, "--font", "3"}, document->FontData, 2, actPalette},
      {{"export", rom, bmp, "--palette", rgb}, romFonts->FontData, 0, rgbPalette},
  };
  for (const Case& c : cases) {
    const std::string& picture = c.args[2];
    SCOPED_TRACE(c.args[1] + " -> " + picture + " font " + std::to_string(c.font + 1));
    // Several cases write to the same path. Without the removal, a command that wrote nothing
    // would be judged by the picture of an earlier case.
    std::filesystem::remove(picture);
    Succeed(c.args);
    const auto bytes = ReadBytes(picture);
    const bool isPng = picture.ends_with("png") || picture.ends_with("PNG");
    // The comparison below reads up to four bytes, so a file that is too short has to end the test
    // here.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), isPng ? "\x89PNG" : "BM", isPng ? 4 : 2), 0);
    Dib sheet;
    LoadPictureFile(sheet, picture);
    ASSERT_EQ(sheet.BitCount(), 8);
    ASSERT_EQ(sheet.Width(), kSheetWidth);
    ASSERT_EQ(sheet.Height(), kSheetHeight);
    // Differences are counted and reported as one number, since a wrong sheet could otherwise
    // print up to 24576 failures.
    int wrong = 0;
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x)
        wrong += sheet.PixelValue(x, y) != SheetPixel(c.fonts[c.font], x, y);
    EXPECT_EQ(wrong, 0);
    for (int i = 0; i < kPaletteSize; ++i) EXPECT_EQ(sheet.Colors()[i], Quad(c.palette[i])) << i;
  }
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*document));
  EXPECT_TRUE(ReadBytes(rom) == image);
  EXPECT_TRUE(ReadBytes(act) == actBytes);
}

TEST_F(FontCommandsTest, ImportTakesTheSheetsIndicesIntoOneFontOnly) {
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(kSheetWidth);
  sheet.SetHeight(kSheetHeight);
  // The values are whole bytes and may exceed 15. An indexed sheet is taken by pixel value, so
  // they must reach the font unchanged.
  const auto values = RandomBytes(kSheetWidth * kSheetHeight, 15);
  for (int y = 0; y < kSheetHeight; ++y)
    std::memcpy(sheet.ScanLine(y), &values[static_cast<std::size_t>(y) * kSheetWidth], kSheetWidth);
  const std::string bmp = dir.file("sheet.bmp"), png = dir.file("sheet.png");
  sheet.SaveToFile(bmp);
  SavePngToFile(sheet, png);

  struct Case {
    std::vector<std::string> args;
    int font;
  };
  const Case cases[] = {
      {{"import", bmp, font}, 0},
      {{"import", png, font, "--font", "3"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    // The font file is written afresh for each case, or the second result would still carry the
    // first import in font 1.
    WriteBytes(font, EncodeFontFile(*document));
    const auto pictureBefore = ReadBytes(c.args[1]);
    Succeed(c.args);
    // Only the chosen font's pixels change: its widths, the other fonts and
    // the palette stay.
    auto expected = std::make_unique<FontDocument>(*document);
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x)
        SheetPixel(expected->FontData[c.font], x, y) =
            values[static_cast<std::size_t>(y) * kSheetWidth + x];
    EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*expected));
    EXPECT_TRUE(ReadBytes(c.args[1]) == pictureBefore);
  }
}

TEST_F(FontCommandsTest, ColourSheetsAreImportedByPaletteColour) {
  // Greys in the even entries, colours in the odd ones; 13 repeats 5.
  for (int i = 0; i < kPaletteSize; ++i) {
    // The value runs from 3 to 243 without overflow. Entry 4 is the grey 67, 67, 67 and entry 5 is
    // the colour 83, 172, 77.
    const auto v = static_cast<std::uint8_t>(i * 16 + 3);
    document->Palette[i] =
        i % 2 ? MakeColor(v, static_cast<std::uint8_t>(255 - v), 77) : MakeColor(v, v, v);
  }
  // Two entries with the same colour make the match ambiguous; the expected document below takes
  // the lower one, 5.
  document->Palette[13] = document->Palette[5];
  auto index = [](int x, int y, bool grey) {
    // A grey PNG can hold only the greys of the even entries, so the lowest bit is cleared for it.
    // Pixel (1, 0) gives 5 in colour and 4 in grey.
    const int i = (x * 5 + y * 3) % kPaletteSize;
    return grey ? i & ~1 : i;
  };
  // The samples of a PNG of colour type colorType whose pixel (x, y) has
  // palette colour index(x, y), with a foreign colour at (37, 101) if asked.
  auto samples = [&](int colorType, bool foreign) {
    const bool grey = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
    const bool alpha = colorType == PNG_COLOR_TYPE_GRAY_ALPHA || colorType == PNG_COLOR_TYPE_RGBA;
    std::vector<std::uint16_t> out;
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x) {
        TColor c = document->Palette[index(x, y, grey)];
        // Neither colour is in the palette: its greys start at 3 and go up in steps of 32, and its
        // other entries have blue 77. The grey variant needs equal parts because just one sample
        // is stored.
        if (foreign && x == 37 && y == 101) c = grey ? MakeColor(2, 2, 2) : MakeColor(1, 2, 3);
        out.push_back(RedOf(c));
        if (!grey) {
          out.push_back(GreenOf(c));
          out.push_back(BlueOf(c));
        }
        // Alpha changes from column to column, so an import that let it influence the colour would
        // not give the expected indices.
        if (alpha) out.push_back(static_cast<std::uint16_t>(x));  // ignored
      }
    return out;
  };
  auto makeSheet = [](int colorType, std::vector<std::uint16_t> values) {
    test::PngFields fields;
    fields.width = kSheetWidth;
    fields.height = kSheetHeight;
    fields.colorType = colorType;
    fields.samples = std::move(values);
    return test::MakePng(fields);
  };
  struct Case {
    const char* name;
    int colorType;
  };
  const Case cases[] = {{"rgb.png", PNG_COLOR_TYPE_RGB},
                        {"rgba.png", PNG_COLOR_TYPE_RGBA},
                        {"grey.png", PNG_COLOR_TYPE_GRAY},
                        {"grey-alpha.png", PNG_COLOR_TYPE_GRAY_ALPHA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool grey =
        c.colorType == PNG_COLOR_TYPE_GRAY || c.colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
    const std::string picture = dir.file(c.name);
    WriteBytes(font, EncodeFontFile(*document));
    WriteBytes(picture, makeSheet(c.colorType, samples(c.colorType, false)));
    Succeed({"import", picture, font, "--font", "2"});
    auto expected = std::make_unique<FontDocument>(*document);
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x) {
        const int i = index(x, y, grey);
        // Pixels drawn with entry 13 come back as 5, its twin. Grey sheets use even entries alone
        // and are not affected.
        SheetPixel(expected->FontData[1], x, y) = static_cast<std::uint8_t>(i == 13 ? 5 : i);
      }
    EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*expected));

    // One pixel of a colour outside the palette refuses the whole sheet.
    WriteBytes(font, EncodeFontFile(*document));
    WriteBytes(picture, makeSheet(c.colorType, samples(c.colorType, true)));
    // The snapshot follows both writes, so it holds the fresh font file and the foreign sheet that
    // the refused import must leave alone.
    const auto before = Snapshot(dir);
    const Outcome r = RunKestrin({"import", picture, font, "--font", "2"}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "kestrin: " + picture + ": pixel (37, 101) has colour " +
                         (grey ? "#020202" : "#010203") +
                         ", which is none of the font's 16 colours; save the sheet with indexed "
                         "colours or with the font's palette\n");
    EXPECT_TRUE(Snapshot(dir) == before);
  }
}

TEST_F(FontCommandsTest, AnUnfitSheetLeavesTheFontFileByteForByte) {
  // Filling with 1 gives pixel value 1 in the indexed sheets and the colour #010101 in the 24-bit
  // one, which the expected message names.
  auto sheetOf = [](int bits, int width, int height) {
    Dib d;
    d.SetBitCount(bits);
    d.SetWidth(width);
    d.SetHeight(height);
    d.Fill(1);
    return d;
  };
  const std::string narrow = dir.file("narrow.bmp"), shortPng = dir.file("short.png");
  const std::string large = dir.file("odd.png"), fourBits = dir.file("four.bmp");
  const std::string trueColour = dir.file("colour.bmp"), notPicture = dir.file("text.png");
  const std::string cut = dir.file("cut.png"), missing = dir.file("missing.bmp");
  sheetOf(8, kSheetWidth - 1, kSheetHeight).SaveToFile(narrow);
  SavePngToFile(sheetOf(8, kSheetWidth, kSheetHeight - 1), shortPng);
  SavePngToFile(sheetOf(8, 2 * kSheetWidth, 2 * kSheetHeight), large);
  sheetOf(4, kSheetWidth, kSheetHeight).SaveToFile(fourBits);
  sheetOf(24, kSheetWidth, kSheetHeight).SaveToFile(trueColour);
  WriteBytes(notPicture, {'h', 'e', 'l', 'l', 'o'});
  // Half of a valid PNG still begins with the right signature, so the reading fails midway with
  // another message than a file that is no PNG at all.
  auto png = SavePngToBytes(sheetOf(8, kSheetWidth, kSheetHeight));
  png.resize(png.size() / 2);
  WriteBytes(cut, png);

  struct Case {
    std::string picture, problem;
  };
  // The true-colour sheet has the right size and therefore gets as far as its first pixel. That
  // case relies on the random palette not containing #010101.
  const Case cases[] = {
      {narrow, "a font sheet must be 128 x 192 pixels; " + narrow + " is 127 x 192"},
      {shortPng, "a font sheet must be 128 x 192 pixels; " + shortPng + " is 128 x 191"},
      // Never cut down to its top-left part.
      {large, "a font sheet must be 128 x 192 pixels; " + large + " is 256 x 384"},
      {fourBits, "must have 8 bits per pixel"},
      {trueColour, "pixel (0, 0) has colour #010101, which is none of the font's 16 colours"},
      {notPicture, "Invalid PNG"},
      {cut, "Stream read error"},
      {missing, "not found"},
  };
  // One snapshot serves all cases, as none of them may change a file or create one, not even the
  // missing picture.
  const auto before = Snapshot(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const Outcome r = RunKestrin({"import", c.picture, font, "--font", "2"}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.picture), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    EXPECT_TRUE(Snapshot(dir) == before);
  }
}

using test::ApplyBps;
using test::ApplyIps;

TEST_F(FontCommandsTest, PatchesTurnTheRomIntoTheInsertedOneAndLeaveItAlone) {
  const std::string inserted = dir.file("inserted.gba");
  std::filesystem::copy_file(rom, inserted);
  Succeed({"insert", font, inserted});
  const auto expected = ReadBytes(inserted);
  // If insert changed nothing, patches that do nothing would pass the checks below, so the test
  // stops here.
  ASSERT_FALSE(expected == image);

  for (const std::string name : {"fonts.ips", "fonts.bps", "FONTS.BPS"}) {
    SCOPED_TRACE(name);
    const std::string patch = dir.file(name);
    Succeed({"patch", font, rom, patch});
    EXPECT_TRUE(ReadBytes(rom) == image);
    const auto bytes = ReadBytes(patch);
    // The bound depends on the size of the font tables and not on that of the ROM, so a patch has
    // to leave out what did not change.
    EXPECT_LT(bytes.size(), 4 * kRomFontTablesBytes);
    // The ending is compared in lower case, so FONTS.BPS goes to ApplyBps as it should, but a name
    // ending in IPS would go there too.
    const auto patched = name.ends_with("ips") ? ApplyIps(image, bytes) : ApplyBps(image, bytes);
    EXPECT_TRUE(patched == expected);
  }

  // A ROM that already holds the fonts gives an empty patch.
  const std::string emptyIps = dir.file("same.ips"), emptyBps = dir.file("same.bps");
  Succeed({"patch", font, inserted, emptyIps});
  Succeed({"patch", font, inserted, emptyBps});
  // With no records, an IPS patch is just its opening PATCH and its closing EOF, eight bytes.
  const std::vector<std::uint8_t> ipsEnvelope{'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'};
  EXPECT_TRUE(ReadBytes(emptyIps) == ipsEnvelope);
  const auto bps = ReadBytes(emptyBps);
  // A BPS patch carries sizes and checksums even when nothing changes, so it is checked by
  // applying it and by its length instead of by fixed bytes.
  EXPECT_TRUE(ApplyBps(expected, bps) == expected);
  EXPECT_LT(bps.size(), 32u);
  EXPECT_TRUE(ReadBytes(inserted) == expected);
}

}  // namespace
}  // namespace kestrin
