/*
 * Tests how a script's bytes become game lines: which codes and blanks each line holds, where it
 * begins and ends, how it ends, and how lines form boxes. ReadScriptText is compared with lines
 * written by hand and with PlainRead, a slow second reader that tries every token and table entry
 * at each place. ExpectSame sets the two results side by side, for the hand-written cases and for
 * random texts. Since the hand-written cases go through both readers, they also check the model
 * that the random test relies on.
 */
#include "script/ScriptLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "script/Cp1252.h"
#include "script/TextFileLines.h"
#include "tests/script/ScriptSupport.h"

namespace kestrin {
namespace {

using namespace std::string_view_literals;

// The entries overlap on purpose: "t", "th" and "the" call for the longest match, and ŋ gives two
// codes. The entry *FD has no text, so nothing in a script can match it, and PlainRead has to
// leave it out.
const char* const kTable =
    "41=A\n42=B\n61=a\n74=t\n68=h\n65=e\nA0=th\nA1=the\n8A8B=ŋ\n20= \n3F=?\n81=ł\n"
    "82=ł\n"  // the same text again: the first one is used
    "*FE=<br>\n*FD\n/FF=<end>\n/<page>\n";
// "[P" is the beginning of "[PLAYER]", so a reader that took the first token to fit, not the
// longest, could give 9 px where 56 are due.
const char* const kCodes = "[PLAYER] 56\n{wait} 0\n\\p box\n<nl> newline\n[P 9\n";

// One game line as the plain reading below makes it.
struct PlainLine {
  ItemLine items;
  std::size_t scriptLine = 0;
  std::string text;
  LineEnd ending = LineEnd::EndOfText;
};

struct PlainText {
  std::vector<PlainLine> lines;
  std::vector<char32_t> unknown;
  std::size_t scriptLines = 0;
};

// The model read the slow way: at each place every token, then every table
// entry, is tried in full.
PlainText PlainRead(std::string_view text, const CharTable* table, const ControlCodes& codes) {
  // Only one mark is dropped; a second one is read as a character. From here on, offsets count
  // from after the mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  PlainText out;
  UnknownCharList unknown;
  std::size_t scriptLine = 1, lineStart = 0, pos = 0;
  // open: a game line has begun and not ended. afterCode: a code has just ended a line, so a break
  // right after it adds none. tail: the current line of the file has some text, which decides
  // whether it is counted at the end.
  bool open = false, afterCode = false, tail = false;
  std::vector<std::uint8_t> standIn{0x3F};
  if (table)
    if (auto c = table->CodesOf("?")) standIn = *c;
  const auto start = [&] {
    out.lines.push_back({{}, scriptLine, {}, LineEnd::EndOfText});
    lineStart = pos;
    open = true;
  };
  // Must be called before pos moves past the code or break, so that the line's text leaves out
  // what ended it.
  const auto finish = [&](LineEnd how) {
    out.lines.back().text = std::string(text.substr(lineStart, pos - lineStart));
    out.lines.back().ending = how;
    open = false;
  };
  while (pos < text.size()) {
    if (text[pos] == '\n' || text[pos] == '\r') {
      const std::size_t length = text.substr(pos, 2) == "\r\n" ? 2 : 1;
      // A break with no line open makes an empty game line, unless a code came just before it. In
      // "A<br>\r\n\r\nB" the first break is swallowed and the second gives the empty line, because
      // afterCode is cleared below.
      if (!afterCode) {
        if (!open) start();
        finish(LineEnd::Break);
      }
      open = afterCode = tail = false;
      ++scriptLine;
      pos += length;
      continue;
    }
    afterCode = false;
    tail = true;
    if (!open) start();
    const std::string_view rest = text.substr(pos);
    const ControlCode* token = nullptr;
    // Keeps the longest token that fits; of two equally long ones the first stays.
    for (const ControlCode& c : codes.codes)
      if (rest.starts_with(c.token) && (!token || c.token.size() > token->token.size())) token = &c;
    if (token) {
      if (token->action == CodeAction::Width) {
        out.lines.back().items.push_back(TextItem::Blank(token->width));
        pos += token->token.size();
      } else {
        finish(token->action == CodeAction::Box ? LineEnd::Box : LineEnd::Newline);
        afterCode = true;
        pos += token->token.size();
      }
      continue;
    }
    if (table) {
      const TableEntry* best = nullptr;
      LineEnd how = LineEnd::EndOfText;
      std::size_t bestLine = 0;
      // The longest text wins across all three lists, and of equal texts the one on the earlier
      // line of the table: ł reads as 81, not 82. Empty texts are skipped, as they would match
      // everywhere without moving pos.
      const auto consider = [&](const std::vector<TableEntry>& list, LineEnd kind) {
        for (const TableEntry& e : list)
          if (!e.text.empty() && rest.starts_with(e.text) &&
              (!best || e.text.size() > best->text.size() ||
               (e.text.size() == best->text.size() && e.line < bestLine))) {
            best = &e;
            bestLine = e.line;
            how = kind;
          }
      };
      // EndOfText serves here only to mark an entry that gives chars and ends no line.
      consider(table->chars, LineEnd::EndOfText);
      consider(table->breaks, LineEnd::Newline);
      consider(table->ends, LineEnd::Box);
      if (best) {
        if (how == LineEnd::EndOfText) {
          for (const std::uint8_t c : best->codes)
            out.lines.back().items.push_back(TextItem::Char(c));
          pos += best->text.size();
        } else {
          finish(how);
          afterCode = true;
          pos += best->text.size();
        }
        continue;
      }
    }
    std::size_t next = pos;
    const char32_t c = DecodeUtf8(text, next);
    const auto code = Cp1252Code(c);
    // Windows-1252 counts only when there is no table. With one, a character that no entry matches
    // is unknown even if it has a Windows-1252 code, as '!' is in the tests below.
    if (!table && code) {
      out.lines.back().items.push_back(TextItem::Char(*code));
    } else {
      unknown.Add(c);
      for (const std::uint8_t s : standIn) out.lines.back().items.push_back(TextItem::Char(s));
    }
    pos = next;
  }
  // After a break or a code no line is open, so a text that ends in one gets no empty line added.
  if (open) finish(LineEnd::EndOfText);
  out.unknown = unknown.Take();
  // scriptLine has already moved on after the last break: "A\n" stands at 2 with no tail and gives
  // 1, "A" stands at 1 with a tail and gives 1, and an empty text gives 0.
  out.scriptLines = tail ? scriptLine : scriptLine - 1;
  return out;
}

void ExpectSame(std::string_view text, const ScriptText& got, const PlainText& want) {
  EXPECT_EQ(got.scriptLines, want.scriptLines);
  EXPECT_EQ(got.unknown, want.unknown);
  ASSERT_EQ(got.lines.size(), want.lines.size());
  ASSERT_EQ(got.places.size(), want.lines.size());
  for (std::size_t i = 0; i < got.lines.size(); ++i) {
    SCOPED_TRACE("game line " + std::to_string(i));
    EXPECT_EQ(got.lines[i], want.lines[i].items);
    EXPECT_EQ(got.places[i].scriptLine, want.lines[i].scriptLine);
    // The texts are compared and not the offsets, because places count from the start of the whole
    // text while PlainRead counts from after the mark.
    EXPECT_EQ(text.substr(got.places[i].begin, got.places[i].end - got.places[i].begin),
              want.lines[i].text);
    EXPECT_EQ(got.places[i].ending, want.lines[i].ending);
  }
}

// Members are built in the order they are declared, so table and codes have to stay above the
// encodings made from them.
struct Fixture {
  CharTable table = ParseCharTable(kTable, "game.tbl");
  ControlCodes codes = ParseControlCodes(kCodes, "codes.txt");
  ScriptEncoding withTable{&table, codes};
  ScriptEncoding withoutTable{nullptr, codes};
};

// Every reader counts a file's lines alike: the preview's double click on a
// finding and render --script find the line that the check named.
TEST(ScriptLinesTest, ALineOfTheFileIsFoundAsTheCheckCountsIt) {
  const std::string_view text =
      "\xEF\xBB\xBF"
      "one\r\ntwo\rthree\n\r\nfive\n"sv;
  const struct {
    std::size_t number;
    std::optional<std::string_view> line;
  } cases[] = {{0, std::nullopt}, {1, "one"},  {2, "two"},        {3, "three"},
               {4, ""},           {5, "five"}, {6, std::nullopt}, {99, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const std::optional<LineBytes> found = TextLineBytes(text, c.number);
    ASSERT_EQ(found.has_value(), c.line.has_value());
    if (found) {
      EXPECT_EQ(text.substr(found->begin, found->end - found->begin), *c.line);
    }
  }
  // A lone "\r" among "\n"s, "\r" last, and no break at the end.
  const struct {
    std::string_view text;
    std::vector<std::string_view> lines;
  } texts[] = {{"a\n\rb\r\r\nc\n"sv, {"a", "", "b", "", "c"}},
               {"a\r"sv, {"a"}},
               {"\r\r"sv, {"", ""}},
               {"a\nb"sv, {"a", "b"}},
               {""sv, {}}};
  for (const auto& t : texts) {
    std::vector<std::string_view> lines;
    ForEachTextLine(t.text,
                    [&lines](std::string_view line, std::size_t) { lines.push_back(line); });
    EXPECT_EQ(lines, t.lines) << t.text;
  }
  // The check counts the same five lines.
  const CharTable table = ParseCharTable(kTable, "t.tbl");
  const ScriptEncoding encoding(&table, DefaultControlCodes());
  EXPECT_EQ(ReadScriptText(text, encoding).scriptLines, 5u);
}

TEST(ScriptLinesTest, ReadsAsTheGameDoes) {
  const Fixture f;
  struct Case {
    std::string_view text;
    std::vector<ItemLine> lines;
    std::vector<std::size_t> scriptLines;
  };
  const TextItem player = TextItem::Blank(56), nine = TextItem::Blank(9);
  const Case cases[] = {
      {"th", {Chars({0xA0})}, {1}},  // the longest entry wins
      {"tthe", {Chars({0x74, 0xA1})}, {1}},
      {"ŋA", {Chars({0x8A, 0x8B, 0x41})}, {1}},  // two codes for one letter
      {"ł", {Chars({0x81})}, {1}},               // the first of two entries
      {"A<br>B", {Chars("A"), Chars("B")}, {1, 1}},
      {"A<br>\nB", {Chars("A"), Chars("B")}, {1, 2}},  // the break after the code adds no line
      {"A<br>\r\n\r\nB", {Chars("A"), {}, Chars("B")}, {1, 2, 3}},
      {"A<end>\nB<page>", {Chars("A"), Chars("B")}, {1, 2}},
      {"A\\pB\\nA<nl>", {Chars("A"), Chars("B"), Chars("A")}, {1, 1, 1}},
      {"[PLAYER]!", {{player, TextItem::Char(0x3F)}}, {1}},  // '!' has no code
      {"[P[PLAYER]", {{nine, player}}, {1}},                 // tokens before entries, longest first
      {"\xEF\xBB\xBF"
       "A\r\nB\r\n",
       {Chars("A"), Chars("B")},
       {1, 2}},
      {"\n\n", {{}, {}}, {1, 2}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    const ScriptText got = ReadScriptText(c.text, f.withTable);
    EXPECT_EQ(got.lines, c.lines);
    std::vector<std::size_t> scriptLines;
    for (const LinePlace& p : got.places) scriptLines.push_back(p.scriptLine);
    EXPECT_EQ(scriptLines, c.scriptLines);
    // The model has to give the hand-written result as well, or its agreement on random texts
    // would prove little.
    ExpectSame(c.text, got, PlainRead(c.text, &f.table, f.codes));
  }
  // Without a table the letters are Windows-1252's, and a redefined \n is a width.
  const ScriptText plain = ReadScriptText("the\\né", f.withoutTable);
  // "the" stays three letters here, since only the table joins them into the code A1.
  EXPECT_EQ(plain.lines, (std::vector<ItemLine>{Chars("the"), Chars({0xE9})}));
  // The new meaning replaces the default one, so \n no longer ends the line and all three items
  // stay on it.
  const ControlCodes redefined = ParseControlCodes("\\n 5\n", "codes.txt");
  const ScriptText widthN = ReadScriptText("a\\nb", ScriptEncoding(nullptr, redefined));
  EXPECT_EQ(
      widthN.lines,
      (std::vector<ItemLine>{{TextItem::Char('a'), TextItem::Blank(5), TextItem::Char('b')}}));
}

TEST(ScriptLinesTest, MatchesThePlainReadingOnRandomTexts) {
  const Fixture f;
  // Half tokens, half characters and single letters can join across pieces: "t" and "h" make "th",
  // and "\r" before "\n" makes one break.
  const std::string_view pieces[] = {
      "t",     "h",        "e",    "th",   "the",          "A",    "a",        " ",
      "ŋ",     "ł",        "é",    "中",   "\n",           "\r\n", "\r",       "<br>",
      "<end>", "<page>",   "\\p",  "\\n",  "<nl>",         "[P",   "[PLAYER]", "{wait}",
      "<b",    "[PLAY",    "\xFF", "\xC5", "\xEF\xBB\xBF", "?",    "\\",       "<",
      "{",     "\xE2\x82", "\0"sv, "bcd",  "gh",           "fa"};
  // Every four of the letters a..h: more states than the encoding's walk keeps.
  std::string many = "61=a\n62=b\n63=c\n64=d\n65=e\n66=f\n67=g\n68=h\n";
  for (int i = 0; i < 8 * 8 * 8 * 8; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%04X=%c%c%c%c\n", 0x1000 + i, 'a' + i % 8, 'a' + i / 8 % 8,
                  'a' + i / 64 % 8, 'a' + i / 512);
    many += line;
  }
  const CharTable large = ParseCharTable(many, "large.tbl");
  const ScriptEncoding withLarge(&large, f.codes);
  std::mt19937 rng(5);
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    const int count = static_cast<int>(rng() % 30);
    for (int k = 0; k < count; ++k) text += pieces[rng() % std::size(pieces)];
    // Cuts about one text in five at a random byte, perhaps inside a token or a character. The
    // test for empty keeps the remainder from dividing by zero.
    if (rng() % 5 == 0 && !text.empty()) text.resize(rng() % text.size());
    SCOPED_TRACE(::testing::PrintToString(text));
    ExpectSame(text, ReadScriptText(text, f.withTable), PlainRead(text, &f.table, f.codes));
    ExpectSame(text, ReadScriptText(text, f.withoutTable), PlainRead(text, nullptr, f.codes));
    if (round % 10 == 0)
      ExpectSame(text, ReadScriptText(text, withLarge), PlainRead(text, &large, f.codes));
    if (HasFailure()) return;
  }
}

// One box code anywhere in the text turns off the split by linesPerBox: in the third case a box
// holds three lines although the setting is 2. Blank lines before a box are skipped in both ways
// of splitting, so its first line can lie past the end of the box before it.
TEST(ScriptLinesTest, BoxesRunFromCodeToCodeOrEveryFewLines) {
  const Fixture f;
  struct Case {
    std::string_view text;
    int linesPerBox;
    std::vector<std::pair<std::size_t, std::size_t>> boxes;  // first line, line count
  };
  const Case cases[] = {
      // No box codes: every two lines; a blank line at a box's start is none of it.
      {"A\nB\nA\nB\nA", 2, {{0, 2}, {2, 2}, {4, 1}}},
      {"A\nB\n\nA\nB", 2, {{0, 2}, {3, 2}}},
      // Box codes: from one to the next, however many lines.
      {"A\nB\nA\\pB\\p", 2, {{0, 3}, {3, 1}}},
      {"A\\p\n\nB\nB\nB<end>\n\nA", 2, {{0, 1}, {2, 3}, {6, 1}}},
      {"\n\nA<page>", 1, {{2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    const ScriptText text = ReadScriptText(c.text, f.withTable);
    // Only the places are passed on, so the box indexes count game lines and not lines of the
    // file.
    const BoxLayout layout = PlaceInBoxes(text.places, c.linesPerBox);
    std::vector<std::pair<std::size_t, std::size_t>> boxes;
    for (const BoxLines& b : layout.boxes) boxes.emplace_back(b.firstLine, b.lineCount);
    EXPECT_EQ(boxes, c.boxes);
  }
}

}  // namespace
}  // namespace kestrin
