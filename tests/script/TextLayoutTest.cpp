/*
 * Checks text measuring and drawing against widths worked out by hand and against a second,
 * deliberately simple drawing of the same lines. Text becomes lines of items through ReadDefault,
 * or the lines are built directly, and each test measures or draws them with one shared font.
 * RenderText is compared pixel by pixel with Reference; DrawText is then compared with
 * RenderText's picture, so its test means little if the earlier comparison fails. The last tests
 * cover refused arguments and the size limit.
 */
#include "script/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/script/ScriptSupport.h"

namespace kestrin {
namespace {

// The sum wraps modulo 256: 'A' (65) at 0, 0 gives 2016, stored as 224. Within one char the
// offsets y * 8 + x * 3 differ for all 8 columns and 12 rows (at most 109), so a swapped, shifted
// or repeated pixel shows up as a wrong value.
std::uint8_t PixelValue(int code, int x, int y) {
  return static_cast<std::uint8_t>(code * 31 + y * 8 + x * 3 + 1);  // every value turns up
}

// Widths that cover the cases: 0, below 8, 8, above 8 and 255.
const Font& TestFont() {
  static Font font;
  // The initializer of this static runs once, on the first call, so all tests share one filled
  // font. The default width of 8 has to be set before the list of special widths, or it would
  // overwrite them.
  static const bool made = [] {
    for (int c = 0; c < kCharCount; ++c) {
      font[c].Width = 8;
      for (int y = 0; y < kRecordRows; ++y)
        for (int x = 0; x < kRecordColumns; ++x) font[c].Pixels[8 * y + x] = PixelValue(c, x, y);
    }
    const std::pair<int, int> widths[] = {{'A', 5},  {'B', 8}, {'W', 11},  {'i', 0},
                                          {' ', 3},  {'?', 6}, {0x80, 7},  {0xE9, 6},
                                          {0x9F, 4}, {'m', 9}, {0xFF, 255}};
    for (auto [code, width] : widths) font[code].Width = static_cast<std::uint8_t>(width);
    return true;
  }();
  (void)made;
  return font;
}

// The text drawn the plain way: each line's 12 rows grow char by char.
IndexPicture Reference(const Font& font, const std::vector<ItemLine>& lines, int spacing) {
  // Indexed by line, row, then column. Lines keep their own lengths until the widest is known.
  std::vector<std::vector<std::vector<std::uint8_t>>> drawn;
  std::size_t width = 0;
  for (const ItemLine& line : lines) {
    std::vector<std::vector<std::uint8_t>> rows(12);
    for (std::size_t k = 0; k < line.size(); ++k) {
      const CharRecord& r = font[line[k].code];
      for (int y = 0; y < 12; ++y) {
        // Spacing goes before each item but the first, so a line of n items has n - 1 gaps and
        // none at its end.
        if (k > 0) rows[y].insert(rows[y].end(), static_cast<std::size_t>(spacing), 0);
        if (line[k].blank) {
          rows[y].insert(rows[y].end(), line[k].width, 0);
          continue;
        }
        // A record row holds 8 pixels, so columns from 8 on are background; reading on at 8 * y +
        // x would pick up the next row's pixels.
        for (int x = 0; x < r.Width; ++x) rows[y].push_back(x < 8 ? r.Pixels[8 * y + x] : 0);
      }
    }
    // All 12 rows of a line grow by the same amounts, so the first gives the line's width.
    width = std::max(width, rows[0].size());
    drawn.push_back(rows);
  }
  IndexPicture picture;
  // Lines without any width give the default picture, not one that is 0 wide and 12 high per line.
  if (width == 0) return picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(12 * lines.size());
  // The zero fill is also what pads lines shorter than the widest.
  picture.pixels.assign(width * 12 * lines.size(), 0);
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t y = 0; y < 12; ++y)
      std::copy(drawn[i][y].begin(), drawn[i][y].end(),
                picture.pixels.begin() + static_cast<std::ptrdiff_t>((12 * i + y) * width));
  return picture;
}

struct TextCase {
  const char* text;
  // One width for each line the text is read into; empty when it has no lines.
  std::vector<std::int64_t> widthsAtSpacing2;  // worked out by hand
};

// The literal with \xFF is split in two because a hex escape takes in all the hex digits after it,
// and B is one.
const TextCase kTexts[] = {
    {"", {}},
    {"A", {5}},
    {"AB", {15}},          // 5 + 2 + 8
    {"iii", {4}},          // width-0 chars still take the spacing between them
    {"iAi", {9}},          // 0 + 2 + 5 + 2 + 0
    {"W", {11}},           // columns 8..10 are background
    {"WmW", {35}},         // 11 + 2 + 9 + 2 + 11
    {"A B", {20}},         // 5 + 2 + 3 + 2 + 8
    {"A\nWW\n", {5, 24}},  // a final break starts no line
    {"A\\nWW", {5, 24}},   // backslash, n is a new line
    {"A\r\nB\rm", {5, 8, 9}},
    {"\n\n", {0, 0}},
    {"A中B", {23}},  // 中 has no code: '?' is 6 wide
    {"A\xFF"
     "B",
     {23}},         // invalid UTF-8 too
    {"€éŸ", {21}},  // 0x80, 0xE9, 0x9F: 7 + 2 + 6 + 2 + 4
    {"ÿA", {262}},  // 255 + 2 + 5
};

TEST(TextLayoutTest, WidthsAndPicturesMatchThePlainDrawing) {
  const Font& font = TestFont();
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    const std::vector<ItemLine> lines = ReadDefault(c.text).lines;
    // Must stop the test on a mismatch, since the loop below indexes both lists by line.
    ASSERT_EQ(lines.size(), c.widthsAtSpacing2.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(LineWidth(font, lines[i], 2), c.widthsAtSpacing2[i]) << "line " << i;
    for (int spacing : {0, 1, 2, 8, 100}) {
      SCOPED_TRACE("spacing " + std::to_string(spacing));
      const IndexPicture expected = Reference(font, lines, spacing);
      for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(LineWidth(font, lines[i], spacing), Reference(font, {lines[i]}, spacing).width);
      EXPECT_EQ(TextWidth(font, lines, spacing), expected.width);
      const IndexPicture picture = RenderText(font, lines, spacing);
      EXPECT_EQ(picture.width, expected.width);
      EXPECT_EQ(picture.height, expected.height);
      EXPECT_EQ(picture.pixels, expected.pixels);
    }
  }
}

TEST(TextLayoutTest, BlanksTakeTheirWidthAndDrawBackground) {
  const Font& font = TestFont();
  // A blank of width 0 is still an item and gets its gap: the second line is 0 + 2 + 300 = 302 at
  // spacing 2.
  const std::vector<ItemLine> lines = {
      {TextItem::Char('A'), TextItem::Blank(10), TextItem::Char('B')},
      {TextItem::Blank(0), TextItem::Blank(300)},
      {TextItem::Char('W')}};
  EXPECT_EQ(LineWidth(font, lines[0], 2), 5 + 2 + 10 + 2 + 8);
  EXPECT_EQ(LineWidth(font, lines[1], 2), 302);
  for (int spacing : {0, 3}) {
    const IndexPicture expected = Reference(font, lines, spacing);
    const IndexPicture picture = RenderText(font, lines, spacing);
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.pixels, expected.pixels);
  }
}

TEST(TextLayoutTest, PictureWithoutPixelsIsZeroByZero) {
  const Font& font = TestFont();
  for (const std::vector<ItemLine>& lines :
       {std::vector<ItemLine>{}, std::vector<ItemLine>{{}}, std::vector<ItemLine>{{}, {}},
        std::vector<ItemLine>{Chars("i"), Chars("i")}}) {
    const IndexPicture picture = RenderText(font, lines, 0);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
  }
  // With spacing, width-0 chars make a blank but real picture.
  const std::vector<ItemLine> gapLines = {Chars("ii")};
  const IndexPicture gap = RenderText(font, gapLines, 3);
  EXPECT_EQ(gap.width, 3);
  EXPECT_EQ(gap.height, 12);
  EXPECT_EQ(gap.pixels, std::vector<std::uint8_t>(36, 0));
}

TEST(TextLayoutTest, DrawingIntoATargetIsThePictureClipped) {
  const Font& font = TestFont();
  // The empty middle line still takes 12 rows, which gives 3 * 12 = 36.
  const std::vector<ItemLine> lines = ReadDefault("AWm\n\nB€i").lines;
  const int spacing = 1;
  const IndexPicture picture = RenderText(font, lines, spacing);
  ASSERT_EQ(picture.width, 5 + 1 + 11 + 1 + 9);
  ASSERT_EQ(picture.height, 36);
  struct Case {
    int width, height, stride;
  };
  // The clipped sizes cut through chars: at width 20 two columns of 'm', which starts at 18,
  // remain, and at width 7 one column of 'W'.
  const Case cases[] = {
      {27, 36, 27},                             // exactly the picture
      {40, 50, 64},                             // larger target, padded rows
      {20, 30, 25}, {7, 5, 9},   {27, 13, 27},  // clipped
      {0, 10, 0},   {10, 0, 10},
  };
  constexpr std::uint8_t kUntouched = 0xEE;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", stride " +
                 std::to_string(c.stride));
    // Three bytes past the target's span act as a guard, so a write beyond the end is seen even
    // when the target has no pixels.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.stride * c.height) + 3, kUntouched);
    DrawText(font, lines, spacing,
             PixelTarget{std::span(buffer).first(buffer.size() - 3), c.width, c.height, c.stride});
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.stride; ++x) {
        // Background inside the picture must be written as 0, also beside shorter lines. Outside
        // it, and in the padding between width and stride, the old bytes must stay.
        const bool inside = x < c.width && x < picture.width && y < picture.height;
        const std::uint8_t want = inside ? picture.At(x, y) : kUntouched;
        ASSERT_EQ(buffer[static_cast<std::size_t>(y * c.stride + x)], want) << x << ", " << y;
      }
    for (std::size_t i = buffer.size() - 3; i < buffer.size(); ++i)
      EXPECT_EQ(buffer[i], kUntouched);
  }
}

TEST(TextLayoutTest, BadArgumentsAreRefused) {
  const Font& font = TestFont();
  const std::vector<ItemLine> lines = {Chars("A")};
  std::vector<std::uint8_t> buffer(100);
  EXPECT_THROW(LineWidth(font, lines[0], -1), std::invalid_argument);
  EXPECT_THROW(TextWidth(font, lines, -1), std::invalid_argument);
  EXPECT_THROW(RenderText(font, lines, -1), std::invalid_argument);
  EXPECT_THROW(DrawText(font, lines, -1, {buffer, 10, 10, 10}), std::invalid_argument);
  // Spacing is 0 for these, so the target alone is the reason for the exception. In the last one,
  // two strides of 2^62 make 2^63, which no longer fits a signed 64-bit offset, so a plain
  // multiplication cannot be used to check it.
  const PixelTarget bad[] = {
      {buffer, 10, 10, 9},   // stride below width
      {buffer, 10, 11, 10},  // one row too many for the buffer
      {buffer, 101, 1, 101}, {buffer, -1, 1, 10},
      {buffer, 1, -1, 10},   {buffer, 1, 3, std::ptrdiff_t{1} << 62},
  };
  for (const PixelTarget& target : bad)
    EXPECT_THROW(DrawText(font, lines, 0, target), std::invalid_argument);
  EXPECT_NO_THROW(DrawText(font, lines, 0, {buffer, 10, 10, 10}));
  // The last row needs its width, not a full stride: 3 * 33 + 1 is exactly the buffer's 100 bytes,
  // though 4 * 33 is 132.
  EXPECT_NO_THROW(DrawText(font, lines, 0, {buffer, 1, 4, 33}));
}

TEST(TextLayoutTest, PictureTooLargeIsRefusedBeforeAllocating) {
  const Font& font = TestFont();
  // 255 pixels a char: 90,000 chars make a line 22.95 million pixels wide,
  // 275 million pixels with its 12 rows, just over the limit.
  const std::vector<ItemLine> lines = {ItemLine(90'000, TextItem::Char(0xFF))};
  // Measuring has no such limit: the same line that cannot be rendered still gets its width,
  // 90,000 * 255.
  EXPECT_EQ(TextWidth(font, lines, 0), 22'950'000);
  // A failed allocation would throw std::bad_alloc, which does not pass here.
  EXPECT_THROW(RenderText(font, lines, 0), std::length_error);
}

}  // namespace
}  // namespace kestrin
