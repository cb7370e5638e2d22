#include "script/ScriptWrap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/TextLayout.h"
#include "tests/script/ScriptSupport.h"
#include "tests/script/WrapCheck.h"

namespace kestrin {
namespace {

// 'a' 4, ' ' 3, 'W' 12, 'i' 0, '?' 6, code 0xA0 ("th" below) 7.
const Font& TestFont() {
  static Font font;
  static const bool made = [] {
    for (int c = 0; c < kCharCount; ++c) font[c].Width = 5;
    font['a'].Width = 4;
    font[' '].Width = 3;
    font['W'].Width = 12;
    font['i'].Width = 0;
    font['?'].Width = 6;
    font[0xA0].Width = 7;
    return true;
  }();
  (void)made;
  return font;
}

std::string Wrap(std::string_view text, const ScriptEncoding& encoding, std::int64_t box,
                 int spacing = 0, std::optional<std::string_view> newline = std::nullopt) {
  return WrapScript(TestFont(), text, encoding, box, spacing, newline).text;
}

TEST(ScriptWrapTest, BreaksTooWideLinesAtTheLastSpaceThatFits) {
  const ScriptEncoding plain(nullptr, DefaultControlCodes());
  const CharTable table = ParseCharTable("61=a\n20= \nA0=th\nA1=a a\n3F=?\n", "t.tbl");
  const ScriptEncoding tabled(&table, ParseControlCodes("[N] 30\n", "c.txt"));
  struct Case {
    const ScriptEncoding& encoding;
    std::string_view text;
    std::int64_t box;
    std::string_view wrapped;
  };
  const Case cases[] = {
      // "aaa" is 12, "aaa aaa" 27.
      {plain, "aaa aaa aaa", 27, "aaa aaa\naaa"},
      {plain, "aaa aaa aaa", 26, "aaa\naaa\naaa"},
      {plain, "aaa aaa aaa", 42, "aaa aaa aaa"},
      // The file's own line end; lines that fit stay, and are never joined.
      {plain, "aa\r\naaa aaa aaa\r\na\r\n", 27, "aa\r\naaa aaa\r\naaa\r\na\r\n"},
      {plain,
       "\xEF\xBB\xBF"
       "aaa aaa\ra",
       20,
       "\xEF\xBB\xBF"
       "aaa\raaa\ra"},
      // A word wider than the box stands alone; a leading space makes no empty line.
      {plain, "WWW a a", 20, "WWW\na a"},
      {plain, " WWW a", 20, " WWW\na"},
      {plain, "WWWWW", 20, "WWWWW"},
      // Game lines are wrapped one by one.
      {plain, "aaa aaa\\naaa aaa", 27, "aaa aaa\\naaa aaa"},
      {plain, "aaa aaa aaa\\naaa aaa aaa", 27, "aaa aaa\naaa\\naaa aaa\naaa"},
      // A token or a table entry with a space in it ("a a", 5) is never split.
      {tabled, "[N] a a a", 37, "[N]\na a a"},
      {tabled, "aaa a a", 19, "aaa a\na"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " box " + std::to_string(c.box));
    EXPECT_EQ(Wrap(c.text, c.encoding, c.box), c.wrapped);
  }
  EXPECT_EQ(Wrap("aaa aaa aaa\r\n", plain, 27, 0, "\\n"), "aaa aaa\\naaa\r\n");
}

// The game lines of a plain script, by what ends them, and what ends each.
std::vector<std::pair<std::string_view, std::string_view>> GameLines(
    std::string_view text, std::initializer_list<std::string_view> endings) {
  std::vector<std::pair<std::string_view, std::string_view>> lines;
  for (std::size_t begin = 0, at = 0;;) {
    std::string_view ending;
    for (const std::string_view end : endings)
      if (ending.empty() && text.substr(at).starts_with(end)) ending = end;
    if (at < text.size() && ending.empty()) {
      ++at;
      continue;
    }
    lines.emplace_back(text.substr(begin, at - begin), ending);
    if (ending.empty()) return lines;
    begin = at += ending.size();
  }
}

// Holds each game line of wrapped to its line of text: ended the same way,
// broken as the rules allow (the token [N] read as letters) with marker.
void ExpectGameLinesWrapped(std::string_view text, std::string_view wrapped,
                            std::initializer_list<std::string_view> endings,
                            std::string_view marker, const WrapMeasure& measure) {
  const auto before = GameLines(text, endings);
  const auto after = GameLines(wrapped, endings);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].second, after[i].second);
    std::string ruled(before[i].first);
    for (std::size_t at; (at = ruled.find("[N]")) != std::string::npos;)
      ruled.replace(at, 3, "NNN");
    ExpectWrappedByTheRules(before[i].first, after[i].first, marker, nullptr, measure, ruled);
  }
}

TEST(ScriptWrapTest, WrappedScriptsBreakByTheRulesGreedilyAndGiveTheTextBack) {
  const ControlCodes codes = ParseControlCodes("<w> newline\n[N] 20\n\\p box\n", "c.txt");
  const ScriptEncoding encoding(nullptr, codes);
  const std::string_view pieces[] = {"a",  "aa",  "aaa", "W",  "i",  " ",    " ",   " ",
                                     "  ", "[N]", "é",   "中", "\n", "\r\n", "\\n", "\\p"};
  std::mt19937 rng(3);
  for (int round = 0; round < 800; ++round) {
    std::string text;
    const int count = static_cast<int>(rng() % 50);
    for (int k = 0; k < count; ++k) text += pieces[rng() % std::size(pieces)];
    const std::int64_t box = 10 + rng() % 60;
    const int spacing = static_cast<int>(rng() % 3);
    SCOPED_TRACE(::testing::PrintToString(text) + " box " + std::to_string(box) + " spacing " +
                 std::to_string(spacing));
    const std::string wrapped = Wrap(text, encoding, box, spacing, "<w>");

    ExpectGameLinesWrapped(text, wrapped, {"\r\n", "\n", "\\n", "\\p"}, "<w>",
                           {TestFont(), encoding, box, spacing});
    if (HasFailure()) return;
  }
}

WrapResult WrapAtlas(std::string_view text, const ScriptEncoding& encoding, std::int64_t box,
                     int linesPerBox = 0) {
  WrapSettings settings;
  settings.boxWidth = box;
  settings.linesPerBox = linesPerBox;
  settings.boxBreak = "\\p";
  return WrapScript(TestFont(), text, ScriptReading{ScriptForm::Atlas, &encoding, {}}, settings);
}

TEST(ScriptWrapTest, AnInserterScriptBreaksWithTheTablesBreakAndALineEndAndKeepsItsCommands) {
  // "aaa" is 12 wide, "aaa aaa" 27.
  const CharTable table =
      ParseCharTable("61=a\n20= \n23=#\n2F=/\n80=中\n*FE=<br>\n/FF=<end>\n", "t.tbl");
  const ScriptEncoding encoding(&table, ParseControlCodes("\\p box\n", "c.txt"));
  struct Case {
    const char* name;
    std::string_view text;
    int linesPerBox;
    std::string_view wrapped;
  };
  const Case cases[] = {
      {"commands and comments stay as they are, however long",
       "#ADDTBL(\"a a a a a a.tbl\", T)\n// aaa aaa aaa aaa\naaa aaa aaa<end>\n", 0,
       "#ADDTBL(\"a a a a a a.tbl\", T)\n// aaa aaa aaa aaa\naaa aaa<br>\naaa<end>\n"},
      {"a game line over two lines of the file", "aaa\r\naaa aaa<end>\r\n", 0,
       "aaa\r\naaa<br>\r\naaa<end>\r\n"},
      {"no line end where the rest would read as a command or nothing",
       "aaa #aa<br>aaa aaa \naaa<end>", 0, "aaa<br>#aa<br>aaa aaa<br>\naaa<end>"},
      {"a run of spaces over two lines of the file goes whole", "aaa \n aaa<end>", 0,
       "aaa<br>\naaa<end>"},
      {"spaces at a game line's end are part of its width", "aaa aaa   \n<end>", 0,
       "aaa<br>\naaa   \n<end>"},
      {"no break before a slash", "aaa //a<end>", 0, "aaa //<br>\na<end>"},
      {"the fourth line of a message starts a new box; a break already there is changed",
       "aaa aaa aaa<br>\naaa<br>\naaa<end>\naaa<end>\n", 2,
       "aaa aaa<br>\naaa\\p\naaa<br>\naaa<end>\naaa<end>\n"},
      {"a new box from a space", "aaa aaa aaa aaa aaa<end>", 2,
       "aaa aaa<br>\naaa aaa\\p\naaa<end>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrapAtlas(c.text, encoding, 27, c.linesPerBox).text, c.wrapped);
  }

  // Between two ideographs on two lines of the file, the break goes in
  // between and nothing goes.
  EXPECT_EQ(WrapAtlas("中中中\n中中中<end>", encoding, 15).text, "中中中<br>\n中中中<end>");

  // Without a line-break entry there is nothing to break with.
  const CharTable bare = ParseCharTable("61=a\n20= \n", "t.tbl");
  const ScriptEncoding noBreak(&bare, DefaultControlCodes());
  const WrapResult stuck = WrapAtlas("// x\n\naaa\naaa aaa aaa", noBreak, 27);
  EXPECT_EQ(stuck.lineWithoutBreak, 4u);
  EXPECT_EQ(stuck.text, "");
}

TEST(ScriptWrapTest, WrappedMessagesFitTheirBoxesAndGiveTheTextBack) {
  const ControlCodes codes = ParseControlCodes("<w> newline\n<e> box\n\\p box\n[N] 20\n", "c.txt");
  const ScriptEncoding encoding(nullptr, codes);
  // A line end always follows a letter, so that the box token before it
  // tells a line end that became one from a space that did.
  const std::string_view pieces[] = {"a", "aa", "aaa", "W", " ", " ", " ", "[N]", "<e>", "a\n"};
  std::mt19937 rng(5);
  for (int round = 0; round < 600; ++round) {
    std::string text;
    const int count = static_cast<int>(rng() % 60);
    for (int k = 0; k < count; ++k) text += pieces[rng() % std::size(pieces)];
    WrapSettings settings;
    settings.boxWidth = 10 + rng() % 50;
    settings.spacing = static_cast<int>(rng() % 3);
    settings.newline = "<w>";
    settings.linesPerBox = 1 + static_cast<int>(rng() % 3);
    settings.boxBreak = "\\p";
    SCOPED_TRACE(::testing::PrintToString(text) + " box " + std::to_string(settings.boxWidth) +
                 " spacing " + std::to_string(settings.spacing) + " lines " +
                 std::to_string(settings.linesPerBox));
    const ScriptReading reading{ScriptForm::Plain, &encoding, {}};
    const std::string wrapped = WrapScript(TestFont(), text, reading, settings).text;

    // No box holds more lines than fit.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(wrapped.data()),
                                              wrapped.size());
    const ScriptCheck check = CheckScript(
        TestFont(), bytes, reading,
        {std::numeric_limits<std::int64_t>::max(), settings.spacing, settings.linesPerBox});
    EXPECT_EQ(check.longBoxes, 0u) << wrapped;

    // A line end that became the box token keeps its line end; every other
    // box token is a break, made as the rules allow.
    std::string breaks = wrapped;
    for (const auto& [from, to] : {std::pair{"\\p\n", "\n"}, std::pair{"\\p", "<w>"}})
      for (std::size_t at = 0; (at = breaks.find(from, at)) != std::string::npos;)
        breaks.replace(at, std::string_view(from).size(), to);
    ExpectGameLinesWrapped(text, breaks, {"\n", "<e>"}, "<w>",
                           {TestFont(), encoding, settings.boxWidth, settings.spacing});
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kestrin
