// The font's own baseline, told from fonts made here: letters standing on
// rows 8, 9 and 10, tails that reach lower, ties, too few letters, and the
// codes of a table.
#include "faces/FontBaseline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kestrin {
namespace {

struct OneFont {
  Font chars = {};
};

// Draws a stem into the char of code from row 2 down to row lowest.
void Stem(Font& font, std::uint8_t code, int lowest) {
  for (int y = 2; y <= lowest; ++y) font[code].Pixels[8 * y + 3] = 2;
}

TEST(FontBaselineTest, TheMostCommonRowUnderTheLettersInk) {
  struct Case {
    const char* name;
    std::string onRow;  // letters whose lowest ink is on row "row"
    int row;
    std::string lower;   // letters whose lowest ink is on row "row" + 2
    std::string higher;  // letters whose lowest ink is on row "row" - 2
    FontBaseline expected;
  };
  const std::string all = "acemnorsuvwxzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const Case cases[] = {
      {"every letter on row 8", all, 8, "", "", {9, true, 39}},
      {"every letter on row 7", all, 7, "", "", {8, true, 39}},
      {"every letter on row 9", all, 9, "", "", {10, true, 39}},
      {"tails of J and Q", "acemnorsuvwxzABCDEFGHIKLMNOP", 9, "JQ", "", {10, true, 30}},
      // Letters with descenders and other chars are not counted.
      {"descenders and digits", "aceHIT", 7, "gpqy0123", "", {8, true, 6}},
      {"five letters are enough", "aceno", 9, "", "", {10, true, 5}},
      {"four are too few", "acen", 9, "", "", {9, false, 4}},
      {"an empty font", "", 9, "", "", {9, false, 0}},
      {"the higher of two as common", "acem", 9, "", "nors", {8, true, 8}},
      {"the more common wins", "acemn", 9, "", "ors", {10, true, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto font = std::make_unique<OneFont>();
    for (const char letter : c.onRow) Stem(font->chars, static_cast<std::uint8_t>(letter), c.row);
    for (const char letter : c.lower)
      Stem(font->chars, static_cast<std::uint8_t>(letter), c.row + 2);
    for (const char letter : c.higher)
      Stem(font->chars, static_cast<std::uint8_t>(letter), c.row - 2);
    const FontBaseline found = BaselineOfFont(font->chars, nullptr);
    EXPECT_EQ(found.row, c.expected.row);
    EXPECT_EQ(found.own, c.expected.own);
    EXPECT_EQ(found.letters, c.expected.letters);
  }
}

TEST(FontBaselineTest, TheLettersAreFoundThroughTheTable) {
  // The game keeps its letters at codes of its own: a at 0x01, b at 0x02, ...
  std::string text;
  const std::string letters = "acemnorsuvwxz";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char hex[] = "0123456789ABCDEF";
    text += {'0', hex[i + 1], '=', letters[i], '\n'};
  }
  const CharTable table = ParseCharTable(text, "game.tbl");
  auto font = std::make_unique<OneFont>();
  for (std::size_t i = 0; i < letters.size(); ++i)
    Stem(font->chars, static_cast<std::uint8_t>(i + 1), 9);
  const FontBaseline through = BaselineOfFont(font->chars, &table);
  EXPECT_EQ(through.row, 10);
  EXPECT_TRUE(through.own);
  EXPECT_EQ(through.letters, 13);
  // By Windows-1252 the letters' chars are empty.
  EXPECT_FALSE(BaselineOfFont(font->chars, nullptr).own);
}

}  // namespace
}  // namespace kestrin
