#include "font/CharEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kestrin {
namespace {

class CharEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFontStore();
    CellWidth = 8;
    CellHeight = 12;
  }
};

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

TEST_F(CharEditsTest, FlipHorisontalTurnsOnlyTheColumnsInsideTheWidth) {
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

TEST_F(CharEditsTest, FlipVerticalTurnsRowsOnlyInTheColumnsInsideTheWidth) {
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

TEST_F(CharEditsTest, MovesWrapRoundTheWholeCellWhateverTheWidth) {
  struct Case {
    const char* name;
    std::function<void(CharRecord&)> move;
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
      c.move(r);
      EXPECT_EQ(r.Width, width);
      EXPECT_EQ(Column(r, 0), c.column0);
      EXPECT_EQ(Row(r, 0), c.row0);
    }
  }
}

TEST_F(CharEditsTest, MoveLeftOfANarrowCharCarriesColumnZeroOutsideTheWidth) {
  CharRecord r{};
  r.Width = 5;
  const std::uint8_t row[8] = {1, 2, 3, 4, 5, 0, 0, 0};
  std::copy(row, row + 8, r.Pixels);
  MoveLeft(r);
  const std::uint8_t expected[8] = {2, 3, 4, 5, 0, 0, 0, 1};
  EXPECT_TRUE(std::equal(expected, expected + 8, r.Pixels));
}

TEST_F(CharEditsTest, RepeatingAnEditAFullTurnGivesBackTheChar) {
  struct Case {
    const char* name;
    std::function<void(CharRecord&)> edit;
    int times;
  };
  const Case cases[] = {
      {"flip h", [](CharRecord& r) { FlipHorisontal(r); }, 2},
      {"flip v", [](CharRecord& r) { FlipVertical(r); }, 2},
      {"up", MoveUp, 12},
      {"down", MoveDown, 12},
      {"left", MoveLeft, 8},
      {"right", MoveRight, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CharRecord original = Numbered(6);
    CharRecord r = original;
    for (int i = 0; i < c.times; ++i) c.edit(r);
    EXPECT_TRUE(SamePixels(r, original));
    // One step short of the full turn changes something.
    r = original;
    for (int i = 0; i < c.times - 1; ++i) c.edit(r);
    EXPECT_FALSE(SamePixels(r, original));
  }
}

TEST_F(CharEditsTest, CopyPasteAndClearMoveWholeRecordsThroughTheBuffer) {
  // Paste before any copy blanks the char like Clear does.
  CharRecord target = Numbered(7);
  PasteChar(target);
  EXPECT_EQ(target.Width, 0);
  EXPECT_TRUE(SamePixels(target, CharRecord{}));

  FontData[0][65] = Numbered(6);
  CopyChar(FontData[0][65]);
  ClearChar(FontData[0][65]);  // Clear does not touch the buffer
  EXPECT_EQ(FontData[0][65].Width, 0);
  EXPECT_TRUE(SamePixels(FontData[0][65], CharRecord{}));

  PasteChar(FontData[2][66]);
  EXPECT_EQ(FontData[2][66].Width, 6);
  EXPECT_TRUE(SamePixels(FontData[2][66], Numbered(6)));
  // The neighbours are untouched.
  EXPECT_EQ(FontData[2][65].Width, 0);
  EXPECT_EQ(FontData[2][67].Width, 0);
}

}  // namespace
}  // namespace kestrin
