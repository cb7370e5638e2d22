// glyphs, fit-widths, BDF export and text palettes through the real program.
#include <gtest/gtest.h>

#include <memory>

#include "RunKestrin.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "faces/GlyphImport.h"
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

const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class GlyphCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = test::RandomDocument(51);
    WriteBytes(font, EncodeFontFile(*document));
    WriteText(table, "41=A\n81=\xC4\x85\n88=\xC5\x82\n8A8B=\xC5\x8B\n");  // A, ą, ł, ŋ
  }

  // Runs a command that must succeed and say nothing.
  void Succeed(const std::vector<std::string>& args) {
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }

  std::unique_ptr<FontDocument> Read(const std::string& path) {
    auto read = std::make_unique<FontDocument>();
    EXPECT_TRUE(LoadFontFile(path, *read));
    return read;
  }

  TempDir dir;
  const std::string font = dir.file("font.kft"), table = dir.file("polish.tbl");
  std::unique_ptr<FontDocument> document;
};

TEST_F(GlyphCommandsTest, GlyphsGoIntoTheCharsOfTheirCodesAndNowhereElse) {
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
  const Case cases[] = {
      {{}, U"Aex", {'A', 'e', 'x'}, 0, GlyphSettings{}},
      {{"--font", "2", "--size", "10", "--baseline=10", "--ink", "3", "--gap", "0", "--table",
        table},
       U"\u0105\u0142A",
       {0x81, 0x88, 'A'},
       1,
       small},
      {{"--font", "3", "--advance"}, U"ix", {'i', 'x'}, 2, advances},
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
    ApplyGlyphs(expected.FontData[c.font], import.glyphs);
    EXPECT_TRUE(*Read(font) == expected);
    for (const std::uint8_t code : c.codes)  // the glyphs did change the chars
      EXPECT_NE(expected.FontData[c.font][code], document->FontData[c.font][code]) << int{code};
  }
}

TEST_F(GlyphCommandsTest, AGlyphCutByTheCellGivesOneWarningLineEach) {
  const Outcome r = RunKestrin({"glyphs", font, kDejaVuSans, "iWM"}, dir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "kestrin: " + kDejaVuSans +
                       ": the glyph of W (U+0057) is cut by the 8 x 12 cell\n" + "kestrin: " +
                       kDejaVuSans + ": the glyph of M (U+004D) is cut by the 8 x 12 cell\n");
  EXPECT_NE(Read(font)->FontData[0]['W'], document->FontData[0]['W']);
}

TEST_F(GlyphCommandsTest, ABdfFontComesBackWithTheSameCharsAndWidths) {
  // Two bits a pixel, as the ROM holds them.
  for (auto& f : document->FontData)
    for (CharRecord& r : f)
      for (auto& p : r.Pixels) p &= 3;
  WriteBytes(font, EncodeFontFile(*document));
  const std::string bdf = dir.file("font2.bdf"), back = dir.file("back.kft");
  WriteBytes(back, EncodeFontFile(FontDocument{}));

  // Every code but 0, which no argument can hold, through Windows-1252.
  Succeed({"export", font, bdf, "--font", "2"});
  std::string characters;
  for (int code = 1; code < kCharCount; ++code)
    AppendUtf8(characters, CharacterOfCode(static_cast<std::uint8_t>(code), nullptr).value());
  Succeed({"glyphs", back, bdf, characters, "--advance", "--font", "3"});
  const auto read = Read(back);
  for (int code = 1; code < kCharCount; ++code)
    EXPECT_EQ(read->FontData[2][code], document->FontData[1][code]) << code;
  EXPECT_EQ(read->FontData[2][0], CharRecord{});

  // Through a table: its characters, in the chars of its codes.
  Succeed({"export", font, bdf, "--table", table});
  const std::vector<std::uint8_t> bytes = ReadBytes(bdf);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("ENCODING 322\n"), std::string::npos);    // ł
  EXPECT_NE(text.find("ENCODING -1 66\n"), std::string::npos);  // B has no entry
  Succeed({"glyphs", back, bdf,
           "\xC5\x82\xC4\x85"
           "A",
           "--advance", "--table", table});
  for (const int code : {0x41, 0x81, 0x88})
    EXPECT_EQ(Read(back)->FontData[0][code], document->FontData[0][code]) << code;
}

TEST_F(GlyphCommandsTest, FitWidthsFitsTheCharsWithInkOfOneFont) {
  for (CharRecord& r : document->FontData[1]) r = CharRecord{};
  Font& second = document->FontData[1];
  second['i'].Pixels[8 * 4 + 2] = 1;
  second['m'].Pixels[8 * 11 + 6] = 9;
  second[' '].Width = 4;
  WriteBytes(font, EncodeFontFile(*document));
  Succeed({"fit-widths", font, "--font", "2", "--gap", "2"});
  FontDocument expected = *document;
  expected.FontData[1]['i'].Width = 5;
  expected.FontData[1]['m'].Width = 9;
  EXPECT_TRUE(*Read(font) == expected);
  Succeed({"fit-widths", font, "--font=2"});
  expected.FontData[1]['i'].Width = 4;
  expected.FontData[1]['m'].Width = 8;
  EXPECT_TRUE(*Read(font) == expected);
}

TEST_F(GlyphCommandsTest, ExportTakesTheColoursOfTextPalettes) {
  const std::string pal = dir.file("two.pal"), gpl = dir.file("one.gpl");
  const std::string sheet = dir.file("sheet.bmp");
  WriteText(pal, "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6\r\n");
  WriteText(gpl, "GIMP Palette\nName: One\n#\n10 20 30\tFirst\n");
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

}  // namespace
}  // namespace kestrin
