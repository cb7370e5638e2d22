// Export and sheet import as functions on bytes: the format follows the
// name, and a sheet exported imports back to the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "bitmap/Dib.h"
#include "bitmap/FontSheet.h"
#include "faces/BdfWriter.h"
#include "ops/FontExport.h"
#include "ops/SheetImport.h"
#include "tests/ops/FontHolder.h"

namespace kestrin {
namespace {

using test::FontHolder;

// Exports a font to bytes in the format its file name asks for, and imports sheets back over
// another font. Drawn supplies the font: its widths run from 0 to 8 and its pixels from 0 to 3,
// shifted by one from each char to the next, so no char is blank and neighbours differ. The round
// trip compares pixels with this font and widths with the one given to the import. The remaining
// tests build bitmaps of the wrong size by hand to reach the two ways a sheet is refused.
std::unique_ptr<FontHolder> Drawn() {
  auto font = std::make_unique<FontHolder>();
  for (int c = 0; c < kCharCount; ++c) {
    font->chars[c].Width = static_cast<std::uint8_t>(c % 9);
    for (int i = 0; i < kPixelCount; ++i)
      font->chars[c].Pixels[i] = static_cast<std::uint8_t>((c + i) % 4);
  }
  return font;
}

// The first n bytes as text, for comparing a file's signature. There must be at least n bytes, as
// the length isn't checked.
std::string Start(const std::vector<std::uint8_t>& bytes, std::size_t n) {
  return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

TEST(FontExportTest, TheNameChoosesTheFormatInAnyCase) {
  const auto font = Drawn();
  const PaletteColors palette = kDefaultPalette;
  EXPECT_EQ(Start(ExportFont({font->chars, palette, nullptr, "a/Font.BDF"}).bytes, 9), "STARTFONT");
  // The hex escape ends before P, which is no hex digit, so the literal is the four bytes 0x89, P,
  // N, G.
  EXPECT_EQ(Start(ExportFont({font->chars, palette, nullptr, "font.PnG"}).bytes, 4), "\x89PNG");
  EXPECT_EQ(Start(ExportFont({font->chars, palette, nullptr, "font.bmp"}).bytes, 2), "BM");
  // A BDF font is named by its file.
  const auto bdf = ExportFont({font->chars, palette, nullptr, "dir/Menu Font.bdf"}).bytes;
  EXPECT_NE(std::string(bdf.begin(), bdf.end()).find("Menu Font"), std::string::npos);
}

TEST(FontExportTest, AFontThatBdfCannotHoldNamesTheFile) {
  auto font = Drawn();
  // Drawn's pixels stop at 3, so this one value is what makes the export fail.
  font->chars[65].Pixels[0] = 7;
  try {
    ExportFont({font->chars, kDefaultPalette, nullptr, "out.bdf"});
    FAIL() << "no BdfError";
  } catch (const BdfError& e) {
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the file name. The rest of its wording is left open.
    EXPECT_EQ(std::string(e.what()).rfind("out.bdf: ", 0), 0u) << e.what();
  }
}

TEST(SheetImportTest, AnExportedSheetImportsBackItsPixelsNotItsWidths) {
  const auto drawn = Drawn();
  const PaletteColors palette = kDefaultPalette;
  for (const char* name : {"sheet.bmp", "sheet.png"}) {
    const std::vector<std::uint8_t> bytes =
        ExportFont({drawn->chars, palette, nullptr, name}).bytes;
    auto blank = std::make_unique<FontHolder>();
    // Drawn gives char 3 a width of 3, so finding 5 after the import shows that widths come from
    // the font passed in, not from the exported one.
    blank->chars[3].Width = 5;
    const auto imported =
        std::make_unique<ImportedSheet>(ImportSheet({bytes, name, blank->chars, palette, true}));
    // Every char has ink, so every one differs from the blank font.
    EXPECT_EQ(imported->changed, kCharCount) << name;
    for (int c = 0; c < kCharCount; ++c)
      ASSERT_TRUE(std::equal(std::begin(drawn->chars[c].Pixels), std::end(drawn->chars[c].Pixels),
                             std::begin(imported->font[c].Pixels)))
          << name << " char " << c;
    EXPECT_EQ(imported->font[3].Width, 5) << name;
    // Imported again into itself, nothing changes.
    EXPECT_EQ(ImportSheet({bytes, name, imported->font, palette, true}).changed, 0) << name;
  }
}

TEST(SheetImportTest, ASheetOfAnotherSizeIsRefusedOnlyWhenExactSizeIsAsked) {
  const auto drawn = Drawn();
  const PaletteColors palette = kDefaultPalette;
  // Despite its name, this is the sheet of ordinary size. It only supplies the rows for the wider
  // bitmap built next.
  Dib larger = WriteFontSheet(drawn->chars, palette);
  Dib sheet;
  sheet.SetBitCount(8);
  // Eight columns more than a sheet has: 128 + 8 = 136. At 8 bits a pixel is one byte, so copying
  // kFontSheetWidth bytes a row fills the left part and leaves the added columns without glyphs.
  sheet.SetWidth(kFontSheetWidth + 8);
  sheet.SetHeight(kFontSheetHeight);
  for (int y = 0; y < kFontSheetHeight; ++y)
    std::copy_n(larger.ScanLine(y), kFontSheetWidth, sheet.ScanLine(y));
  const std::vector<std::uint8_t> bytes = sheet.SaveToBytes();
  auto blank = std::make_unique<FontHolder>();
  try {
    ImportSheet({bytes, "wide.bmp", blank->chars, palette, true});
    FAIL() << "no SheetSizeError";
  } catch (const SheetSizeError& e) {
    EXPECT_STREQ(e.what(), "a font sheet must be 128 x 192 pixels; wide.bmp is 136 x 192");
  }
  // The count shows that each char now differs from the blank font, not that its pixels are the
  // right ones.
  EXPECT_EQ(ImportSheet({bytes, "wide.bmp", blank->chars, palette, false}).changed, kCharCount);
}

TEST(SheetImportTest, AShortSheetChangesNothingAndSaysWhy) {
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(kFontSheetWidth);
  // Rows 0 to 99 exist, so the first row missing is 100, the number in the message. With exact
  // size not asked for, the failure comes from reading the rows instead of from the size check.
  sheet.SetHeight(100);
  const std::vector<std::uint8_t> bytes = sheet.SaveToBytes();
  auto blank = std::make_unique<FontHolder>();
  try {
    ImportSheet({bytes, "short.bmp", blank->chars, kDefaultPalette, false});
    FAIL() << "no DibError";
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Scanline index out of bounds (100)");
  }
}

}  // namespace
}  // namespace kestrin
