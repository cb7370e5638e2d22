#include "font/TextFit.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "font/TextLayout.h"
#include "font/TextLines.h"

namespace kestrin {
namespace {

using namespace std::string_view_literals;

// Widths: 'a' 4, 'W' 12, 'i' 0, '?' 6, 'é' 5, '€' 9; the others differ from code to code
// so that a char measured as the wrong one shows.
const Font& TestFont() {
  static Font font;
  static const bool made = [] {
    for (int c = 0; c < kCharCount; ++c) font[c].Width = static_cast<std::uint8_t>(c * 7 % 13);
    font['a'].Width = 4;
    font['W'].Width = 12;
    font['i'].Width = 0;
    font['?'].Width = 6;
    font[0xE9].Width = 5;
    font[0x80].Width = 9;
    return true;
  }();
  (void)made;
  return font;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The check written the slow way: drop the byte-order mark, split, drop the
// empty line after a final break, then encode and measure each line.
ScriptFit Reference(const Font& font, std::string_view script, std::int64_t box, int spacing) {
  if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
  std::vector<std::string_view> lines = SplitLines(script);
  if (lines.back().empty()) lines.pop_back();
  ScriptFit fit;
  fit.lineCount = lines.size();
  const EncodedText encoded = EncodeLines(lines);
  fit.unknown = encoded.unknown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int64_t width = LineWidth(font, encoded.lines[i], spacing);
    if (width <= box) continue;
    std::string text;
    for (std::size_t pos = 0; pos < lines[i].size();) AppendUtf8(text, DecodeUtf8(lines[i], pos));
    fit.longLines.push_back({i + 1, width, text});
  }
  return fit;
}

void ExpectSame(const ScriptFit& got, const ScriptFit& want) {
  EXPECT_EQ(got.lineCount, want.lineCount);
  ASSERT_EQ(got.longLines.size(), want.longLines.size());
  for (std::size_t i = 0; i < got.longLines.size(); ++i) {
    EXPECT_EQ(got.longLines[i].number, want.longLines[i].number);
    EXPECT_EQ(got.longLines[i].width, want.longLines[i].width);
    EXPECT_EQ(got.longLines[i].text, want.longLines[i].text);
  }
  EXPECT_EQ(got.unknown, want.unknown);
}

TEST(TextFitTest, ReportsLinesWiderThanTheBox) {
  // Widths at spacing 1: "aaa" 14, "WW" 25, "" 0, "aé€" 20, "a中a" 16.
  const std::string_view script =
      "\xEF\xBB\xBF"
      "aaa\r\nWW\r\n\r\naé€\r\na中a\r\n";
  const ScriptFit fit = CheckScriptFit(TestFont(), Bytes(script), 15, 1);
  EXPECT_EQ(fit.lineCount, 5u);
  ASSERT_EQ(fit.longLines.size(), 3u);
  EXPECT_EQ(FormatLongLine(fit.longLines[0]), "2: 25 px: WW");
  EXPECT_EQ(FormatLongLine(fit.longLines[1]), "4: 20 px: aé€");
  EXPECT_EQ(FormatLongLine(fit.longLines[2]), "5: 16 px: a中a");
  EXPECT_EQ(fit.unknown, std::vector<char32_t>{U'中'});
  // A line exactly as wide as the box fits.
  EXPECT_EQ(CheckScriptFit(TestFont(), Bytes(script), 25, 1).longLines.size(), 0u);
  EXPECT_EQ(CheckScriptFit(TestFont(), Bytes(script), 24, 1).longLines.size(), 1u);
}

TEST(TextFitTest, LinesAreCountedAsAnEditorShowsThem) {
  struct Case {
    std::string_view script;
    std::size_t lines;
    std::vector<std::int64_t> widths;  // at box 0 and spacing 0, all non-empty lines are long
  };
  const Case cases[] = {
      {"", 0, {}},
      {"\xEF\xBB\xBF", 0, {}},
      {"\n", 1, {}},
      {"\r\n", 1, {}},
      {"a", 1, {4}},
      {"a\n", 1, {4}},
      {"a\r\n", 1, {4}},
      {"a\r", 1, {4}},
      {"a\n\n", 2, {4}},
      {"a\r\rW", 3, {4, 12}},
      {"a\n\r\nW\r", 3, {4, 12}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "a",
       1,
       {6 + 4}},  // a second mark is U+FEFF: '?' 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.script)));
    const ScriptFit fit = CheckScriptFit(TestFont(), Bytes(c.script), 0, 0);
    EXPECT_EQ(fit.lineCount, c.lines);
    std::vector<std::int64_t> widths;
    for (const LongLine& line : fit.longLines) widths.push_back(line.width);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST(TextFitTest, InvalidUtf8IsMeasuredAsReplacedAndShownAsU_FFFD) {
  const ScriptFit fit = CheckScriptFit(TestFont(), Bytes("a\xFF\xE2\x82\nok\n"), 0, 0, 'i');
  ASSERT_EQ(fit.longLines.size(), 2u);
  EXPECT_EQ(fit.longLines[0].width, 4);  // both replacements are the 0-wide 'i'
  EXPECT_EQ(fit.longLines[0].text, "a\uFFFD\uFFFD");
  EXPECT_EQ(fit.unknown, std::vector<char32_t>{kReplacementCharacter});
}

TEST(TextFitTest, MatchesTheSlowWayOnRandomScripts) {
  // Pieces that meet the fast path's edges: breaks of each kind, Windows-1252
  // letters, unknown characters, broken sequences, and bytes cut anywhere.
  const std::string_view pieces[] = {
      "a",    "W",        "i",        " ",        "Hello",    "abcdefghij",  "\n",   "\r\n",
      "\r",   "\t",       "\0"sv,     "é",        "ü",        "ß",           "àé",   "ÿ",
      "Ã",    "\xC2\xA0", "€",        "Ÿ",        "中",       "😀",           "\xFF", "\x80",
      "\xA9", "\xC3",     "\xC3\xC3", "\xE2\x82", "\xF0\x9F", "\xEF\xBB\xBF"};
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    std::string script;
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k) script += pieces[rng() % std::size(pieces)];
    if (rng() % 4 == 0 && !script.empty()) script.resize(rng() % script.size());
    const int spacing = static_cast<int>(rng() % 4);
    const std::int64_t box = rng() % 80;
    SCOPED_TRACE(::testing::PrintToString(script) + " spacing " + std::to_string(spacing) +
                 " box " + std::to_string(box));
    ExpectSame(CheckScriptFit(TestFont(), Bytes(script), box, spacing),
               Reference(TestFont(), script, box, spacing));
  }
}

// Single bytes chosen to meet in every order at every place of the eight-byte
// steps: C3 before or after each kind of byte, control bytes, cut sequences.
TEST(TextFitTest, MatchesTheSlowWayOnRandomBytes) {
  const unsigned char alphabet[] = {'a',  'W',  ' ',  '\n', '\r', '\t', 0x00, 0x0E, 0xC3, 0xC3,
                                    0xC2, 0x80, 0xA9, 0xBF, 0xC0, 0xE2, 0x82, 0xAC, 0xF0, 0xFF};
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    std::string script(rng() % 40, '\0');
    for (char& c : script) c = static_cast<char>(alphabet[rng() % std::size(alphabet)]);
    SCOPED_TRACE(::testing::PrintToString(script));
    ExpectSame(CheckScriptFit(TestFont(), Bytes(script), 10, 1),
               Reference(TestFont(), script, 10, 1));
  }
}

TEST(TextFitTest, BadArgumentsAreRefused) {
  EXPECT_THROW(CheckScriptFit(TestFont(), Bytes("a"), 10, -1), std::invalid_argument);
  EXPECT_THROW(CheckScriptFit(TestFont(), Bytes("a"), -1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace kestrin
