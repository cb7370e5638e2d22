/*
 * Tests the check that lists a script's findings: lines too wide for the box, characters without a
 * code, chars without a glyph and boxes with too many lines. Several tests send a small script
 * through Check to CheckScript, measured with TestFont, and compare the findings with results
 * written by hand. The random test has no such results: ScanScript reports the same script to a
 * SlowReading, SlowCheck turns that into a second ScriptCheck, and ExpectSameCheck compares the
 * two. A change to widths, grouping or order therefore has to be made in SlowCheck too.
 */
#include "script/ScriptCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "script/InserterScript.h"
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
    // 7 and 13 share no factor, so two codes get the same width here only when they lie a multiple
    // of 13 apart: 'b' (98) is 10 wide, 'c' (99) is 4. The special widths must be set after this
    // loop, which would overwrite them.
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

// What the scan tells a sink that takes no runs: every item with its bytes,
// matched one at a time.
struct SlowReading {
  struct Item {
    TextItem item;
    std::size_t begin, end;
    bool standIn;
  };
  struct Line {
    LinePlace place;
    std::vector<Item> items;
  };
  std::vector<Line> lines;
  std::vector<std::pair<std::size_t, char32_t>> unknown;  // game line, character
  bool standInNext = false;

  void LineStart(std::size_t scriptLine, std::size_t at) {
    lines.push_back({{scriptLine, at, at, LineEnd::EndOfText}, {}});
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    lines.back().items.push_back({TextItem::Char(code), begin, end, false});
  }
  // Each code of an entry becomes an item with the bytes of the whole entry: for 8A8B=é both items
  // span the é. The mark is read and cleared at once, so it covers all codes of this call and none
  // of the next.
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    const bool standIn = std::exchange(standInNext, false);
    for (const std::uint8_t c : codes)
      lines.back().items.push_back({TextItem::Char(c), begin, end, standIn});
  }
  void Blank(std::uint16_t width, std::size_t begin, std::size_t end) {
    lines.back().items.push_back({TextItem::Blank(width), begin, end, false});
  }
  // The index is that of the line begun last, so LineStart must have run before; with no lines the
  // subtraction would wrap.
  void Unknown(char32_t c, std::size_t) {
    unknown.emplace_back(lines.size() - 1, c);
    standInNext = true;
  }
  void LineEnd(LineEnd how, std::size_t at, std::size_t) {
    lines.back().place.end = at;
    lines.back().place.ending = how;
  }
};

// The check worked out from the slow reading: each finding from the items
// and places, one of each kind a game line on the line where it begins, then
// all of them in line order.
ScriptCheck SlowCheck(const Font& font, std::string_view script, const ScriptReading& reading,
                      const ScriptSettings& s) {
  SlowReading read;
  ScriptCheck check;
  check.scriptLines = ScanScript(script, reading, read);
  std::vector<std::pair<std::size_t, GlyphlessChar>> glyphless;  // game line, char
  for (std::size_t n = 0; n < read.lines.size(); ++n) {
    const SlowReading::Line& line = read.lines[n];
    std::int64_t sum = 0;
    for (const SlowReading::Item& i : line.items) {
      sum += ItemWidth(font, i.item) + std::int64_t{s.spacing};
      if (!i.item.blank && !i.standIn && !IsDrawn(font[i.item.code]))
        glyphless.push_back({n, {ValidUtf8(script.substr(i.begin, i.end - i.begin)), i.item.code}});
    }
    // Spacing stands between items, so the one added after the last is taken off: "aaa" at spacing
    // 1 is 3 * (4 + 1) - 1 = 14. Without the condition an empty line would come out as -1.
    const std::int64_t width = sum > 0 ? sum - s.spacing : 0;
    if (width <= s.boxWidth) continue;
    // The kind is left at Finding's default, which has to be TooWide for the tally at the end to
    // be right.
    Finding f;
    f.line = line.place.scriptLine;
    f.width = width;
    f.text = WithControlsNamed(ValidUtf8(GameLineText(script, line.place, reading.form)));
    check.findings.push_back(f);
  }
  UnknownCharList all;
  for (std::size_t i = 0; i < read.unknown.size(); ++i) {
    all.Add(read.unknown[i].second);
    // Entries of one game line lie next to each other. The first makes the finding and gathers the
    // others in the loop below, so the others are passed over here.
    if (i > 0 && read.unknown[i].first == read.unknown[i - 1].first) continue;
    Finding f;
    f.kind = Finding::Kind::NoCode;
    const std::size_t gameLine = read.unknown[i].first;
    f.line = read.lines[gameLine].place.scriptLine;
    // A fresh list for this line: a character already seen on an earlier line is named again,
    // while the list for the whole script holds it once.
    UnknownCharList onLine;
    for (std::size_t j = i; j < read.unknown.size() && read.unknown[j].first == gameLine; ++j)
      onLine.Add(read.unknown[j].second);
    f.characters = onLine.Take();
    check.findings.push_back(f);
  }
  check.unknown = all.Take();
  for (std::size_t i = 0; i < glyphless.size(); ++i) {
    if (i > 0 && glyphless[i].first == glyphless[i - 1].first) continue;
    Finding f;
    f.kind = Finding::Kind::NoGlyph;
    const std::size_t gameLine = glyphless[i].first;
    f.line = read.lines[gameLine].place.scriptLine;
    // Chars are told apart by code, not by text: when two entries on a line give the same code,
    // the text of the first one stays.
    for (std::size_t j = i; j < glyphless.size() && glyphless[j].first == gameLine; ++j)
      if (std::ranges::find(f.glyphless, glyphless[j].second.code, &GlyphlessChar::code) ==
          f.glyphless.end())
        f.glyphless.push_back(glyphless[j].second);
    check.findings.push_back(f);
  }
  std::vector<LinePlace> places;
  for (const SlowReading::Line& line : read.lines) places.push_back(line.place);
  if (s.linesPerBox > 0)
    for (const BoxLines& box : PlaceInBoxes(places, s.linesPerBox).boxes)
      if (box.lineCount > static_cast<std::size_t>(s.linesPerBox)) {
        Finding f;
        f.kind = Finding::Kind::LongBox;
        f.line = places[box.firstLine].scriptLine;
        f.boxLines = box.lineCount;
        check.findings.push_back(f);
      }
  // Findings were added kind by kind; this puts them in file order and, within a file line, in the
  // order of Kind's values. Several game lines can begin on one file line, and the stable sort
  // keeps their findings in reading order.
  std::ranges::stable_sort(check.findings, {}, [](const Finding& f) {
    return std::make_pair(f.line, static_cast<int>(f.kind));
  });
  // The conditional yields the counter itself and not a copy, so the increment lands in check;
  // this needs all four counters to have the same type.
  for (const Finding& f : check.findings)
    ++(f.kind == Finding::Kind::TooWide   ? check.tooWide
       : f.kind == Finding::Kind::NoCode  ? check.noCode
       : f.kind == Finding::Kind::NoGlyph ? check.noGlyph
                                          : check.longBoxes);
  return check;
}

// Uses one encoding for the whole script. The bytes are a temporary, gone when this returns, so a
// result must not point into them.
ScriptCheck Check(std::string_view script, const ScriptEncoding& encoding, ScriptSettings s) {
  return CheckScript(TestFont(), Bytes(script), encoding, s);
}

std::vector<std::string> Listed(const ScriptCheck& check, int linesPerBox) {
  std::vector<std::string> lines;
  for (const Finding& f : check.findings) lines.push_back(FormatFinding(f, linesPerBox));
  return lines;
}

// No table is given, so characters take their Windows-1252 codes, such as 0x80 for €. The object
// is static because a ScriptReading is given its address.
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
    // The second byte-order mark also gives a finding for its missing code, which has no place
    // among the widths.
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

void ExpectSameCheck(const ScriptCheck& got, const ScriptCheck& want, int linesPerBox) {
  EXPECT_EQ(got.scriptLines, want.scriptLines);
  EXPECT_EQ(got.unknown, want.unknown);
  EXPECT_EQ(Listed(got, linesPerBox), Listed(want, linesPerBox));
  EXPECT_EQ(std::tie(got.tooWide, got.noCode, got.noGlyph, got.longBoxes),
            std::tie(want.tooWide, want.noCode, want.noGlyph, want.longBoxes));
}

// The check's own walk against the scan's matching item by item, on random
// scripts (plain and inserter scripts that switch tables) through tables
// whose entries overlap, with chars the font has not drawn, widths too wide
// for the walk, a table with more states than the walk keeps, and each
// script cut short at every byte of its last few.
TEST(ScriptCheckTest, MeasuresAsTheSlowReadingOnRandomScripts) {
  // The overlaps make the longest match matter: the piece "aWiWaWia" reads as aWiW, aW, i, a, so
  // as codes A2 A0 69 61. "[" and "[N" are entries and also beginnings of the token [N].
  const CharTable table = ParseCharTable(
      "61=a\n57=W\n69=i\n20= \nA0=aW\nA1=Wi\n8A8B=é\n3F=?\n*FE=<br>\nA2=aWiW\nA3=Wia\n00=[\n"
      "A4=[N\n0D=\xE2\x82\xAC\n",
      "t.tbl");
  // Each letter of a..h and every four of them: more states than the walk keeps.
  std::string many = "61=a\n62=b\n63=c\n64=d\n65=e\n66=f\n67=g\n68=h\n20= \n/FF=<end>\n";
  // The base-8 digits of i choose the letters, lowest digit first: i = 8 gives "1008=abaa", and
  // the last one, 4095, gives "1FFF=hhhh".
  for (int i = 0; i < 8 * 8 * 8 * 8; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%04X=%c%c%c%c\n", 0x1000 + i, 'a' + i % 8, 'a' + i / 8 % 8,
                  'a' + i / 64 % 8, 'a' + i / 512);
    many += line;
  }
  const CharTable large = ParseCharTable(many, "large.tbl");
  const ControlCodes codes = ParseControlCodes("[N] 20\n{w} 0\n\\p box\n{huge} 60000\n", "c.txt");
  const ScriptEncoding encodings[] = {ScriptEncoding(&table, codes), ScriptEncoding(nullptr, codes),
                                      Default(), ScriptEncoding(&large, codes)};
  // Neighbouring pieces can join into something new: "\r" before "\n" becomes one break. The NUL
  // needs its sv suffix, since a plain literal would give an empty view.
  const std::string_view pieces[] = {
      "a",   "W",    "i",     " ",     "Hello",       "aW",       "Wi",   "aWiWaWia",
      "\n",  "\r\n", "\r",    "\t",    "\0"sv,        "é",        "ü",    "€",
      "中",  "😀",    "\xFF",  "\x80",  "\xE2",        "\xE2\x82", "<br>", "[N]",
      "{w}", "\\p",  "\\n",   "[",     "[N",          "{huge}",   "abc",  "hgf",
      "bad", "abcd", "hhhhh", "<end>", "\xEF\xBB\xBF"};
  const std::string_view inserterPieces[] = {
      "#ACTIVETBL(T)\n", "#ACTIVETBL(L)\n", "// aW\n", "#W16($10)\n", "  \n", "\n"};
  // With a fixed seed the same scripts come up on each run, so a failing round can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 480; ++round) {
    const bool inserter = round % 2 == 1;
    std::string script = inserter ? "#ADDTBL(\"t.tbl\", T)\n#ADDTBL(\"l.tbl\", L)\n" : "";
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k)
      script += inserter && rng() % 6 == 0 ? inserterPieces[rng() % std::size(inserterPieces)]
                                           : pieces[rng() % std::size(pieces)];
    // Braces evaluate their members from left to right, which keeps the order of the draws from
    // rng fixed.
    const ScriptSettings settings{static_cast<std::int64_t>(rng() % 80),
                                  rng() % 10 == 0 ? 5000 : static_cast<int>(rng() % 4),
                                  static_cast<int>(rng() % 3)};
    // The large table, slow to build a walk for, in one round of sixteen.
    const std::size_t which = round % 32 >= 30 ? 3 : round / 2 % 3;
    const ScriptEncoding& encoding = encodings[which];
    // The last bytes cut off one by one, down to nothing for short scripts.
    for (std::size_t cut = 0; cut <= std::min<std::size_t>(script.size(), 8); ++cut) {
      const std::string_view text = std::string_view(script).substr(0, script.size() - cut);
      ScriptReading reading{inserter ? ScriptForm::Atlas : ScriptForm::Plain, &encoding, {}};
      if (inserter) {
        // Read anew for each cut, so that the switches and their offsets belong to the shortened
        // text.
        const InserterCommands commands = ReadInserterCommands(text, "s.txt");
        // L means the large table in the rounds that use it and the encoding without a table in
        // the others, so switching between T and L changes how the same letters read.
        for (const TableSwitch& s : commands.switches)
          reading.switches.push_back({s.at, commands.tables[s.table].file == "t.tbl"
                                                ? &encodings[0]
                                                : &encodings[which == 3 ? 3 : 1]});
      }
      SCOPED_TRACE(::testing::PrintToString(std::string(text)) + " encoding " +
                   std::to_string(which) + " spacing " + std::to_string(settings.spacing) +
                   " box " + std::to_string(settings.boxWidth));
      ExpectSameCheck(CheckScript(TestFont(), Bytes(text), reading, settings),
                      SlowCheck(TestFont(), text, reading, settings), settings.linesPerBox);
      if (HasFailure()) return;
    }
  }
}

TEST(ScriptCheckTest, CharsWithNoGlyphThatShowNothingAreNamedByTheirCodePoint) {
  // The number is the font's code, not the code point: É is U+00C9 but has code 90 here. É and
  // <br> show something, so they are written as they are.
  EXPECT_EQ(GlyphlessList({{" ", 0x20},
                           {"\xC2\xA0", 0xA0},
                           {"\xC2\xAD", 0xAD},
                           {"\xC3\x89", 0x90},
                           {"<br>", 0xFE},
                           {"\t", 0x09}}),
            "U+0020 (code 20), U+00A0 (code A0), U+00AD (code AD), \xC3\x89 (code 90), "
            "<br> (code FE), U+0009 (code 09)");
}

// A long check tells how far it has read, at line starts, about every
// megabyte; a throw from there ends it.
TEST(ScriptCheckTest, TellsItsProgressAndEndsWhenTheProgressThrows) {
  // Each line is 7 bytes long and 12 + 3 + 24 + 5 = 44 px wide at spacing 1, so against a box of
  // 15 every line is a finding.
  std::string script;
  while (script.size() < (std::size_t{5} << 20)) script += "aaa WW\n";
  const auto bytes = Bytes(script);
  const ScriptReading reading{ScriptForm::Plain, &Default(), {}};
  std::vector<std::size_t> told;
  const ScriptCheck check = CheckScript(TestFont(), bytes, reading, {15, 1, 0},
                                        [&told](std::size_t read) { told.push_back(read); });
  EXPECT_EQ(check.tooWide, check.scriptLines);
  ASSERT_GE(told.size(), 4u);
  EXPECT_LE(told.size(), 5u);
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i] % 7, 0u) << i;  // a line's start
    EXPECT_GE(told[i], (i + 1) << 20);
    EXPECT_LT(told[i], bytes.size());
  }
  // Nothing else throws this local type, so catching it proves that the callback's own exception
  // came through.
  struct Enough {};
  EXPECT_THROW(
      CheckScript(TestFont(), bytes, reading, {15, 1, 0}, [](std::size_t) { throw Enough{}; }),
      Enough);
}

// Each call makes one setting negative: spacing, box width, then lines per box. Zero is accepted,
// as the tests above rely on.
TEST(ScriptCheckTest, BadArgumentsAreRefused) {
  EXPECT_THROW(Check("a", Default(), {10, -1, 0}), std::invalid_argument);
  EXPECT_THROW(Check("a", Default(), {-1, 0, 0}), std::invalid_argument);
  EXPECT_THROW(Check("a", Default(), {10, 0, -1}), std::invalid_argument);
}

}  // namespace
}  // namespace kestrin
