// glyphs, fit-widths, new, BDF export and text palettes through the real
// program.
#include <gtest/gtest.h>

#include <memory>

#include "RunKestrin.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "faces/GlyphImport.h"
#include "faces/GlyphNotes.h"
#include "faces/SizeFit.h"
#include "font/FontFile.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

using test::LineCount;
using test::Outcome;
using test::ReadBytes;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

// Runs the real program on a random font file in a temporary folder and compares the file, the
// messages and the exit code with what the test expects. Expected glyphs come from calling the
// rendering and fitting functions directly on the same face, so those tests check options, codes
// and writing, not the shapes of the letters. Commands that fail are checked against a snapshot of
// the folder taken before them. The glyph tests need DejaVu Sans at this path and fail where it is
// not installed.
const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The characters are handed on one for one, so the line ends in the text, CR LF included, are part
// of the test data.
void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class GlyphCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = test::RandomDocument(51);
    WriteBytes(font, EncodeFontFile(*document));
    // Each line gives a code in hex and its character in UTF-8. The last one has a code of two
    // bytes, which cannot name one of the font's chars, and a later test expects the letter to be
    // refused for it.
    WriteText(table, "41=A\n81=\xC4\x85\n88=\xC5\x82\n8A8B=\xC5\x8B\n");  // A, ą, ł, ŋ
  }

  // Runs a command that must succeed and say nothing, or only what is given.
  void Succeed(const std::vector<std::string>& args, const std::string& says = "") {
    // Standard error must match in full, so by default a command that gives even one warning or
    // note fails here.
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, says);
  }

  // A file that cannot be loaded is recorded as a failure, but the caller still gets a document
  // and may use the pointer without a check.
  std::unique_ptr<FontDocument> Read(const std::string& path) {
    auto read = std::make_unique<FontDocument>();
    EXPECT_TRUE(LoadFontFile(path, *read));
    return read;
  }

  // The two paths below are built by calling dir.file, so dir has to be declared before them.
  TempDir dir;
  const std::string font = dir.file("font.kft"), table = dir.file("polish.tbl");
  std::unique_ptr<FontDocument> document;
};

TEST_F(GlyphCommandsTest, GlyphsGoIntoTheCharsOfTheirCodesAndNowhereElse) {
  // The character at index i belongs in the char at codes[i], so both lists need the same length.
  // The font counts from 0, unlike --font.
  struct Case {
    std::vector<std::string> options;
    std::u32string characters;
    std::vector<std::uint8_t> codes;
    int font;
    GlyphSettings settings;
  };
  GlyphSettings small;
  small.size = 10;
  small.baseline = 10;
  small.ink = 3;
  small.gap = 0;
  GlyphSettings advances;
  advances.advance = true;
  // The first case pairs --baseline 9 with default settings, whose baseline is 9 too. The option
  // is still needed, because without it the command prints a note on the baseline and Succeed
  // would fail.
  const Case cases[] = {
      {{"--baseline", "9"}, U"Aex", {'A', 'e', 'x'}, 0, GlyphSettings{}},
      {{"--font", "2", "--size", "10", "--baseline=10", "--ink", "3", "--gap", "0", "--table",
        table},
       U"\u0105\u0142A",
       {0x81, 0x88, 'A'},
       1,
       small},
      {{"--font", "3", "--advance", "--baseline", "9"}, U"ix", {'i', 'x'}, 2, advances},
  };
  FaceFile face(kDejaVuSans);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    WriteBytes(font, EncodeFontFile(*document));
    std::string characters;
    for (const char32_t ch : c.characters) AppendUtf8(characters, ch);
    std::vector<std::string> args = {"glyphs", font, kDejaVuSans, characters};
    args.insert(args.end(), c.options.begin(), c.options.end());
    Succeed(args);

    std::vector<CharacterCode> coded;
    for (std::size_t i = 0; i < c.codes.size(); ++i) coded.push_back({c.characters[i], c.codes[i]});
    const GlyphImport import = RenderGlyphs(face, coded, c.settings);
    FontDocument expected = *document;
    // The glyphs go into a copy of the whole document, so the comparison also shows that the other
    // chars, the other fonts and the palette stay as they were.
    ApplyGlyphs(expected.FontData[c.font], import.glyphs);
    EXPECT_TRUE(*Read(font) == expected);
    for (const std::uint8_t code : c.codes)  // the glyphs did change the chars
      EXPECT_NE(expected.FontData[c.font][code], document->FontData[c.font][code]) << int{code};
  }
}

// The letters of the example: at 12 pixels on row 9 the accents of the
// capitals are cut, and what is left of them is the same.
TEST_F(GlyphCommandsTest, CutGlyphsAndLettersThatComeOutTheSameAreNamed) {
  const std::string face = "kestrin: " + kDejaVuSans + ": ";
  // This run also prepares the next one: it leaves the cut l in char 0x6C, which the last two
  // warnings expected below refer to. The font file must not be written afresh in between.
  Succeed({"glyphs", font, kDejaVuSans, "l", "--baseline", "9"},
          face + "l (U+006C): 1 row cut at the top\n");
  const Outcome r = RunKestrin(
      {"glyphs", font, kDejaVuSans, "\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF", "--baseline", "9"},
      dir);
  EXPECT_EQ(r.exitCode, 0);
  // The order is part of what is checked: first the cuts in the order of the argument, then new
  // letters that equal one another, then new letters that equal a char already in the font.
  EXPECT_EQ(r.err, face + "\u00C9 (U+00C9): 3 rows cut at the top\n" + face +
                       "\u00C8 (U+00C8): 3 rows cut at the top\n" + face +
                       "\u00CA (U+00CA): 3 rows cut at the top\n" + face +
                       "\u00CB (U+00CB): 2 rows cut at the top\n" + face +
                       "\u00CE (U+00CE): 3 rows cut at the top and 1 column cut at the left\n" +
                       face + "\u00CF (U+00CF): 2 rows cut at the top\n" +
                       "kestrin: \u00C9, \u00C8, \u00CA and \u00CB come out the same\n"
                       "kestrin: \u00CE and \u00CF come out the same\n"
                       "kestrin: \u00CE comes out the same as char 0x6C (l) of the font\n"
                       "kestrin: \u00CF comes out the same as char 0x6C (l) of the font\n");
  // Warnings only: the letters went in.
  const auto read = Read(font);
  // Without a table the code is the one of Windows-1252, 0xC9 and 0xCB here. The two accents lose
  // 3 and 2 rows, yet the records end up equal.
  EXPECT_EQ(read->FontData[0][0xC9], read->FontData[0][0xCB]);
  EXPECT_NE(read->FontData[0][0xC9], document->FontData[0][0xC9]);
}

TEST_F(GlyphCommandsTest, ABdfFontComesBackWithTheSameCharsAndWidths) {
  // Two bits a pixel, as the ROM holds them.
  for (auto& f : document->FontData)
    for (CharRecord& r : f)
      for (auto& p : r.Pixels) p &= 3;
  // The masking changed only the document in memory, so the file has to be written again before
  // the export.
  WriteBytes(font, EncodeFontFile(*document));
  const std::string bdf = dir.file("font2.bdf"), back = dir.file("back.kft");
  WriteBytes(back, EncodeFontFile(FontDocument{}));

  // Every code but 0, which no argument can hold, through Windows-1252.
  Succeed({"export", font, bdf, "--font", "2"});
  std::string characters;
  // An argument ends at its first zero byte, which is why code 0 is left out. The null table
  // selects Windows-1252, and value() would throw if a code had no character; 0x81, for instance,
  // stands for U+0081.
  for (int code = 1; code < kCharCount; ++code)
    AppendUtf8(characters, CharacterOfCode(static_cast<std::uint8_t>(code), nullptr).value());
  // Font 2 is exported and comes back as font 3, so a mix-up of the font numbers would show.
  // --advance takes the widths from the BDF, and the given baseline keeps the note about it off
  // standard error.
  Succeed({"glyphs", back, bdf, characters, "--advance", "--font", "3", "--baseline", "9"});
  const auto read = Read(back);
  for (int code = 1; code < kCharCount; ++code)
    EXPECT_EQ(read->FontData[2][code], document->FontData[1][code]) << code;
  // Code 0 was not in the argument, so its char must be as empty as in the new file.
  EXPECT_EQ(read->FontData[2][0], CharRecord{});

  // Through a table: its characters, in the chars of its codes.
  Succeed({"export", font, bdf, "--table", table});
  const std::vector<std::uint8_t> bytes = ReadBytes(bdf);
  const std::string text(bytes.begin(), bytes.end());
  // 322 is U+0142 in decimal. Char 0x42, which is 66, has no character in the table and is
  // therefore written with -1 and its code after it.
  EXPECT_NE(text.find("ENCODING 322\n"), std::string::npos);    // ł
  EXPECT_NE(text.find("ENCODING -1 66\n"), std::string::npos);  // B has no entry
  // The literal is split because a hex escape takes in all hex digits that follow it; joined,
  // \x85A would be read as one escape.
  Succeed({"glyphs", back, bdf,
           "\xC5\x82\xC4\x85"
           "A",
           "--advance", "--table", table, "--baseline", "9"});
  for (const int code : {0x41, 0x81, 0x88})
    EXPECT_EQ(Read(back)->FontData[0][code], document->FontData[0][code]) << code;
}

TEST_F(GlyphCommandsTest, FitWidthsFitsTheCharsWithInkOfOneFont) {
  // The font is emptied first, so the chars set below are the only ones with ink and the others
  // must keep their widths.
  for (CharRecord& r : document->FontData[1]) r = CharRecord{};
  Font& second = document->FontData[1];
  // The index is 8 times the row plus the column: i has its ink in column 2 and m in column 6. The
  // differing values 1 and 9 both count as ink, and the space has a width but no ink.
  second['i'].Pixels[8 * 4 + 2] = 1;
  second['m'].Pixels[8 * 11 + 6] = 9;
  second[' '].Width = 4;
  WriteBytes(font, EncodeFontFile(*document));
  Succeed({"fit-widths", font, "--font", "2", "--gap", "2"});
  FontDocument expected = *document;
  // The width is the last column with ink, plus 1, plus the gap: 2 + 1 + 2 = 5 for i and 6 + 1 + 2
  // = 9 for m.
  expected.FontData[1]['i'].Width = 5;
  expected.FontData[1]['m'].Width = 9;
  EXPECT_TRUE(*Read(font) == expected);
  Succeed({"fit-widths", font, "--font=2"});
  // Without --gap the gap is 1, giving 4 and 8. The widths shrink from those of the run before, so
  // they come from the ink and not from the old widths.
  expected.FontData[1]['i'].Width = 4;
  expected.FontData[1]['m'].Width = 8;
  EXPECT_TRUE(*Read(font) == expected);
}

TEST_F(GlyphCommandsTest, ExportTakesTheColoursOfTextPalettes) {
  const std::string pal = dir.file("two.pal"), gpl = dir.file("one.gpl");
  const std::string sheet = dir.file("sheet.bmp");
  // Both palettes hold fewer than 16 colours, two and one, in the two text formats. The first has
  // CR LF line ends, the second a tab and a name after the colour.
  WriteText(pal, "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6\r\n");
  WriteText(gpl, "GIMP Palette\nName: One\n#\n10 20 30\tFirst\n");
  // Both expectations start from the font's own palette, because entries the file does not give
  // keep the font's colours.
  PaletteColors two = document->Palette, one = document->Palette;
  two[0] = MakeColor(1, 2, 3);
  two[1] = MakeColor(4, 5, 6);
  one[0] = MakeColor(10, 20, 30);
  for (const auto& [file, colours] : {std::pair{pal, two}, std::pair{gpl, one}}) {
    Succeed({"export", font, sheet, "--palette", file});
    Dib picture;
    LoadPictureFile(picture, sheet);
    for (int i = 0; i < kPaletteSize; ++i) {
      const RgbQuad q = picture.Colors()[i];
      EXPECT_EQ(MakeColor(q.Red, q.Green, q.Blue), colours[i]) << file << " " << i;
    }
  }
}

TEST_F(GlyphCommandsTest, ARefusalNamesTheProblemAndChangesNothing) {
  const std::string notes = dir.file("notes.ttf"), badPal = dir.file("bad.pal");
  const std::string bdf = dir.file("out.bdf"), badTable = dir.file("bad.tbl");
  WriteText(notes, "not a font\n");
  WriteText(badPal, "JASC-PAL\n0100\n16\n0 0 0\n");
  WriteText(badTable, "414=A\n");
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  // The letters are chosen to fail at different steps. Without a table two letters have no code
  // and both are named; with it 0x88 covers the first and just the second remains. U+0081 has a
  // code but no glyph in the face. The BDF export is refused over the pixels of the random
  // document, which are not limited to two bits here.
  const Case cases[] = {
      {{"glyphs", font, kDejaVuSans, "A\xC5\x82\xC5\xBC"},
       "no Windows-1252 code for \xC5\x82 (U+0142), \xC5\xBC (U+017C)"},
      {{"glyphs", font, kDejaVuSans, "A\xC5\x82\xC5\xBC", "--table", table},
       table + ": no code for \xC5\xBC (U+017C)"},
      {{"glyphs", font, kDejaVuSans, "\xC5\x8B", "--table", table}, "no code for \xC5\x8B"},
      {{"glyphs", font, kDejaVuSans, "A\xC2\x81"},
       kDejaVuSans + ": no glyph for \xC2\x81 (U+0081)"},
      {{"glyphs", font, notes, "A"}, notes + ": not a font file FreeType can read"},
      {{"glyphs", font, dir.file("none.ttf"), "A"}, dir.file("none.ttf") + ": face file not found"},
      {{"glyphs", font, kDejaVuSans, "A", "--table", badTable}, badTable + ": line 1"},
      {{"glyphs", dir.file("none.kft"), kDejaVuSans, "A"}, "none.kft: font file not found"},
      {{"glyphs", font, dir.file("font.kft"), "A"}, font + ": not a font file FreeType can read"},
      {{"export", font, bdf}, bdf + ": char 0x"},
      {{"export", font, dir.file("out.png"), "--palette", badPal},
       badPal + ": line 5: the file ends after 1 of its 16 colours"},
  };
  // Taken after the bad inputs are written, so the comparison also shows that no refused export
  // leaves an output file behind.
  const auto before = Snapshot(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const Outcome r = RunKestrin(c.args, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("kestrin: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    EXPECT_TRUE(Snapshot(dir) == before);
  }
}

// Draws a stem into each of the letters' chars, from row 3 down to row lowest.
void StandOn(Font& font, std::string_view letters, int lowest) {
  for (const char letter : letters) {
    // char may be signed, so the cast keeps a letter above 0x7F from becoming a negative index.
    CharRecord& r = font[static_cast<std::uint8_t>(letter)];
    r = CharRecord{};
    // The stem stands in column 2. A char has 12 rows, so lowest may be at most 11.
    for (int y = 3; y <= lowest; ++y) r.Pixels[8 * y + 2] = 1;
  }
}

TEST_F(GlyphCommandsTest, WithoutABaselineTheGlyphsStandOnTheFontsOwn) {
  // Random ink would count as letters when the baseline is worked out, so all chars are emptied
  // before the stems are drawn.
  for (auto& f : document->FontData)
    for (CharRecord& r : f) r = CharRecord{};
  StandOn(document->FontData[0], "acenoxHIT", 9);  // the font's baseline is row 10
  // These stems end on row 7 and would suggest baseline 8. The expected 9 therefore proves that
  // the default was used and not the four letters.
  StandOn(document->FontData[1], "aceo", 7);       // too few letters to tell
  WriteBytes(font, EncodeFontFile(*document));
  FaceFile face(kDejaVuSans);
  struct Case {
    std::vector<std::string> options;
    int font;
    int baseline;
    std::string note;
  };
  // An explicit --baseline overrides the 10 that font 1 would give and leaves no note to print.
  const Case cases[] = {
      {{}, 0, 10, "kestrin: baseline 10, the font's own\n"},
      {{"--font", "2"},
       1,
       9,
       "kestrin: baseline 9, the default: font 2 has too few letters drawn to tell its own\n"},
      {{"--baseline", "8"}, 0, 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    WriteBytes(font, EncodeFontFile(*document));
    // v and z are not among the letters with stems, so the import adds new chars without replacing
    // one that the baseline is read from.
    std::vector<std::string> args = {"glyphs", font, kDejaVuSans, "vz"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, c.note);
    GlyphSettings settings;
    settings.baseline = c.baseline;
    FontDocument expected = *document;
    ApplyGlyphs(expected.FontData[c.font],
                RenderGlyphs(face, {{U'v', 'v'}, {U'z', 'z'}}, settings).glyphs);
    EXPECT_TRUE(*Read(font) == expected);
  }
}

TEST_F(GlyphCommandsTest, SizeFitTakesTheLargestSizeThatFitsOrNamesWhatStandsInTheWay) {
  // The table of the fixture is replaced. Its codes 0x81 to 0x8B follow the order of the letters
  // in polish, on which the codes computed below depend.
  WriteText(table,
            "81=\xC4\x85\n82=\xC4\x87\n83=\xC4\x99\n84=\xC5\x82\n85=\xC5\x84\n86=\xC5\x9B\n"
            "87=\xC5\xBA\n88=\xC5\xBC\n89=\xC3\xB3\n8A=\xC5\x81\n8B=\xC5\xBB\n");
  const std::u32string polish =
      U"\u0105\u0107\u0119\u0142\u0144\u015B\u017A\u017C\u00F3\u0141\u017B";
  std::string characters;
  std::vector<CharacterCode> coded;
  for (const char32_t c : polish) {
    AppendUtf8(characters, c);
    // The size is read before the new entry is added, so the first letter gets 0x81 and the
    // eleventh 0x8B.
    coded.push_back({c, static_cast<std::uint8_t>(0x81 + coded.size())});
  }
  FaceFile face(kDejaVuSans);
  for (const int baseline : {9, 10}) {
    SCOPED_TRACE(baseline);
    WriteBytes(font, EncodeFontFile(*document));
    GlyphSettings settings;
    settings.baseline = baseline;
    const SizeFit fit = FitGlyphSize(face, coded, settings);
    ASSERT_TRUE(fit.fits);
    // The baseline is given, so the line about the size is all that may appear on standard error.
    Succeed({"glyphs", font, kDejaVuSans, characters, "--table", table, "--size", "fit",
             "--baseline", std::to_string(baseline)},
            "kestrin: size " + std::to_string(fit.size) + " px, the largest that fits\n");
    FontDocument expected = *document;
    ApplyGlyphs(expected.FontData[0], fit.import.glyphs);
    EXPECT_TRUE(*Read(font) == expected);
  }

  // French on row 9 fits at no size: the closest is named and nothing changes.
  const std::u32string french = U"\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF\u00C0\u00C2";
  characters.clear();
  coded.clear();
  for (const char32_t c : french) {
    AppendUtf8(characters, c);
    // No table is given here, so the codes are those of Windows-1252; value() would throw for a
    // letter without one.
    coded.push_back({c, CodeOfCharacter(c, nullptr).value()});
  }
  // The default settings have baseline 9, the same as the command is given below, so both look for
  // a size under equal conditions.
  GlyphSettings settings;
  const SizeFit fit = FitGlyphSize(face, coded, settings);
  ASSERT_FALSE(fit.fits);
  // The problems are joined with semicolons to match the message, which names them all on one
  // line.
  std::string problems;
  for (const std::string& p : fit.problems) problems += (problems.empty() ? "" : "; ") + p;
  const auto before = Snapshot(dir);
  const Outcome r = RunKestrin(
      {"glyphs", font, kDejaVuSans, characters, "--size", "fit", "--baseline", "9"}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "kestrin: " + kDejaVuSans +
                       ": no size from 6 to 16 px puts every letter inside the 8 x 12 cell on "
                       "baseline 9 with no two alike; at " +
                       std::to_string(fit.size) + " px, the closest: " + problems + "\n");
  EXPECT_TRUE(Snapshot(dir) == before);
}

// The preview as the user must see it, drawn here from what the help and
// the README say of it: cells 4 times over, each new one beside its base
// letter's, 6 pairs a row, a red bar of its width under each cell, a red
// frame round a cut one and the baseline as a red line across each pair.
struct Pair {
  // A letter without a base in the font has no value here, and the left cell then stays background
  // grey.
  std::optional<CharRecord> base;
  CharRecord glyph;
  bool cut;
};
std::vector<TColor> DrawnPreview(const std::vector<Pair>& pairs, int baseline,
                                 const PaletteColors& palette, int& width, int& height) {
  // A pair takes 84 pixels across: a margin of 8, two cells of 32 with 4 between them, and 8
  // again. Adding 5 before dividing rounds the rows up, so 8 letters give 2 rows and a picture of
  // 504 x 132.
  const int n = static_cast<int>(pairs.size());
  const int columns = std::min(n, 6), rows = (n + 5) / 6;
  width = 84 * columns;
  height = 64 * rows + 4;
  const TColor grey = MakeColor(128, 128, 128), red = MakeColor(255, 0, 0);
  std::vector<TColor> picture(static_cast<std::size_t>(width * height), grey);
  // The assertion leaves only this lambda, so a point outside the picture is reported and not
  // written, and the drawing goes on.
  auto set = [&](int x, int y, TColor c) {
    ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << x << ", " << y;
    picture[static_cast<std::size_t>(y * width + x)] = c;
  };
  auto cell = [&](int x0, int y0, const CharRecord& r) {
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 32; ++x) {
        // Dividing by 4 makes each pixel of the char a square of 4 x 4. Values of 16 and above
        // have no palette entry and are drawn in colour 0.
        const int v = r.Pixels[8 * (y / 4) + x / 4];
        set(x0 + x, y0 + y, v < 16 ? palette[static_cast<std::size_t>(v)] : 0);
      }
    // The bar is capped at 9 pixels of width, 36 in the picture, which fills the gap and stops
    // just before the cell on the right. It lies in rows 50 and 51, clear of the frame in row 48.
    for (int x = 0; x < 4 * std::min<int>(r.Width, 9); ++x) {
      set(x0 + x, y0 + 50, red);
      set(x0 + x, y0 + 51, red);
    }
  };
  for (int i = 0; i < n; ++i) {
    const Pair& p = pairs[static_cast<std::size_t>(i)];
    // The eighth letter, i = 7, is the second pair of the second row and starts at (92, 72).
    const int x0 = 8 + 84 * (i % 6), y0 = 8 + 64 * (i / 6);
    if (p.base) cell(x0, y0, *p.base);
    cell(x0 + 36, y0, p.glyph);
    if (p.cut) {
      // The frame runs one pixel outside the new glyph's cell, which covers x0 + 36 to x0 + 67, so
      // it hides none of the glyph.
      for (int x = x0 + 35; x <= x0 + 68; ++x) {
        set(x, y0 - 1, red);
        set(x, y0 + 48, red);
      }
      for (int y = y0 - 1; y <= y0 + 48; ++y) {
        set(x0 + 35, y, red);
        set(x0 + 68, y, red);
      }
    }
    // The line comes last because it must lie over the cells and the frame. Baseline 10 puts it 40
    // pixels below the top of the cell.
    for (int x = x0 - 2; x <= x0 + 69; ++x) set(x, y0 + 4 * baseline, red);
  }
  return picture;
}

TEST_F(GlyphCommandsTest, APreviewShowsTheNewCharsBesideTheirBaseLettersAndChangesNothing) {
  // É and è beside E and e, ł and Ł beside l and L, ß beside s; x and ŧ
  // (whose t has no code here) alone. ą beside a, on a second row.
  WriteText(table,
            "45=E\n65=e\n6C=l\n4C=L\n73=s\n61=a\n81=\xC3\x89\n82=\xC3\xA8\n83=\xC5\x82\n"
            "84=\xC5\x81\n85=\xC3\x9F\n86=x\n87=\xC5\xA7\n88=\xC4\x85\n");
  const std::u32string letters = U"\u00C9\u00E8\u0142\u0141\u00DFx\u0167\u0105";
  // The entries run parallel to letters. The table gives these base letters their ASCII codes, so
  // they can serve directly as indices into the font.
  const std::vector<std::optional<std::uint8_t>> bases = {'E', 'e', 'l', 'L', 's', {}, {}, 'a'};
  std::string characters;
  std::vector<CharacterCode> coded;
  for (const char32_t c : letters) {
    AppendUtf8(characters, c);
    coded.push_back({c, static_cast<std::uint8_t>(0x81 + coded.size())});
  }
  GlyphSettings settings;
  settings.baseline = 10;
  FaceFile face(kDejaVuSans);
  const GlyphImport import = RenderGlyphs(face, coded, settings);
  ASSERT_EQ(import.glyphs.size(), letters.size());
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    Pair p{std::nullopt, import.glyphs[i].record, import.glyphs[i].cut.Any()};
    // The base comes from font 2, the one the command is given, as it is on disk before any glyph
    // is added.
    if (bases[i]) p.base = document->FontData[1][*bases[i]];
    pairs.push_back(p);
  }
  // Without a cut letter among the pairs the frame would go untested.
  EXPECT_TRUE(pairs[0].cut);  // É's accent: a frame
  int width = 0, height = 0;
  const std::vector<TColor> drawn = DrawnPreview(pairs, 10, document->Palette, width, height);

  for (const char* name : {"preview.png", "preview.BMP"}) {
    SCOPED_TRACE(name);
    const std::string picture = dir.file(name);
    // Taken anew for each name, so that the second run's snapshot already includes the first
    // picture.
    const auto before = Snapshot(dir);
    const Outcome r = RunKestrin({"glyphs", font, kDejaVuSans, characters, "--table", table,
                                  "--font", "2", "--baseline", "10", "--preview", picture},
                                 dir);
    // Standard error is not compared here, since the cut letter is expected to bring a warning.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The font file stays as it was; the picture is all that is new.
    auto after = Snapshot(dir);
    after.erase(name);
    EXPECT_TRUE(after == before);
    Dib shown;
    LoadPictureFile(shown, picture);
    ASSERT_EQ(shown.Width(), width);
    ASSERT_EQ(shown.Height(), height);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Colours are compared instead of pixel values, so the test does not depend on how the
        // picture stores its palette.
        const RgbQuad q = shown.PixelColor(x, y);
        wrong +=
            MakeColor(q.Red, q.Green, q.Blue) != drawn[static_cast<std::size_t>(y * width + x)];
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(GlyphCommandsTest, NewWritesAnEmptyFontFileAndReplacesOneOnlyWhenForced) {
  // Named beyond any one code page: on Windows "exists already" must look
  // for the very file that would be replaced.
  const std::string fresh = dir.file(
      "\xC5\x82\xC3\xB3"
      "d\xC5\xBA \xE5\xAD\x97.kft");
  Succeed({"new", fresh});
  EXPECT_EQ(ReadBytes(fresh), EncodeFontFile(FontDocument{}));
  const auto before = Snapshot(dir);
  // The first path was just made by the command and the second holds the random document; neither
  // may be replaced without --force.
  for (const std::string& existing : {fresh, font}) {
    const Outcome r = RunKestrin({"new", existing}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "kestrin: " + existing + ": the file exists already; give --force to replace it\n");
  }
  // Even --force must not replace a folder: the command fails with one line, and the snapshot
  // shows that the contents are untouched.
  const Outcome folder = RunKestrin({"new", dir.path(), "--force"}, dir);
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_EQ(LineCount(folder.err), 1) << folder.err;
  EXPECT_TRUE(Snapshot(dir) == before);
  Succeed({"new", font, "--force"});
  EXPECT_EQ(ReadBytes(font), EncodeFontFile(FontDocument{}));
}

TEST_F(GlyphCommandsTest, APreviewOrSizeTheCommandCannotTakeIsAUsageError) {
  const auto before = Snapshot(dir);
  struct Case {
    std::vector<std::string> options;
    std::string problem;
  };
  // The word fit is matched in lower case, so "Fit" is treated as a malformed number.
  const Case cases[] = {
      {{"--preview", dir.file("p.gif")}, "p.gif: the output must end in .bmp or .png"},
      {{"--size", "Fit"}, "--size must be fit or a number of pixels from 1 to 255, not 'Fit'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"glyphs", font, kDejaVuSans, "A"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = RunKestrin(args, dir);
    // Wrong usage ends with 2, whereas a command that is well formed but cannot be carried out
    // ends with 1, as the next one does.
    EXPECT_EQ(r.exitCode, 2) << c.problem;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
  }
  // The preview must not be written over an input.
  WriteText(dir.file("t.png"), "41=A\n");
  // The table is named like a picture so that the preview path passes the check of its ending and
  // reaches the comparison with the inputs.
  const Outcome same = RunKestrin({"glyphs", font, kDejaVuSans, "A", "--table", dir.file("t.png"),
                                   "--preview", dir.file("t.png")},
                                  dir);
  EXPECT_EQ(same.exitCode, 1);
  EXPECT_NE(same.err.find("is the input"), std::string::npos) << same.err;
  // The snapshot was taken before this table existed, so the table has to go before the folder is
  // compared.
  std::filesystem::remove(dir.file("t.png"));
  EXPECT_TRUE(Snapshot(dir) == before);
}

}  // namespace
}  // namespace kestrin
