/*
 * Parses character tables and control-code files from strings and checks the entries, the notes
 * about doubtful lines and the exact error messages. A table maps bytes to text and marks some
 * texts as line breaks or box ends; ScriptEncoding joins it with the control codes, and scripts
 * are then read through that. Several tests follow a table through this whole path, because the
 * first entry for a text must win at each step. Doubtful table lines become notes, while malformed
 * ones raise ScriptFileError with file and line. Tables may be UTF-8 or marked UTF-16.
 */
#include "script/CharTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "script/ControlCodes.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptFileError.h"
#include "script/ScriptLines.h"

namespace kestrin {

// Readable failures for the table's lists.
void PrintTo(const TableEntry& e, std::ostream* os) {
  *os << "line " << e.line << ":";
  // Without the cast a code would be streamed as a character. The codes come out in decimal, so
  // 0x41 prints as 65.
  for (const std::uint8_t c : e.codes) *os << " " << static_cast<int>(c);
  *os << " = \"" << e.text << "\"";
}
// Both printers stand in kestrin itself, because gtest finds them by argument-dependent lookup,
// which doesn't look into the unnamed namespace below.
void PrintTo(const SkippedLine& s, std::ostream* os) {
  *os << "line " << s.line << " skipped" << (s.why == SkippedLine::Why::NoText ? " (no text)" : "")
      << ": " << s.text;
}

namespace {

using Codes = std::vector<std::uint8_t>;

// text is a std::string because some cases hold NUL bytes, which would end a plain C string early.
struct BadCase {
  std::string text;
  const char* message;
};

// Each text must be refused by read with exactly its message.
template <class Read>
void ExpectRefused(const std::vector<BadCase>& cases, Read read) {
  // A case that isn't refused is recorded and the loop goes on, so one run shows all such cases.
  // An exception of another type isn't caught here and ends the test.
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      read(c.text);
      ADD_FAILURE() << "no error";
    } catch (const ScriptFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(CharTableTest, ReadsEveryKindOfLine) {
  const CharTable table = ParseCharTable(
      "\xEF\xBB\xBF"
      "; a comment\r\n"
      "41=A\r\n"
      "\r\n"
      "   \r\n"
      "81=ł\r\n"
      "a0=th\r\n"
      "8A8B=ŋ\r\n"
      "3D==\r\n"
      "42=\r\n"
      "*FE=<br>\\n\r\n"
      "*fd\r\n"
      "/FF=<end>\\n\\n\r\n"
      "/<page>\r\n"
      "$C0=<color>,%2X\r\n"
      "!D0=x\r\n"
      "@E0=y\r\n"
      "#F0=z\r\n"
      "$ note\r\n"
      "43=a=b\r\n"
      "44=\\n\r\n"
      "45=\\n<\\n>\\n",
      "game.tbl");
  // Seven of the lines starting with hex digits have text: 42 has none, and 44 has none left once
  // its trailing mark is removed.
  ASSERT_EQ(table.chars.size(), 7u);
  EXPECT_EQ(table.chars[0].codes, Codes{0x41});
  EXPECT_EQ(table.chars[0].line, 2u);
  EXPECT_EQ(table.chars[1].text, "ł");
  EXPECT_EQ(table.chars[2].codes, Codes{0xA0});
  EXPECT_EQ(table.chars[2].text, "th");
  EXPECT_EQ(table.chars[3].codes, (Codes{0x8A, 0x8B}));
  // The line "3D==" is split at its first "=", so the second one is the text. "43=a=b" keeps its
  // second "=" in the same way.
  EXPECT_EQ(table.chars[4].text, "=");
  EXPECT_EQ(table.chars[5].text, "a=b");
  EXPECT_EQ(table.chars[6].text, "\\n<\\n>");  // only the trailing marks go
  ASSERT_EQ(table.breaks.size(), 2u);
  EXPECT_EQ(table.breaks[0].codes, Codes{0xFE});
  EXPECT_EQ(table.breaks[0].text, "<br>");
  // A break may give its code without a text. The lower-case digits of "*fd" are read like
  // upper-case ones.
  EXPECT_EQ(table.breaks[1].codes, Codes{0xFD});
  EXPECT_EQ(table.breaks[1].text, "");
  ASSERT_EQ(table.ends.size(), 2u);
  EXPECT_EQ(table.ends[0].codes, Codes{0xFF});
  EXPECT_EQ(table.ends[0].text, "<end>");
  // An end may give a text without a code, the reverse of "*fd". The same form is refused for a
  // break.
  EXPECT_EQ(table.ends[1].codes, Codes{});
  EXPECT_EQ(table.ends[1].text, "<page>");

  EXPECT_EQ(table.TextOf(0x81), "ł");
  EXPECT_EQ(table.TextOf(0x8A), std::nullopt);  // only as part of two bytes
  EXPECT_EQ(table.TextOf(0x42), std::nullopt);  // no text, so no entry
  EXPECT_EQ(table.CodesOf("th"), Codes{0xA0});

  // Other tools' entries and entries with no text are named; comments are not.
  EXPECT_EQ(TableNotes(table, "game.tbl"), (std::vector<std::string>{
                                               "game.tbl: line 9 skipped: 42= has no text",
                                               "game.tbl: line 14 skipped: $C0=<color>,%2X",
                                               "game.tbl: line 15 skipped: !D0=x",
                                               "game.tbl: line 16 skipped: @E0=y",
                                               "game.tbl: line 20 skipped: 44=\\n has no text",
                                           }));
  // A skipped entry takes no bytes: the same code may follow with text.
  const CharTable again = ParseCharTable("20=\n20= \n", "game.tbl");
  ASSERT_EQ(again.chars.size(), 1u);
  // The space after "=" is the entry's text, so table lines must not be trimmed at the end.
  EXPECT_EQ(again.chars[0].text, " ");
  EXPECT_EQ(again.skipped,
            (std::vector<SkippedLine>{{1, "20=", SkippedLine::Why::NoText, 0, {}, {}, {}}}));
}

// A text that several entries give means what its first entry in the file
// says, for every use: reading a script, a character's code for new letters
// and BDF, a char's text in the status bar, and the break that wrap writes.
TEST(CharTableTest, ATextMeansItsFirstEntryWhateverItsKind) {
  // One table and what each way of asking must answer. A repeated text silences the later entry
  // completely: in "*FE=x" then "41=x", the bytes 41 have no text at all.
  struct Case {
    const char* table;
    MatchKind reads;           // "x" in a script
    Codes codesOfX;            // CodesOf("x"): empty for none
    const char* textOf41;      // TextOf(0x41): nullptr for none
    const char* breakToWrite;  // FirstBreakText()
  };
  // An unused break isn't offered for writing either: "41=x" then "*FE=x" leaves no break text,
  // and with "*FD=<br>" added the next usable one is taken. "/x" shows that an end without codes
  // still claims its text.
  const Case cases[] = {
      {"*FE=x\n41=x\n", MatchKind::Newline, {}, nullptr, "x"},
      {"41=x\n*FE=x\n", MatchKind::Chars, {0x41}, "x", ""},
      {"41=x\n*FE=x\n*FD=<br>\n", MatchKind::Chars, {0x41}, "x", "<br>"},
      {"/FF=x\n41=x\n", MatchKind::Box, {}, nullptr, ""},
      {"41=x\n/FF=x\n", MatchKind::Chars, {0x41}, "x", ""},
      {"/x\n41=x\n", MatchKind::Box, {}, nullptr, ""},
      {"61=x\n41=x\n", MatchKind::Chars, {0x61}, nullptr, ""},
      {"41=x\n61=x\n", MatchKind::Chars, {0x41}, "x", ""},
      {"41=y\n", MatchKind::None, {}, "y", ""},
  };
  const ControlCodes codes = DefaultControlCodes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const CharTable table = ParseCharTable(c.table, "case.tbl");
    const ScriptEncoding encoding(&table, codes);
    const auto* x = reinterpret_cast<const unsigned char*>("x");
    // MatchAt takes the start and end of the remaining bytes, here the single byte of "x".
    const Match m = encoding.MatchAt(x, x + 1);
    EXPECT_EQ(m.kind, c.reads);
    // For breaks and ends codesOfX describes CodesOf alone, so the match's own codes are compared
    // for characters only.
    if (c.reads == MatchKind::Chars) {
      EXPECT_EQ(Codes(m.codes.begin(), m.codes.end()), c.codesOfX);
    }
    // value_or turns "no entry" into an empty list, which is how the cases write it.
    EXPECT_EQ(table.CodesOf("x").value_or(Codes{}), c.codesOfX);
    EXPECT_EQ(table.TextOf(0x41),
              c.textOf41 ? std::optional<std::string>(c.textOf41) : std::nullopt);
    EXPECT_EQ(encoding.FirstBreakText(), c.breakToWrite);
    // The entries reading goes by: each text once.
    std::vector<std::string> texts;
    for (const ReadingEntry& e : ReadingEntries(table)) texts.push_back(e.entry->text);
    // Counted over characters, breaks and ends together: a later entry with the same text must be
    // left out even when it is of another kind.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "x"), c.reads == MatchKind::None ? 0 : 1);
  }
}

// The same table as UTF-16 code units; each kind of file below must read as
// the UTF-8 one does.
constexpr char16_t kTableUtf16[] =
    u"41=A\r\n81=ł\r\nF0=😀\r\n8A8B=ŋ\r\n*FE=<br>\\n\r\n/FF=<end>\r\n$C0=x\r\n20=\r\n";
// Has to stay equal to the UTF-16 text above, character for character, because the test compares
// the two parsed tables.
constexpr char kTableUtf8[] =
    "41=A\r\n81=ł\r\nF0=😀\r\n8A8B=ŋ\r\n*FE=<br>\\n\r\n/FF=<end>\r\n$C0=x\r\n20=\r\n";

// Works on single code units and checks nothing, so it can also produce broken text with half a
// surrogate pair. ł (U+0142) becomes 42 01 in little-endian order and 01 42 in big-endian.
std::string Utf16Bytes(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  for (const char16_t u : units) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

TEST(CharTableTest, ReadsUtf16WithItsByteOrderMark) {
  // Parsed without a mark, this is the reference for the three marked files. The size and text
  // checks below keep the comparison from passing on tables that are empty or misread alike.
  const CharTable expected = ParseCharTable(kTableUtf8, "game.tbl");
  ASSERT_EQ(expected.chars.size(), 4u);
  EXPECT_EQ(expected.chars[2].text, "\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair in UTF-16
  // "$C0=x" is another tool's entry, and "20=" has no text.
  EXPECT_EQ(expected.skipped.size(), 2u);
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + std::string(kTableUtf8)},
      {"UTF-16 LE", Utf16Bytes(u"\uFEFF" + std::u16string(kTableUtf16), false)},
      {"UTF-16 BE", Utf16Bytes(u"\uFEFF" + std::u16string(kTableUtf16), true)},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const CharTable table = ParseCharTable(f.bytes, "game.tbl");
    EXPECT_EQ(table.chars, expected.chars);
    EXPECT_EQ(table.breaks, expected.breaks);
    EXPECT_EQ(table.ends, expected.ends);
    EXPECT_EQ(table.skipped, expected.skipped);
  }
}

TEST(CharTableTest, ATableNotInUtf8OrBadUtf16IsRefusedNamingTheLine) {
  // Adds no mark, so the cases put FF FE in front themselves, except the one that must be noticed
  // by its NUL bytes: ASCII in UTF-16 has one in every second byte.
  const auto le = [](std::u16string_view units) { return Utf16Bytes(units, false); };
  ExpectRefused(
      {
          // Windows-1250: ł is B3, and a comment counts too.
          {"41=A\n; Polish\n81=\xB3\n", "pl.tbl: line 3 is not UTF-8 (save the table as UTF-8)"},
          {"; \xB9 and \xEA\r\n81=A\n", "pl.tbl: line 1 is not UTF-8 (save the table as UTF-8)"},
          // Shift-JIS あ, then an entry that would be refused on its own.
          {"41=A\r\n\r\n82A0=\x82\xA0\r\n412=B\r\n",
           "pl.tbl: line 3 is not UTF-8 (save the table as UTF-8)"},
          {"\xFF\xFE" + le(u"41=A\r\n42=\xD83D\r\n"),
           "pl.tbl: line 2: a lone UTF-16 surrogate (D83D)"},
          {"\xFF\xFE" + le(u"41=A\r\r\n43=\xDE00"),
           "pl.tbl: line 3: a lone UTF-16 surrogate (DE00)"},
          {"\xFE\xFF" + Utf16Bytes(u"41=A\n42=\xD83D\x0041", true),
           "pl.tbl: line 2: a lone UTF-16 surrogate (D83D)"},
          {le(u"41=A\r\n42=B\r\n"),
           "pl.tbl: line 1 holds NUL bytes (UTF-16 without a byte-order mark? save the table as "
           "UTF-8)"},
          {"\xFF\xFE" + le(u"41=A\n42=B\n") + "C",
           "pl.tbl: line 3: the UTF-16 text ends in half a character (an odd number of bytes)"},
      },
      [](const std::string& text) { ParseCharTable(text, "pl.tbl"); });
}

// A text given twice is read by its first entry, bytes given twice are read
// from either text (an upper-case-only game's "41=A" and "41=a"); both are
// told, and neither stops the table.
TEST(CharTableTest, TextsAndBytesGivenTwiceAreReadAsInsertersReadThemAndTold) {
  const CharTable table = ParseCharTable(
      "41=A\r\n*FE=<br>\r\n\r\n41=a\r\n42=<br>\r\n*FD=<br>\\n\r\n/FE=<end>\r\n/<end>\r\n",
      "dup.tbl");
  EXPECT_EQ(TableNotes(table, "dup.tbl"),
            (std::vector<std::string>{
                "dup.tbl: line 4: the bytes 41 are given already on line 1 (\"A\"); \"a\" is "
                "read as them too, and \"A\" names them",
                "dup.tbl: line 5: \"<br>\" is given already on line 2; this entry is not used",
                "dup.tbl: line 6: \"<br>\" is given already on line 2; this entry is not used",
                "dup.tbl: line 7: the bytes FE are given already on line 2 (\"<br>\"); \"<end>\" "
                "is read as them too, and \"<br>\" names them",
                "dup.tbl: line 8: \"<end>\" is given already on line 7; this entry is not used",
            }));
  EXPECT_EQ(table.CodesOf("a"), Codes{0x41});
  EXPECT_EQ(table.CodesOf("A"), Codes{0x41});
  EXPECT_EQ(table.TextOf(0x41), "A");
  EXPECT_EQ(table.EntryFor("<br>")->kind, EntryKind::Break);
  const ScriptEncoding encoding(&table, DefaultControlCodes());
  const ScriptText read = ReadScriptText("Aa<br>a<end>", encoding);
  // "<end>" closes the second line, and no empty third line follows it.
  ASSERT_EQ(read.lines.size(), 2u);
  // A and a are both read as 0x41, so the difference in case is gone after reading.
  EXPECT_EQ(read.lines[0], (ItemLine{TextItem::Char(0x41), TextItem::Char(0x41)}));
  EXPECT_EQ(read.places[1].ending, LineEnd::Box);
}

TEST(CharTableTest, BadLinesNameTheFileAndLine) {
  // "/ABC=<end>" starts with hex digits and is therefore refused for their odd number, not taken
  // as an end with the text "ABC". "*<br>" fails because a break needs its bytes, unlike an end.
  ExpectRefused(
      {
          {"41=A\n412=B\n", "game.tbl: line 2: \"412\" has an odd number of hex digits"},
          {"*F=<br>\n", "game.tbl: line 1: \"F\" has an odd number of hex digits"},
          {"*<br>\n", "game.tbl: line 1: a line-break code must be \"*HEX\" or \"*HEX=text\""},
          {"/ABC=<end>\n", "game.tbl: line 1: \"ABC\" has an odd number of hex digits"},
      },
      [](const std::string& text) { ParseCharTable(text, "game.tbl"); });
}

TEST(ControlCodesTest, ReadsTokensAndKeepsTheBuiltInNewline) {
  // A token is separated from its value by spaces or a tab, and blanks around the line are
  // dropped. Here "#" starts a comment, after the byte-order mark too.
  const ControlCodes codes = ParseControlCodes(
      "\xEF\xBB\xBF# names\r\n"
      "[PLAYER] 56\r\n"
      "\r\n"
      "{wait}\t0\r\n"
      "  \\p   box  \r\n"
      "<br> newline\r\n"
      "{max} 65535",
      "codes.txt");
  // Five tokens from the text and the built-in \n.
  ASSERT_EQ(codes.codes.size(), 6u);
  EXPECT_EQ(codes.Find("[PLAYER]")->width, 56);
  EXPECT_EQ(codes.Find("{wait}")->action, CodeAction::Width);
  EXPECT_EQ(codes.Find("\\p")->action, CodeAction::Box);
  EXPECT_EQ(codes.Find("<br>")->action, CodeAction::Newline);
  // 65535 is the largest width accepted; 65536 is refused in the next test.
  EXPECT_EQ(codes.Find("{max}")->width, 65535);
  EXPECT_EQ(codes.Find("\\n")->action, CodeAction::Newline);

  // A codes file may give \n another meaning.
  const ControlCodes redefined = ParseControlCodes("\\n 7\n", "codes.txt");
  // The file's \n replaces the built-in one, so there is still a single entry for it.
  ASSERT_EQ(redefined.codes.size(), 1u);
  EXPECT_EQ(redefined.Find("\\n")->action, CodeAction::Width);
  EXPECT_EQ(redefined.Find("\\n")->width, 7);
}

TEST(ControlCodesTest, BadLinesNameTheFileAndLine) {
  // A repeated token is an error here, whereas a table only notes its repeats. The value is the
  // whole rest of the line, so "5 px" fails as one piece, and the words newline and box must be in
  // lower case.
  ExpectRefused(
      {
          {"[A] 5\n[A] 6\n", "codes.txt: line 2: \"[A]\" is given again (first on line 1)"},
          {"\n[A]\n",
           "codes.txt: line 2: \"[A]\" has no value (a width in pixels, newline or box)"},
          {"[A] 65536\n",
           "codes.txt: line 1: \"65536\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] -1\n",
           "codes.txt: line 1: \"-1\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] 5 px\n",
           "codes.txt: line 1: \"5 px\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] Box\n",
           "codes.txt: line 1: \"Box\" is not a width of 0 to 65535 pixels, newline or box"},
      },
      [](const std::string& text) { ParseControlCodes(text, "codes.txt"); });
}

}  // namespace
}  // namespace kestrin
