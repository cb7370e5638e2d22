#include "script/ScriptCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptFileError.h"
#include "script/TextLayout.h"
#include "tests/script/ScriptSupport.h"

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

// The check written the slow way: read the whole text, measure each line,
// then place the lines in boxes.
ScriptCheck Reference(const Font& font, std::string_view script, const ScriptEncoding& encoding,
                      const ScriptSettings& s) {
  const ScriptText text = ReadScriptText(script, encoding);
  ScriptCheck check;
  check.scriptLines = text.scriptLines;
  check.unknown = text.unknown;
  std::string_view body = script;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    const std::int64_t width = LineWidth(font, text.lines[i], s.spacing);
    if (width <= s.boxWidth) continue;
    Finding f;
    f.line = text.places[i].scriptLine;
    f.width = width;
    f.text =
        ValidUtf8(body.substr(text.places[i].begin, text.places[i].end - text.places[i].begin));
    check.findings.push_back(f);
  }
  return check;
}

ScriptCheck Check(std::string_view script, const ScriptEncoding& encoding, ScriptSettings s) {
  return CheckScript(TestFont(), Bytes(script), encoding, s);
}

std::vector<std::string> Listed(const ScriptCheck& check, int linesPerBox) {
  std::vector<std::string> lines;
  for (const Finding& f : check.findings) lines.push_back(FormatFinding(f, linesPerBox));
  return lines;
}

const ScriptEncoding& Default() {
  static const ScriptEncoding encoding(nullptr, DefaultControlCodes());
  return encoding;
}

TEST(ScriptCheckTest, ListsWideLinesMissingCodesAndLongBoxesInLineOrder) {
  // Widths at spacing 1: "aaa" 14, "WW" 25, "a中a" 16 ('?' is 6).
  const std::string_view script =
      "\xEF\xBB\xBF"
      "aaa\r\nWW\r\n\r\naé€\r\na中a ż中ł\r\n"
      "a\\na\\na\r\n"
      "\r\n"
      "a\r\n";
  const ScriptCheck check = Check(script, Default(), {15, 1, 2});
  EXPECT_EQ(check.scriptLines, 8u);
  EXPECT_EQ(Listed(check, 2), (std::vector<std::string>{
                                  "2: 25 px: WW",
                                  "4: 20 px: aé€",
                                  "5: 41 px: a中a ż中ł",
                                  "5: no code for 中 (U+4E2D), ż (U+017C), ł (U+0142)",
                              }));
  EXPECT_EQ(FindingsSummary(check, 15),
            "3 lines wider than 15 px, 1 line with characters that have no code");
  EXPECT_EQ(check.unknown, (std::vector<char32_t>{U'中', U'ż', U'ł'}));
  // A line exactly as wide as the box fits; no lines per box checks no boxes.
  EXPECT_EQ(Check(script, Default(), {41, 1, 0}).tooWide, 0u);
  EXPECT_EQ(Check(script, Default(), {40, 1, 0}).tooWide, 1u);
  EXPECT_EQ(FindingsSummary(Check("a", Default(), {46, 1, 0}), 46), "");
}

TEST(ScriptCheckTest, TokensAndTableCodesShapeTheLinesAndBoxes) {
  const CharTable table = ParseCharTable("61=a\n57=W\n20= \n3F=?\n*FE=<br>\n/FF=<end>\n", "t.tbl");
  const ControlCodes codes = ParseControlCodes("[PLAYER] 56\n\\p box\n", "c.txt");
  const ScriptEncoding encoding(&table, codes);
  // ' ' is 3 wide.
  const std::string_view script =
      "[PLAYER] a<br>\n"  // 56 + 1 + 3 + 1 + 4
      "aaa<br>WW\\p\n"    // the third line of this box
      "\n"                // a blank line before a box is none of it
      "a<end>\n"
      "WWWWWW\n";  // 6 * 12 + 5
  const ScriptCheck check = Check(script, encoding, {60, 1, 2});
  EXPECT_EQ(Listed(check, 2), (std::vector<std::string>{
                                  "1: 65 px: [PLAYER] a",
                                  "1: box of 3 lines, 2 fit",
                                  "5: 77 px: WWWWWW",
                              }));
  EXPECT_EQ(FindingsSummary(check, 60), "2 lines wider than 60 px, 1 box too long");
  EXPECT_EQ(Check(script, encoding, {60, 1, 3}).longBoxes, 0u);
  EXPECT_EQ(Check(script, encoding, {60, 1, 0}).longBoxes, 0u);
}

TEST(ScriptCheckTest, LinesAreCountedAsAnEditorShowsThem) {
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
      {"a\\nW", 1, {4, 12}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "a",
       1,
       {6 + 4}},  // a second mark is U+FEFF: '?' 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.script)));
    const ScriptCheck check = Check(c.script, Default(), {0, 0, 0});
    EXPECT_EQ(check.scriptLines, c.lines);
    std::vector<std::int64_t> widths;
    for (const Finding& f : check.findings)
      if (f.kind == Finding::Kind::TooWide) widths.push_back(f.width);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST(ScriptCheckTest, InvalidUtf8IsMeasuredAsTheStandInAndShownAsU_FFFD) {
  const ScriptEncoding encoding(nullptr, DefaultControlCodes(), "i");
  const ScriptCheck check = Check("a\xFF\xE2\x82\nok\n", encoding, {0, 0, 0});
  ASSERT_EQ(check.findings.size(), 3u);
  EXPECT_EQ(check.findings[0].width, 4);  // both stand-ins are the 0-wide 'i'
  EXPECT_EQ(check.findings[0].text, "a\uFFFD\uFFFD");
  EXPECT_EQ(FormatFinding(check.findings[1], 0), "1: no code for \uFFFD (U+FFFD)");
  EXPECT_EQ(check.unknown, std::vector<char32_t>{kReplacementCharacter});
}

TEST(ScriptCheckTest, WidthsMatchTheSlowWayOnRandomScripts) {
  const CharTable table =
      ParseCharTable("61=a\n57=W\n69=i\n20= \nA0=aW\nA1=Wi\n8A8B=é\n3F=?\n*FE=<br>\n", "t.tbl");
  const ControlCodes codes = ParseControlCodes("[N] 20\n{w} 0\n\\p box\n", "c.txt");
  const ScriptEncoding encodings[] = {ScriptEncoding(&table, codes), ScriptEncoding(nullptr, codes),
                                      Default()};
  const std::string_view pieces[] = {
      "a",    "W",    "i",        " ",    "Hello", "aW",  "Wi",  "aWiWaWia", "\n",
      "\r\n", "\r",   "\t",       "\0"sv, "é",     "ü",   "€",   "中",       "😀",
      "\xFF", "\x80", "\xE2\x82", "<br>", "[N]",   "{w}", "\\p", "\\n",      "\xEF\xBB\xBF"};
  std::mt19937 rng(7);
  for (int round = 0; round < 600; ++round) {
    std::string script;
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k) script += pieces[rng() % std::size(pieces)];
    if (rng() % 4 == 0 && !script.empty()) script.resize(rng() % script.size());
    const ScriptSettings settings{static_cast<std::int64_t>(rng() % 80),
                                  static_cast<int>(rng() % 4), 0};
    const ScriptEncoding& encoding = encodings[round % 3];
    SCOPED_TRACE(::testing::PrintToString(script) + " spacing " + std::to_string(settings.spacing) +
                 " box " + std::to_string(settings.boxWidth));
    const ScriptCheck got = Check(script, encoding, settings);
    const ScriptCheck want = Reference(TestFont(), script, encoding, settings);
    EXPECT_EQ(got.scriptLines, want.scriptLines);
    EXPECT_EQ(got.unknown, want.unknown);
    std::vector<std::string> gotWide, wantWide;
    for (const Finding& f : got.findings)
      if (f.kind == Finding::Kind::TooWide) gotWide.push_back(FormatFinding(f, 0));
    for (const Finding& f : want.findings) wantWide.push_back(FormatFinding(f, 0));
    EXPECT_EQ(gotWide, wantWide);
    if (HasFailure()) return;
  }
}

TEST(ScriptCheckTest, BadArgumentsAreRefused) {
  EXPECT_THROW(Check("a", Default(), {10, -1, 0}), std::invalid_argument);
  EXPECT_THROW(Check("a", Default(), {-1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(Check("a", Default(), {10, 0, -1}), std::invalid_argument);
}

}  // namespace
}  // namespace kestrin
