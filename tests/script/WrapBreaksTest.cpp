// Where wrap breaks a line: Unicode's line-breaking rules, as libunibreak
// answers them, in the languages of the game's translators.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "script/LineBreaks.h"
#include "script/ScriptWrap.h"
#include "script/Utf8.h"
#include "tests/script/WrapCheck.h"

namespace kestrin {
namespace {

struct Sentence {
  const char* language;  // libunibreak's, or null
  std::string_view text;
};

// Each of them has places the rules forbid after a space (before ? ! : ; »
// and closing punctuation), hyphens, and, in Chinese and Japanese, no spaces.
constexpr Sentence kSentences[] = {
    {"fr", "Tu viens ? « Oui », dit-elle : c'est l'heure ; partons vite !"},
    {nullptr, "Tu viens ? Il dit : « Non ! » et repart."},
    {"de",
     "Er sagte: »Wie geht's?« – »Sehr gut!« Die Donaudampfschifffahrtsgesellschaftskapitänsmütze "
     "fährt übermorgen."},
    {nullptr, "Zażółć gęślą jaźń! Czy to prawda? Tak, proszę pana; dziękuję (bardzo)."},
    {"zh", "你好，世界。我们今天去公园散步吧？好的！“走吧”，他说。"},
    {"ja", "今日は、いい天気ですね。「はい」？そうです！東京へ行きましょう。"},
    {nullptr, "今日は、いい天気ですね。「はい」？そうです！"},
};

// A table with a code for each character of the sentences, of widths 3 to 8.
struct SentenceScript {
  CharTable table;
  Font font;
};
const SentenceScript& Script() {
  static const SentenceScript script = [] {
    std::map<char32_t, int> codes{{U' ', 0x20}};
    int next = 0x21;
    std::string tableText = "20= \n";
    for (const Sentence& s : kSentences)
      for (std::size_t at = 0; at < s.text.size();) {
        const char32_t c = DecodeUtf8(s.text, at);
        if (codes.count(c)) continue;
        codes[c] = next;
        char line[16];
        std::snprintf(line, sizeof line, "%02X=", next++);
        tableText += line + ToUtf8(c) + "\n";
      }
    SentenceScript made{ParseCharTable(tableText, "sentences.tbl"), {}};
    for (int c = 0; c < kCharCount; ++c) made.font[c].Width = static_cast<std::uint8_t>(3 + c % 6);
    made.font[' '].Width = 3;
    return made;
  }();
  return script;
}

TEST(WrapBreaksTest, BreaksOnlyWhereTheRulesAllowAndGreedilyInEveryLanguage) {
  const SentenceScript& script = Script();
  const ScriptEncoding encoding(&script.table, DefaultControlCodes());
  for (const Sentence& s : kSentences) {
    SCOPED_TRACE(std::string(s.language ? s.language : "no language") + ": " + std::string(s.text));
    const WrapMeasure whole{script.font, encoding, 0, 1};
    const std::int64_t width = whole.Width(s.text);
    std::size_t breaks = 0, withoutSpace = 0;
    for (std::int64_t box = 4; box <= width; box += 3) {
      SCOPED_TRACE("box " + std::to_string(box));
      WrapSettings settings;
      settings.boxWidth = box;
      settings.spacing = 1;
      settings.newline = "\n";
      settings.language = s.language ? s.language : "";
      const WrapResult wrapped =
          WrapScript(script.font, s.text, {ScriptForm::Plain, &encoding, {}}, settings);
      withoutSpace += ExpectWrappedByTheRules(s.text, wrapped.text, "\n", s.language,
                                              {script.font, encoding, box, 1});
      breaks += wrapped.breaks;
      if (HasFailure()) return;
    }
    // The test saw breaks, and where the text has no spaces, breaks without one.
    EXPECT_GT(breaks, 10u);
    if (s.text.find(' ') == std::string_view::npos) {
      EXPECT_EQ(withoutSpace, breaks);
    }
  }
}

// Every char 5 wide but the space, 3.
const Font& EvenFont() {
  static Font font;
  static const bool made = [] {
    for (int c = 0; c < kCharCount; ++c) font[c].Width = 5;
    font[' '].Width = 3;
    return true;
  }();
  (void)made;
  return font;
}

std::string WrapIn(std::string_view text, const ScriptEncoding& encoding, std::int64_t box,
                   std::string language = "") {
  WrapSettings settings;
  settings.boxWidth = box;
  settings.language = std::move(language);
  return WrapScript(EvenFont(), text, {ScriptForm::Plain, &encoding, {}}, settings).text;
}

TEST(WrapBreaksTest, PunctuationSpacesAndNoBreakSpaces) {
  const ScriptEncoding plain(nullptr, DefaultControlCodes());
  struct Case {
    std::string_view text;
    std::int64_t box;
    const char* language;
    std::string_view wrapped;
  };
  const Case cases[] = {
      // "Tu viens" would fit in 40, but the question mark goes with its word.
      {"Tu viens ? Oui.", 40, "", "Tu\nviens ?\nOui."},
      {"Non ! Oui : et ; bon.", 25, "", "Non !\nOui :\net ;\nbon."},
      // French keeps « and » with the words they enclose; without its rules
      // they are quotation marks that may end or start a line.
      {"Il dit « Oui » et part.", 50, "fr", "Il dit\n« Oui » et\npart."},
      {"Il dit « Oui » et part.", 50, "", "Il dit «\nOui » et\npart."},
      // The whole run of spaces goes with the break.
      {"aaa  bbb ccc", 35, "", "aaa\nbbb ccc"},
      {"aaa   bbb", 15, "", "aaa\nbbb"},
      // A no-break space, U+00A0 or U+202F, holds even where nothing fits.
      {"10\xC2\xA0km ou 5\xE2\x80\xAF!", 10, "", "10\xC2\xA0km\nou\n5\xE2\x80\xAF!"},
      // A hyphen may end a line, no byte going.
      {"dit-elle", 20, "", "dit-\nelle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " box " + std::to_string(c.box));
    EXPECT_EQ(WrapIn(c.text, plain, c.box, c.language), c.wrapped);
  }
  EXPECT_THROW(WrapIn("a", plain, 10, "pl"), std::invalid_argument);
}

TEST(WrapBreaksTest, TokensAndTableEntriesStayWhole) {
  // Entries of several chars: two ideographs, one with a hyphen inside, and
  // a byte written raw; each is one item of width 5.
  const CharTable table = ParseCharTable(
      "20= \n61=a\n62=b\n2D=-\n21=!\n80=中\n81=。\nA0=中文\nA1=x-y\nA2=<$41>\n", "t.tbl");
  const ScriptEncoding encoding(&table, ParseControlCodes("[N] 30\n", "c.txt"));
  struct Case {
    std::string_view text;
    std::int64_t box;
    std::string_view wrapped;
  };
  const Case cases[] = {
      // Between two entries, not inside one; never before 。.
      {"中文中文。", 10, "中文\n中文。"},
      {"x-yx-y a-bx-y", 10, "x-yx-y\na-\nbx-y"},
      {"中<$41>中", 5, "中\n<$41>\n中"},
      // A width token reads as a letter: no break before "!" after it.
      {"ab [N] !", 40, "ab\n[N] !"},
      {"中[N]中", 30, "中\n[N]\n中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " box " + std::to_string(c.box));
    EXPECT_EQ(WrapIn(c.text, encoding, c.box), c.wrapped);
  }
}

TEST(WrapBreaksTest, TextLanguagesAreLibunibreaksTailorings) {
  // Each code changes libunibreak's answer somewhere, as its own test of
  // "a§b" (an ambiguous char) or of quotation marks shows.
  std::vector<char> none, tailored;
  const std::u32string samples[] = {U"a\u00A7b", U"a \u00AB b \u00BB c", U"a \u201C b \u201D c",
                                    U"a \u2018 b \u2019 c", U"a \u00BB b \u00AB c"};
  for (const std::string_view code : TextLanguages()) {
    SCOPED_TRACE(std::string(code));
    EXPECT_TRUE(IsTextLanguage(code));
    bool differs = false;
    for (const std::u32string& s : samples) {
      FindLineBreaks(s, "", none);
      FindLineBreaks(s, code, tailored);
      differs = differs || none != tailored;
    }
    EXPECT_TRUE(differs);
  }
  EXPECT_FALSE(IsTextLanguage(""));
  EXPECT_FALSE(IsTextLanguage("pl"));
}

}  // namespace
}  // namespace kestrin
