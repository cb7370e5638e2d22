// The notes on letters brought in: which sides of a glyph the cell cuts and
// by how much, letters that come out the same as each other, and letters
// that come out the same as a char the font has.
#include "faces/GlyphNotes.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrin {
namespace {

// A glyph box of width x rows placed by left and top, with ink at the given
// (col, row) places.
GlyphImage Box(int left, int top, int width, int rows,
               std::initializer_list<std::pair<int, int>> ink) {
  GlyphImage g;
  g.left = left;
  g.top = top;
  g.width = width;
  g.rows = rows;
  g.values.assign(static_cast<std::size_t>(width * rows), 0);
  for (const auto& [col, row] : ink) g.values[static_cast<std::size_t>(row * width + col)] = 1;
  return g;
}

TEST(GlyphNotesTest, ACutSaysWhichSidesAndHowFar) {
  struct Case {
    const char* name;
    GlyphImage glyph;
    int baseline;
    std::string text;
  };
  const Case cases[] = {
      {"inside", Box(0, 9, 8, 12, {{0, 0}, {7, 11}}), 9, ""},
      {"an empty box reaching out", Box(-3, 14, 14, 20, {{3, 5}}), 9, ""},
      {"an accent two rows up", Box(1, 11, 5, 11, {{2, 0}, {2, 10}}), 9, "2 rows cut at the top"},
      {"counted to the farthest ink", Box(1, 11, 5, 11, {{2, 1}, {2, 10}}), 9,
       "1 row cut at the top"},
      {"a tail", Box(0, 6, 4, 11, {{0, 10}}), 10, "3 rows cut at the bottom"},
      {"a column left", Box(-1, 5, 4, 5, {{0, 0}}), 9, "1 column cut at the left"},
      {"two columns right", Box(2, 5, 8, 5, {{7, 4}, {6, 0}}), 9, "2 columns cut at the right"},
      {"two sides", Box(5, 10, 6, 10, {{5, 0}}), 9,
       "1 row cut at the top and 3 columns cut at the right"},
      {"every side", Box(-2, 13, 12, 18, {{0, 5}, {11, 5}, {4, 0}, {4, 17}}), 9,
       "4 rows cut at the top, 2 rows cut at the bottom, 2 columns cut at the left and 2 "
       "columns cut at the right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharRecord record{};
    const CellCut cut = PlaceGlyph(c.glyph, c.baseline, record);
    EXPECT_EQ(cut.Any(), !c.text.empty());
    EXPECT_EQ(CutText(cut), c.text);
  }
  ImportedGlyph e{U'\u00C9', 0xC9, {}, {2, 0, 0, 0}};
  EXPECT_EQ(CutNotes({e}), std::vector<std::string>{"\u00C9 (U+00C9): 2 rows cut at the top"});
}

// A glyph of character c whose cell has ink at pixel i, width w.
ImportedGlyph Glyph(char32_t c, std::uint8_t code, int i, int w) {
  ImportedGlyph g{c, code, {}, {}};
  if (i >= 0) g.record.Pixels[i] = 1;
  g.record.Width = static_cast<std::uint8_t>(w);
  return g;
}

TEST(GlyphNotesTest, LettersThatComeOutTheSameAreNamedTogether) {
  struct Case {
    const char* name;
    std::vector<ImportedGlyph> glyphs;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"all different", {Glyph(U'a', 1, 3, 5), Glyph(U'b', 2, 4, 5), Glyph(U'c', 3, 3, 6)}, {}},
      {"four alike among others",
       {Glyph(U'\u00C9', 1, 9, 6), Glyph(U'A', 2, 3, 5), Glyph(U'\u00C8', 3, 9, 6),
        Glyph(U'\u00CA', 4, 9, 6), Glyph(U'\u00CB', 5, 9, 6)},
       {"\u00C9, \u00C8, \u00CA and \u00CB come out the same"}},
      {"two pairs",
       {Glyph(U'\u00CE', 1, 9, 4), Glyph(U'\u00DB', 2, 20, 6), Glyph(U'\u00CF', 3, 9, 4),
        Glyph(U'\u00DC', 4, 20, 6)},
       {"\u00CE and \u00CF come out the same", "\u00DB and \u00DC come out the same"}},
      // Blanks are alike by nature; a control character is named by its code point.
      {"blanks and controls",
       {Glyph(U' ', 1, -1, 3), Glyph(U'\u00A0', 2, -1, 3), Glyph(U'\u0085', 3, 7, 2),
        Glyph(U'.', 4, 7, 2)},
       {"U+0085 and . come out the same"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AlikeNotes(c.glyphs), c.notes);
  }
}

struct OneFont {
  Font chars = {};
};

TEST(GlyphNotesTest, ALetterThatComesOutAsAnotherCharOfTheFontIsNamed) {
  auto font = std::make_unique<OneFont>();
  const ImportedGlyph lStroke = Glyph(U'\u0142', 0x81, 10, 3);
  const ImportedGlyph iCircumflex = Glyph(U'\u00CE', 0xCE, 11, 3);
  font->chars['l'] = lStroke.record;
  font->chars['I'] = iCircumflex.record;
  font->chars[0xEF] = iCircumflex.record;
  font->chars[0x05] = iCircumflex.record;
  // The chars the glyphs go into hold them after the import: not counted.
  font->chars[0x81] = lStroke.record;
  font->chars[0xCE] = iCircumflex.record;
  const ImportedGlyph blank = Glyph(U' ', 0x20, -1, 0);  // as every empty char
  EXPECT_EQ(FontAlikeNotes({lStroke, iCircumflex, blank}, font->chars, nullptr),
            (std::vector<std::string>{
                "\u0142 comes out the same as char 0x6C (l) of the font",
                "\u00CE comes out the same as char 0x05, char 0x49 (I) and char 0xEF (\u00EF) of "
                "the font"}));
  // Through a table, the chars are named by its text.
  const CharTable table = ParseCharTable("6C=L\n05=\xC3\xAE\n", "game.tbl");
  EXPECT_EQ(FontAlikeNotes({lStroke}, font->chars, &table),
            std::vector<std::string>{"\u0142 comes out the same as char 0x6C (L) of the font"});
  EXPECT_EQ(FontAlikeNotes({Glyph(U'x', 'x', 50, 7)}, font->chars, nullptr),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrin
