/*
 * Builds a font document in memory from glyphs written as text patterns. Each pattern is drawn as
 * ink into its character record, accented letters are then made by copying a finished base letter
 * and adding a mark, and one pass over the whole font adds the shadows. The order matters: a copy
 * needs its base drawn first, marks are placed from the width stored with the base, and shadows
 * must come after the last ink. The finished first font is then duplicated into the other two.
 */
#include "tools/shoot/SampleFont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kestrin::shoot {
namespace {

// Pixel value 0 is background. Ink and shadow must stay different values, because AddShadow looks
// for ink alone and would otherwise cast shadows from shadows.
constexpr std::uint8_t kInk = 1;     // black
constexpr std::uint8_t kShadow = 3;  // the light grey-violet of the default palette
// Leaves cell rows 0 and 1 free for the marks on capitals.
constexpr int kTop = 2;              // cell row of the glyphs' first row

// Glyph rows from cell row 2, '|' between rows, '#' for ink: capitals and
// digits 7 rows high, small letters 5 from row 2 of the glyph with
// ascenders above and descenders below.
struct Glyph {
  char code;
  std::string_view rows;
};

// Blank rows above a shape must be written out, but those below may be left off: the apostrophe
// has two rows and the hyphen four, and the rest of the cell stays 0.
constexpr Glyph kGlyphs[] = {
    {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"},
    {'B', "####.|#...#|#...#|####.|#...#|#...#|####."},
    {'C', ".###.|#...#|#....|#....|#....|#...#|.###."},
    {'D', "####.|#...#|#...#|#...#|#...#|#...#|####."},
    {'E', "#####|#....|#....|####.|#....|#....|#####"},
    {'F', "#####|#....|#....|####.|#....|#....|#...."},
    {'G', ".###.|#...#|#....|#.###|#...#|#...#|.####"},
    {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
    {'I', "###|.#.|.#.|.#.|.#.|.#.|###"},
    {'J', "...#|...#|...#|...#|#..#|#..#|.##."},
    {'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#"},
    {'L', "#...|#...|#...|#...|#...|#...|####"},
    {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
    {'N', "#...#|##..#|#.#.#|#..##|#...#|#...#|#...#"},
    {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."},
    {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
    {'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#"},
    {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
    {'S', ".####|#....|#....|.###.|....#|....#|####."},
    {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {'V', "#...#|#...#|#...#|#...#|#...#|.#.#.|..#.."},
    {'W', "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#"},
    {'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
    {'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.."},
    {'Z', "#####|....#|...#.|..#..|.#...|#....|#####"},
    {'a', "....|....|.##.|...#|.###|#..#|.###"},
    {'b', "#...|#...|###.|#..#|#..#|#..#|###."},
    {'c', "....|....|.##.|#..#|#...|#..#|.##."},
    {'d', "...#|...#|.###|#..#|#..#|#..#|.###"},
    {'e', "....|....|.##.|#..#|####|#...|.###"},
    {'f', "..##|.#..|###.|.#..|.#..|.#..|.#.."},
    {'g', "....|....|.###|#..#|#..#|#..#|.###|...#|.##."},
    {'h', "#...|#...|###.|#..#|#..#|#..#|#..#"},
    {'i', "#|.|#|#|#|#|#"},
    {'j', ".#|..|##|.#|.#|.#|.#|.#|#."},
    {'k', "#...|#...|#..#|#.#.|##..|#.#.|#..#"},
    {'l', "#.|#.|#.|#.|#.|#.|.#"},
    {'m', ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#"},
    {'n', "....|....|###.|#..#|#..#|#..#|#..#"},
    {'o', "....|....|.##.|#..#|#..#|#..#|.##."},
    {'p', "....|....|###.|#..#|#..#|#..#|###.|#...|#..."},
    {'q', "....|....|.###|#..#|#..#|#..#|.###|...#|...#"},
    {'r', "...|...|#.#|##.|#..|#..|#.."},
    {'s', "....|....|.###|#...|.##.|...#|###."},
    {'t', ".#.|.#.|###|.#.|.#.|.#.|..#"},
    {'u', "....|....|#..#|#..#|#..#|#..#|.###"},
    {'v', ".....|.....|#...#|#...#|.#.#.|.#.#.|..#.."},
    {'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
    {'x', "....|....|#..#|#..#|.##.|#..#|#..#"},
    {'y', "....|....|#..#|#..#|#..#|#..#|.###|...#|.##."},
    {'z', "....|....|####|...#|.##.|#...|####"},
    {'0', ".###.|#...#|#..##|#.#.#|##..#|#...#|.###."},
    {'1', ".#.|##.|.#.|.#.|.#.|.#.|###"},
    {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"},
    {'3', "####.|....#|....#|.###.|....#|....#|####."},
    {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."},
    {'5', "#####|#....|####.|....#|....#|#...#|.###."},
    {'6', ".###.|#....|#....|####.|#...#|#...#|.###."},
    {'7', "#####|....#|...#.|..#..|.#...|.#...|.#..."},
    {'8', ".###.|#...#|#...#|.###.|#...#|#...#|.###."},
    {'9', ".###.|#...#|#...#|.####|....#|....#|.###."},
    {'.', ".|.|.|.|.|.|#"},
    {',', "..|..|..|..|..|.#|.#|#."},
    {'!', "#|#|#|#|#|.|#"},
    {'?', ".###.|#...#|....#|...#.|..#..|.....|..#.."},
    {'\'', "#|#"},
    {'-', "...|...|...|###"},
    {':', ".|.|.|#|.|.|#"},
    {'\xA1', "#|.|#|#|#|#|#"},                              // inverted !
    {'\xBF', "..#..|.....|..#..|.#...|#....|#...#|.###."},  // inverted ?
    {'\x85', ".....|.....|.....|.....|.....|.....|#.#.#"},  // ellipsis
};

// Letters with a mark over (or, for the cedilla, under) a letter above.
enum class Mark { Acute, Grave, Circumflex, Diaeresis, Tilde, Cedilla };
// The base must have an entry in kGlyphs, since its drawn record is the starting point for the
// accented one.
struct Accented {
  std::uint8_t code;
  char base;
  Mark mark;
};
constexpr Accented kAccented[] = {
    {0xE0, 'a', Mark::Grave},      {0xE1, 'a', Mark::Acute},      {0xE2, 'a', Mark::Circumflex},
    {0xE4, 'a', Mark::Diaeresis},  {0xE7, 'c', Mark::Cedilla},    {0xE8, 'e', Mark::Grave},
    {0xE9, 'e', Mark::Acute},      {0xEA, 'e', Mark::Circumflex}, {0xEB, 'e', Mark::Diaeresis},
    {0xED, 'i', Mark::Acute},      {0xF1, 'n', Mark::Tilde},      {0xF3, 'o', Mark::Acute},
    {0xF4, 'o', Mark::Circumflex}, {0xF6, 'o', Mark::Diaeresis},  {0xF9, 'u', Mark::Grave},
    {0xFA, 'u', Mark::Acute},      {0xFB, 'u', Mark::Circumflex}, {0xFC, 'u', Mark::Diaeresis},
    {0xC0, 'A', Mark::Grave},      {0xC9, 'E', Mark::Acute},      {0xC4, 'A', Mark::Diaeresis},
    {0xD6, 'O', Mark::Diaeresis},  {0xDC, 'U', Mark::Diaeresis},
};

// Pixels are stored row by row, so without the column check an x one past the right edge would
// land in the first column of the next row. Positions outside the cell are dropped silently, and
// value 0 erases.
void Put(CharRecord& r, int x, int y, std::uint8_t value) {
  if (x >= 0 && x < kRecordColumns && y >= 0 && y < kRecordRows)
    r.Pixels[y * kRecordColumns + x] = value;
}

// The ink of a glyph, 1 pixel of shadow down and right, and the width: the
// glyph's and one more for the shadow, which keeps letters apart.
void DrawGlyph(CharRecord& r, std::string_view rows) {
  // Clears the old width as well as the pixels, so nothing of an earlier drawing survives.
  std::memset(&r, 0, sizeof r);
  int width = 0;
  int y = kTop;
  for (std::size_t start = 0; start <= rows.size(); ++y) {
    // The last row has no bar after it, so find returns npos and min cuts that to the pattern's
    // length. For "#|#" the rows start at 0 and 2; start then becomes 4, past the size of 3, and
    // the loop ends.
    const std::size_t end = std::min(rows.find('|', start), rows.size());
    const std::string_view row = rows.substr(start, end - start);
    width = std::max(width, static_cast<int>(row.size()));
    for (std::size_t x = 0; x < row.size(); ++x)
      if (row[x] == '#') Put(r, static_cast<int>(x), y, kInk);
    start = end + 1;
  }
  // 'A' is 5 columns wide and gets width 6; 'i' is 1 wide and gets 2. Only the room for the shadow
  // is made here, its pixels come from AddShadow.
  r.Width = static_cast<std::uint8_t>(width + 1);
}

// Fills a background pixel whose upper left neighbour is ink, so ink is never overwritten. Row 0
// and column 0 are skipped because they have no such neighbour. Ink in the last row or column
// casts no shadow.
void AddShadow(CharRecord& r) {
  for (int y = kRecordRows - 1; y > 0; --y)
    for (int x = kRecordColumns - 1; x > 0; --x)
      if (r.Pixels[y * kRecordColumns + x] == 0 &&
          r.Pixels[(y - 1) * kRecordColumns + x - 1] == kInk)
        r.Pixels[y * kRecordColumns + x] = kShadow;
}

// Expects the width DrawGlyph stored, which is one more than the glyph's own, so Width - 2 is the
// glyph's last column. For 'A', width 6 gives middle column 2; for 'a', width 5 gives 1, rounded
// down.
void DrawMark(CharRecord& r, Mark mark, bool capital) {
  const int c = (r.Width - 2) / 2;     // the glyph's middle column
  const int top = capital ? 0 : kTop;  // small letters take their mark in the ascender rows
  switch (mark) {
    case Mark::Acute:
      Put(r, c + 1, top, kInk);
      Put(r, c, top + 1, kInk);
      break;
    case Mark::Grave:
      Put(r, c - 1, top, kInk);
      Put(r, c, top + 1, kInk);
      break;
    case Mark::Circumflex:
      Put(r, c, top, kInk);
      Put(r, c - 1, top + 1, kInk);
      Put(r, c + 1, top + 1, kInk);
      break;
    case Mark::Diaeresis:
      Put(r, 0, top + 1, kInk);
      Put(r, r.Width - 2, top + 1, kInk);
      break;
    case Mark::Tilde:
      // Alternates between the two mark rows, low at even x and high at odd x: for 'n' that is
      // rows 3, 2, 3, 2. The four columns are fixed and match the width of 'n', the one letter
      // that uses it.
      for (int x = 0; x < 4; ++x) Put(r, x, top + 1 - x % 2, kInk);
      break;
    case Mark::Cedilla:
      // Hangs from the row just under a 7-row glyph, whatever top is: for 'c' the pixels are (1,
      // 9) and (0, 10).
      Put(r, c, kTop + 7, kInk);
      Put(r, c - 1, kTop + 8, kInk);
      break;
  }
}

}  // namespace

FontDocument SampleFont() {
  FontDocument document;
  Font& font = document.FontData[0];
  // The cast keeps codes above 0x7F from becoming negative indexes where char is signed: '\xA1'
  // must select record 161.
  for (const Glyph& g : kGlyphs) DrawGlyph(font[static_cast<std::uint8_t>(g.code)], g.rows);
  // The space has no pattern in kGlyphs, so its width is set by hand.
  font[' '].Width = 3;
  for (const Accented& a : kAccented) {
    CharRecord& r = font[a.code];
    // Copies the width along with the pixels, so an accented letter takes as much room as its
    // base.
    r = font[static_cast<std::uint8_t>(a.base)];
    // The dot sits in the row where the mark begins; left in place it would touch the acute, whose
    // pixels are (1, 2) and (0, 3).
    if (a.base == 'i') Put(r, 0, kTop, 0);  // dotless under its mark
    DrawMark(r, a.mark, a.base >= 'A' && a.base <= 'Z');
  }
  // Runs once after all marks are drawn, so they get shadows too. Shadowing the base letters
  // earlier would leave the shadow of the erased dot in the accented 'i'.
  for (CharRecord& r : font) AddShadow(r);
  // font is a reference to the whole array, so sizeof covers every record of it, not the size of a
  // pointer.
  std::memcpy(document.FontData[1], font, sizeof font);
  std::memcpy(document.FontData[2], font, sizeof font);
  return document;
}

}  // namespace kestrin::shoot
