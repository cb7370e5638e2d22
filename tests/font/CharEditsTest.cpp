#include "font/CharEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace kestrin {
namespace {

// A char whose pixel (x, y) holds 8y + x, so that every pixel of the cell is
// told apart and the column and row it came from can be read back.
CharRecord Numbered(std::uint8_t width) {
  CharRecord r{};
  r.Width = width;
  for (int i = 0; i < kPixelCount; ++i) r.Pixels[i] = static_cast<std::uint8_t>(i);
  return r;
}

// The columns that the pixels of row y came from: "abcdefgh" for an untouched row.
std::string Row(const CharRecord& r, int y) {
  std::string s;
  for (int x = 0; x < 8; ++x) s += static_cast<char>('a' + r.Pixels[8 * y + x] % 8);
  return s;
}

// The rows that the pixels of column x came from, top first: "ABCDEFGHIJKL" untouched.
std::string Column(const CharRecord& r, int x) {
  std::string s;
  for (int y = 0; y < 12; ++y) s += static_cast<char>('A' + r.Pixels[8 * y + x] / 8);
  return s;
}

bool SamePixels(const CharRecord& a, const CharRecord& b) {
  return std::equal(std::begin(a.Pixels), std::end(a.Pixels), std::begin(b.Pixels));
}

TEST(CharEditsTest, FlipHorisontalTurnsOnlyTheColumnsInsideTheWidth) {
  struct Case {
    std::uint8_t width;
    bool changes;
    const char* row;
  };
  const Case cases[] = {
      {0, false, "abcdefgh"},  {1, false, "abcdefgh"},  {2, true, "bacdefgh"},
      {5, true, "edcbafgh"},   {8, true, "hgfedcba"},   {9, true, "hgfedcba"},
      {200, true, "hgfedcba"}, {255, true, "hgfedcba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    CharRecord r = Numbered(c.width);
    EXPECT_EQ(FlipHorisontal(r), c.changes);
    EXPECT_EQ(r.Width, c.width);
    for (int y = 0; y < 12; ++y) EXPECT_EQ(Row(r, y), c.row) << "row " << y;
  }
}

TEST(CharEditsTest, FlipVerticalTurnsRowsOnlyInTheColumnsInsideTheWidth) {
  struct Case {
    std::uint8_t width;
    bool changes;
    int flippedColumns;
  };
  for (Case c : {Case{0, false, 0}, Case{1, false, 0}, Case{2, true, 2}, Case{3, true, 3},
                 Case{5, true, 5}, Case{200, true, 8}}) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    CharRecord r = Numbered(c.width);
    EXPECT_EQ(FlipVertical(r), c.changes);
    EXPECT_EQ(r.Width, c.width);
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(Column(r, x), x < c.flippedColumns ? "LKJIHGFEDCBA" : "ABCDEFGHIJKL")
          << "column " << x;
  }
}

TEST(CharEditsTest, MovesWrapRoundTheWholeCellWhateverTheWidth) {
  struct Case {
    const char* name;
    std::function<bool(CharRecord&)> move;
    const char* row0;
    const char* column0;
  };
  const Case cases[] = {
      {"left", MoveLeft, "bcdefgha", "ABCDEFGHIJKL"},
      {"right", MoveRight, "habcdefg", "ABCDEFGHIJKL"},
      {"up", MoveUp, "abcdefgh", "BCDEFGHIJKLA"},
      {"down", MoveDown, "abcdefgh", "LABCDEFGHIJK"},
  };
  for (const Case& c : cases) {
    for (int w : {0, 1, 5, 200}) {
      const auto width = static_cast<std::uint8_t>(w);
      SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width));
      CharRecord r = Numbered(width);
      EXPECT_TRUE(c.move(r));
      EXPECT_EQ(r.Width, width);
      EXPECT_EQ(Column(r, 0), c.column0);
      EXPECT_EQ(Row(r, 0), c.row0);
    }
  }
}

TEST(CharEditsTest, MoveLeftOfANarrowCharCarriesColumnZeroOutsideTheWidth) {
  CharRecord r{};
  r.Width = 5;
  const std::uint8_t row[8] = {1, 2, 3, 4, 5, 0, 0, 0};
  std::copy(row, row + 8, r.Pixels);
  EXPECT_TRUE(MoveLeft(r));
  const std::uint8_t expected[8] = {2, 3, 4, 5, 0, 0, 0, 1};
  EXPECT_TRUE(std::equal(expected, expected + 8, r.Pixels));
}

TEST(CharEditsTest, RepeatingAnEditAFullTurnGivesBackTheChar) {
  struct Case {
    const char* name;
    std::function<bool(CharRecord&)> edit;
    int times;
  };
  const Case cases[] = {
      {"flip h", FlipHorisontal, 2}, {"flip v", FlipVertical, 2}, {"up", MoveUp, 12},
      {"down", MoveDown, 12},        {"left", MoveLeft, 8},       {"right", MoveRight, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CharRecord original = Numbered(6);
    CharRecord r = original;
    for (int i = 0; i < c.times; ++i) EXPECT_TRUE(c.edit(r));
    EXPECT_TRUE(SamePixels(r, original));
    // One step short of the full turn changes something.
    r = original;
    for (int i = 0; i < c.times - 1; ++i) c.edit(r);
    EXPECT_FALSE(SamePixels(r, original));
  }
}

TEST(CharEditsTest, ClearBlanksTheWholeRecord) {
  CharRecord r = Numbered(6);
  EXPECT_TRUE(ClearChar(r));
  EXPECT_TRUE(r == CharRecord{});
  // A width alone is a change too.
  r.Width = 5;
  EXPECT_TRUE(ClearChar(r));
  EXPECT_EQ(r.Width, 0);
}

// An edit that leaves the record as it was says so, so that no empty step is
// recorded: flips of chars that read the same turned (inside the width only),
// moves of a char of one value, clear of an empty char.
TEST(CharEditsTest, EditsThatChangeNothingReturnFalse) {
  CharRecord mirrored{};  // columns 0..3 read 1 2 2 1; the columns beyond differ
  mirrored.Width = 4;
  CharRecord upright{};  // columns 0..2 read the same upside down; column 3 does not
  upright.Width = 3;
  CharRecord filled{};
  filled.Width = 6;
  for (int y = 0; y < 12; ++y) {
    const std::uint8_t row[8] = {1, 2, 2, 1, 5, 6, 7, 8};
    std::copy(row, row + 8, mirrored.Pixels + 8 * y);
    for (int x = 0; x < 3; ++x)
      upright.Pixels[8 * y + x] = static_cast<std::uint8_t>(x + 3 * std::min(y, 11 - y));
    upright.Pixels[8 * y + 3] = static_cast<std::uint8_t>(y);
    std::fill(filled.Pixels + 8 * y, filled.Pixels + 8 * y + 8, std::uint8_t{9});
  }
  CharRecord empty{};

  struct Case {
    const char* name;
    std::function<bool(CharRecord&)> edit;
    const CharRecord& record;
  };
  const Case cases[] = {
      {"flip h mirrored", FlipHorisontal, mirrored},
      {"flip v upright", FlipVertical, upright},
      {"flip h empty", FlipHorisontal, empty},
      {"clear empty", ClearChar, empty},
      {"left empty", MoveLeft, empty},
      {"right empty", MoveRight, empty},
      {"up empty", MoveUp, empty},
      {"down empty", MoveDown, empty},
      {"left filled", MoveLeft, filled},
      {"down filled", MoveDown, filled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharRecord r = c.record;
    EXPECT_FALSE(c.edit(r));
    EXPECT_TRUE(r == c.record);
  }
  // The columns beyond the width do not mirror: the whole-cell flip changes them.
  CharRecord wide = mirrored;
  wide.Width = 8;
  EXPECT_TRUE(FlipHorisontal(wide));
}

}  // namespace
}  // namespace kestrin
