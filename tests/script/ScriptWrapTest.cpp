#include "script/ScriptWrap.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "script/TextLayout.h"
#include "tests/script/ScriptSupport.h"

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

TEST(ScriptWrapTest, WrappedScriptsFitAndGiveTheTextBack) {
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

    // Un-wrapped, it is the text again.
    std::string unwrapped = wrapped;
    for (std::size_t at; (at = unwrapped.find("<w>")) != std::string::npos;)
      unwrapped.replace(at, 3, " ");
    EXPECT_EQ(unwrapped, text);

    // Every line fits, or is one word; no break came earlier than needed.
    const ScriptText lines = ReadScriptText(wrapped, encoding);
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
      const LinePlace& place = lines.places[i];
      const std::string_view line(wrapped.data() + place.begin, place.end - place.begin);
      const std::int64_t width = LineWidth(TestFont(), lines.lines[i], spacing);
      if (width > box) {
        EXPECT_EQ(line.find(' ', 1), std::string_view::npos) << line;
      }
      if (wrapped.compare(place.end, 3, "<w>") == 0) {
        // The line with the next word on it would not have fitted.
        const std::string_view after(wrapped.data() + place.end + 3);
        const std::string longer =
            std::string(line) + " " + std::string(after.substr(0, after.find_first_of(" \r\n<\\")));
        const ScriptText joined = ReadScriptText(longer, encoding);
        EXPECT_GT(LineWidth(TestFont(), joined.lines[0], spacing), box) << longer;
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kestrin
