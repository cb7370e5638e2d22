#include "faces/FontBaseline.h"

#include <array>
#include <string_view>

#include "faces/CharacterCodes.h"

namespace kestrin {

namespace {

constexpr std::string_view kLettersOnTheBaseline = "acemnorsuvwxzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The lowest row of the char that holds ink, or -1 for a char with none.
int LowestInkRow(const CharRecord& record) {
  for (int y = kCellHeight - 1; y >= 0; --y)
    for (int x = 0; x < kCellWidth; ++x)
      if (record.Pixels[kRecordColumns * y + x] != 0) return y;
  return -1;
}

}  // namespace

FontBaseline BaselineOfFont(const Font& font, const CharTable* table) {
  std::array<int, kCellHeight> lowest{};  // letters by their lowest row with ink
  FontBaseline result;
  for (const char letter : kLettersOnTheBaseline) {
    const auto code = CodeOfCharacter(static_cast<char32_t>(letter), table);
    if (!code) continue;
    const int row = LowestInkRow(font[*code]);
    if (row < 0) continue;
    ++lowest[static_cast<std::size_t>(row)];
    ++result.letters;
  }
  if (result.letters < kFewestBaselineLetters) {
    result.row = kDefaultBaseline;
    return result;
  }
  int common = 0;
  for (int row = 1; row < kCellHeight; ++row)
    if (lowest[static_cast<std::size_t>(row)] > lowest[static_cast<std::size_t>(common)])
      common = row;
  result.row = common + 1;
  result.own = true;
  return result;
}

}  // namespace kestrin
