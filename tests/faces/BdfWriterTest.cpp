// The BDF writer: the text of a small font, its refusals, and the round trip
// through FreeType's own BDF reader.
#include "faces/BdfWriter.h"

#include <gtest/gtest.h>

#include <random>

#include "TempDir.h"
#include "faces/GlyphImport.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::TempDir;

// A font on the heap.
struct OneFont {
  // Value-initialised, so a test sets just the pixels and widths it cares about and can expect
  // zero rows in the rest.
  Font chars = {};
};

// A font of 2-bit values and widths 0..15, the same for the same seed.
std::unique_ptr<OneFont> RandomFont(unsigned seed) {
  std::mt19937 rng(seed);
  auto font = std::make_unique<OneFont>();
  for (CharRecord& r : font->chars) {
    r.Width = static_cast<std::uint8_t>(rng() % 16);
    // Two pixels in three are 0 from the first draw, and a quarter of the others from the second,
    // so about three in four have no ink. The values stay within 0 to 3, the most the writer
    // takes. Plain remainders of mt19937 give the same font with every standard library.
    for (auto& p : r.Pixels) p = rng() % 3 ? 0 : static_cast<std::uint8_t>(rng() % 4);
  }
  return font;
}

// The lines of the glyph whose STARTCHAR line is start, to its ENDCHAR.
std::string GlyphBlock(const std::string& bdf, const std::string& start) {
  // The added line end keeps a name from matching the start of a longer one. The 8 is the length
  // of the closing ENDCHAR line with its line end; a glyph that is not found gives an empty
  // string, which fails the comparison.
  const std::size_t at = bdf.find(start + "\n");
  if (at == std::string::npos) return "";
  return bdf.substr(at, bdf.find("ENDCHAR\n", at) + 8 - at);
}

TEST(BdfWriterTest, AGreymapFontOfTwoBitsAPixel) {
  auto font = std::make_unique<OneFont>();
  CharRecord& a = font->chars['A'];
  a.Width = 6;
  // A row is eight pixels of two bits, leftmost in the highest bits, written as four hex digits: 3
  // at column 0 and 1 at column 7 make C001. Likewise 1 at column 4 makes 0040 and 2 at column 1
  // makes 2000.
  a.Pixels[0] = 3;               // row 0: 11 00 00 00 00 00 00 00
  a.Pixels[7] = 1;               //        ... 01 at the right end
  a.Pixels[8 * 11 + 1] = 2;      // row 11: 00 10 ...
  a.Pixels[8 * 5 + 4] = 1;       // row 5: 00 00 00 00 01 ...
  font->chars[0xE9].Width = 12;  // é, no ink
  // The hyphen in the name must come out as an underscore, since hyphens separate the fields of
  // the FONT line.
  const std::string bdf = EncodeBdf(font->chars, nullptr, "my-font");
  EXPECT_EQ(bdf.substr(0, bdf.find("STARTCHAR")),
            "STARTFONT 2.3\n"
            "FONT -Kestrin-my_font-Medium-R-Normal--12-120-75-75-P-1-ISO10646-1\n"
            "SIZE 12 75 75 2\n"
            "FONTBOUNDINGBOX 8 12 0 -3\n"
            "STARTPROPERTIES 4\n"
            "FONT_ASCENT 9\n"
            "FONT_DESCENT 3\n"
            "CHARSET_REGISTRY \"ISO10646\"\n"
            "CHARSET_ENCODING \"1\"\n"
            "ENDPROPERTIES\n"
            "CHARS 256\n");
  // SWIDTH is the width in thousandths of the point size: 6 pixels * 72000 / (12 points * 75 dpi)
  // = 480.
  EXPECT_EQ(GlyphBlock(bdf, "STARTCHAR uni0041"),
            "STARTCHAR uni0041\nENCODING 65\nSWIDTH 480 0\nDWIDTH 6 0\nBBX 8 12 0 -3\nBITMAP\n"
            "C001\n0000\n0000\n0000\n0000\n0040\n0000\n0000\n0000\n0000\n0000\n2000\n"
            "ENDCHAR\n");
  EXPECT_NE(GlyphBlock(bdf, "STARTCHAR uni00E9").find("ENCODING 233\nSWIDTH 960 0\nDWIDTH 12 0\n"),
            std::string::npos);
  // Windows-1252 gives every code a character, the € of 0x80 too.
  EXPECT_NE(bdf.find("STARTCHAR uni20AC\nENCODING 8364\n"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING -1"), std::string::npos);
  EXPECT_TRUE(bdf.ends_with("ENDCHAR\nENDFONT\n"));
}

TEST(BdfWriterTest, ATableGivesTheCharactersAndCodesWithoutOneAreUnencoded) {
  // The two escaped bytes of 81 are UTF-8 for U+0142, decimal 322. The entry 8586 is for a pair of
  // codes and must not give code 85 a character of its own.
  const CharTable table =
      ParseCharTable("41=A\n81=\xC5\x82\n82=th\n83=A\n84=\n8586=\xC5\x8B\n*FE=<br>\n", "game.tbl");
  const std::string bdf = EncodeBdf(Font{}, &table, "game");
  EXPECT_NE(bdf.find("STARTCHAR uni0041\nENCODING 65\n"), std::string::npos);
  // The names carry the code in hex, but the number after -1 is decimal: code 82 is expected as
  // ENCODING -1 130.
  EXPECT_NE(bdf.find("STARTCHAR uni0142\nENCODING 322\n"), std::string::npos);  // ł
  // Two letters, A a second time, empty text, no entry: the code alone.
  for (const char* code : {"82", "83", "84", "85", "FE", "00", "42"})
    EXPECT_NE(bdf.find(std::string("STARTCHAR code") + code + "\nENCODING -1 " +
                       std::to_string(std::stoi(code, nullptr, 16)) + "\n"),
              std::string::npos)
        << code;
}

TEST(BdfWriterTest, AValueAboveThreeIsRefusedNamingTheChar) {
  TempDir dir;
  auto font = RandomFont(5);
  // Column 3 of row 4, as the second message below says. RandomFont stays within 0 to 3, so the
  // values set here are the only ones to refuse.
  font->chars[0xE9].Pixels[8 * 4 + 3] = 7;
  font->chars[0x20].Pixels[0] = 200;  // the first such char is named
  font->chars[0xE9].Pixels[0] = 0;
  const std::string path = dir.file("font.bdf");
  try {
    // Saving puts the path in front of the message, while EncodeBdf further down, which knows no
    // path, gives the message alone.
    SaveBdfFile(path, font->chars, nullptr);
    ADD_FAILURE() << "written";
  } catch (const BdfError& e) {
    EXPECT_EQ(std::string(e.what()), path +
                                         ": char 0x20 has the pixel value 200 at column 0, row 0; "
                                         "a BDF font of 2 bits a pixel holds the values 0 to 3");
  }
  // With the space mended, the search goes on to 0xE9, whose message also shows the character
  // itself.
  font->chars[0x20].Pixels[0] = 0;
  try {
    EncodeBdf(font->chars, nullptr, "x");
    ADD_FAILURE() << "encoded";
  } catch (const BdfError& e) {
    EXPECT_STREQ(e.what(),
                 "char 0xE9 (\xC3\xA9) has the pixel value 7 at column 3, row 4; a BDF font "
                 "of 2 bits a pixel holds the values 0 to 3");
  }
  // The refusal must come before a file is created, so the folder holds nothing, not even a
  // partial font.
  EXPECT_TRUE(dir.entries().empty());
}

TEST(BdfWriterTest, FreeTypeReadsBackEveryCharAndWidth) {
  TempDir dir;
  const auto font = RandomFont(9);
  const std::string path = dir.file("round.bdf");
  SaveBdfFile(path, font->chars, nullptr);
  FaceFile face(path);
  EXPECT_FALSE(face.Scalable());
  std::vector<CharacterCode> characters;
  // Without a table each code has a Windows-1252 character, so the result can be dereferenced
  // unchecked; a code without one would make this undefined.
  for (int code = 0; code < kCharCount; ++code)
    characters.push_back({*CharacterOfCode(static_cast<std::uint8_t>(code), nullptr),
                          static_cast<std::uint8_t>(code)});
  GlyphSettings settings;
  // Takes the widths from the font's advances. Fitted widths would follow the rightmost ink and
  // lose the random ones.
  settings.advance = true;
  const GlyphImport import = RenderGlyphs(face, characters, settings);
  EXPECT_TRUE(import.missing.empty());
  auto back = std::make_unique<OneFont>();
  ApplyGlyphs(back->chars, import.glyphs);
  for (int code = 0; code < kCharCount; ++code) {
    EXPECT_EQ(back->chars[code], font->chars[code]) << code;
    // The glyphs come back in the order asked for, so with none missing the index equals the code.
    // The written box is the size of the cell, hence no ink may be cut off.
    EXPECT_FALSE(import.glyphs[static_cast<std::size_t>(code)].cut);
  }
}

}  // namespace
}  // namespace kestrin
