/*
 * Checks widths fitted to a char's ink, first on single records and then over a whole font. The
 * expected width is the rightmost inked column + 1 + the gap, and a char without ink keeps the
 * width it had.
 */
#include "faces/FitWidth.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// All other pixels are 0, so the listed (column, row) places are the only ink.
CharRecord WithInk(std::uint8_t width, std::initializer_list<std::pair<int, int>> pixels,
                   std::uint8_t value = 1) {
  CharRecord r{};
  r.Width = width;
  for (auto [x, y] : pixels) r.Pixels[kRecordColumns * y + x] = value;
  return r;
}

TEST(FitWidthTest, TheRightmostInkedColumnPlusTheGap) {
  struct Case {
    CharRecord record;
    int gap;
    // Empty when there is no ink to measure.
    std::optional<int> fitted;
  };
  const Case cases[] = {
      {WithInk(9, {}), 1, std::nullopt},                // no ink: nothing to fit
      {WithInk(9, {{0, 0}}), 0, 1},                     // column 0 alone
      {WithInk(0, {{0, 11}, {2, 5}}), 1, 4},            // the rightmost column counts, in any row
      {WithInk(0, {{7, 11}}), 7, 15},                   // the widest there is
      {WithInk(0, {{3, 0}, {1, 11}}, 200), 2, 6},       // any value other than 0 is ink
      {WithInk(0, {{5, 6}, {6, 6}, {4, 1}}, 3), 0, 7},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.fitted));
    EXPECT_EQ(FittedWidth(c.record, c.gap), c.fitted);
    CharRecord fitted = c.record;
    // True is expected only when the width really changes, so a blank record must report false and
    // keep its 9.
    EXPECT_EQ(FitWidth(fitted, c.gap), c.fitted.has_value() && *c.fitted != c.record.Width);
    EXPECT_EQ(fitted.Width, c.fitted.value_or(c.record.Width));
    EXPECT_TRUE(std::equal(std::begin(fitted.Pixels), std::end(fitted.Pixels),
                           std::begin(c.record.Pixels)));
  }
}

TEST(FitWidthTest, FitAllWidthsCountsTheChangesAndKeepsTheSpaces) {
  Font font{};
  // A width other than 0 shows whether blank chars are left alone.
  for (auto& r : font) r.Width = 6;
  font['i'] = WithInk(6, {{1, 3}, {1, 8}});  // 1 + 1 + 1 = 3
  font['m'] = WithInk(2, {{6, 8}});          // 8
  font['o'] = WithInk(5, {{3, 5}});          // already 5
  EXPECT_EQ(FitAllWidths(font, 1), 2);
  EXPECT_EQ(font['i'].Width, 3);
  EXPECT_EQ(font['m'].Width, 8);
  EXPECT_EQ(font['o'].Width, 5);
  EXPECT_EQ(font[' '].Width, 6);
  // A second pass finds every width already fitted.
  EXPECT_EQ(FitAllWidths(font, 1), 0);
}

}  // namespace
}  // namespace kestrin
