/*
 * Reads scripts written for an inserter, where commands and comments stand among the text and a
 * game line can run over several file lines. The form is detected or given, then ReadScriptText
 * splits the text into game lines, and their places lead back to the script. Commands can name
 * character tables and switch between them; PrepareScript loads these and builds the reading that
 * applies each from its switch on. The last test takes the path to its end, a script check whose
 * findings carry the script's own line numbers.
 */
#include "script/InserterScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/ScriptFileError.h"
#include "script/ScriptReading.h"
#include "tests/script/ScriptSupport.h"

namespace kestrin {
namespace {

const char* const kTable = "20= \n41=A\n42=B\n61=a\n62=b\n*FE=<br>\n/FF=<end>\n";

// A game line as a reader gives it: where it starts, its text, how it ends.
struct GameLine {
  std::size_t scriptLine;
  std::string text;
  LineEnd ending;
  bool operator==(const GameLine&) const = default;
};

void PrintTo(const GameLine& line, std::ostream* os) {
  *os << line.scriptLine << ":" << ::testing::PrintToString(line.text) << "/"
      << static_cast<int>(line.ending);
}

// The places refer to the text they were read from, so reading and GameLineText must get the same
// text and form.
std::vector<GameLine> GameLines(std::string_view text, const ScriptReading& reading) {
  const ScriptText read = ReadScriptText(text, reading);
  std::vector<GameLine> lines;
  for (const LinePlace& place : read.places)
    lines.push_back({place.scriptLine, GameLineText(text, place, reading.form), place.ending});
  return lines;
}

TEST(InserterScriptTest, TheFormIsFoundByTheFirstLineThatIsNeitherBlankNorAComment) {
  struct Case {
    std::string_view text;
    ScriptForm form;
  };
  // One line decides. In the third case "Hello" comes before the command, so the script is plain.
  // A command needs letters directly after "#" and then "(", which "# (a heading)" lacks.
  const Case cases[] = {
      {"#VAR(Table, TABLE)\nHello<end>\n", ScriptForm::Atlas},
      {"\xEF\xBB\xBF\r\n  // dumped\r\n\r\n#JMP($100)\r\n", ScriptForm::Atlas},
      {"// comment\nHello\n#JMP($100)\n", ScriptForm::Plain},
      {"#1 on the list\n", ScriptForm::Plain},  // not "#" letters "("
      {"# (a heading)\n", ScriptForm::Plain},
      {"", ScriptForm::Plain},
      {"   \n// only comments\n", ScriptForm::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(DetectScriptForm(c.text), c.form);
  }
  EXPECT_EQ(ScriptFormNamed("atlas"), ScriptForm::Atlas);
  EXPECT_EQ(ScriptFormNamed("plain"), ScriptForm::Plain);
  // The names are matched with their case.
  EXPECT_EQ(ScriptFormNamed("Atlas"), std::nullopt);
}

TEST(InserterScriptTest, GameLinesOfBothFormsEndOnlyWhereTheInserterEndsThem) {
  const CharTable table = ParseCharTable(kTable, "t.tbl");
  // \p ends a box without being in the table, so the cases mix endings from the table with one
  // from the control codes.
  const ScriptEncoding encoding(&table, ParseControlCodes("\\p box\n", "c.txt"));
  // The cases hold references to these two readings, so they have to be declared before the cases.
  const ScriptReading plain{ScriptForm::Plain, &encoding, {}};
  const ScriptReading atlas{ScriptForm::Atlas, &encoding, {}};
  // brk is the end of a file line, nl a break written as a token such as <br>, and eot means the
  // text ran out without an ending.
  const LineEnd brk = LineEnd::Break, nl = LineEnd::Newline, box = LineEnd::Box,
                eot = LineEnd::EndOfText;
  struct Case {
    const char* name;
    std::string_view text;
    const ScriptReading& reading;
    std::vector<GameLine> lines;
  };
  // In the atlas form a file line end adds nothing, not even a space: "Aa", "bb" and "B<br>" make
  // "AabbB". In the plain form "bb<br>" followed by its line end gives one ending, not a second,
  // empty line, while the blank line after it is a game line of its own. A line end after the last
  // box starts no further line.
  const Case cases[] = {
      {"commands and comments are not text",
       "#VAR(T, TABLE)\n// comment\nAb<br>\n  // indented comment\nba<end>\n",
       atlas,
       {{3, "Ab", nl}, {5, "ba", box}}},
      {"a comment after a command, and after the text",
       "#JMP($100) // to the first string\nAa<end>\n// after\n",
       atlas,
       {{2, "Aa", box}}},
      {"a file line end inside a game line is no break",
       "Aa\nbb\n\nB<br>a<end>",
       atlas,
       {{1, "AabbB", nl}, {4, "a", box}}},
      {"the line of a game line is where its first character stands",
       "// x\n\n<br>\n  \nab\n",
       atlas,
       {{3, "", nl}, {5, "ab", eot}}},
      {"a comment between the lines of a game line is left out of its text",
       "Ab\n// note\nba<end>",
       atlas,
       {{1, "Abba", box}}},
      {"CRLF and a byte-order mark",
       "\xEF\xBB\xBF#VAR(T, TABLE)\r\nAb\r\nba\\p\r\n",
       atlas,
       {{2, "Abba", box}}},
      {"\"#\" inside a line and \"//\" after text are text",
       "A#b // a<end>\n",
       atlas,
       {{1, "A#b // a", box}}},
      {"the same text, plain: every line end ends a line",
       "#JMP($100)\nAa\nbb<br>\n\nB<end>",
       plain,
       {{1, "#JMP($100)", brk}, {2, "Aa", brk}, {3, "bb", nl}, {4, "", brk}, {5, "B", box}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameLines(c.text, c.reading), c.lines);
  }
}

TEST(InserterScriptTest, CommandsNameTablesAndSwitchBetweenThem) {
  const std::string text =
      "#VAR(Menu, TABLE)\n"
      "#ADDTBL(\"menu.tbl\", Menu) // the menus\n"
      "#ADDTBL( \"tables/story.tbl\" , Story)\n"
      "#ACTIVETBL(Menu)\n"
      "ab\n"
      "#ACTIVETBL(Story)\n"
      "ab\n";
  // #VAR adds no table, so the two #ADDTBL lines have the indexes 0 and 1, which the switches then
  // use.
  const InserterCommands commands = ReadInserterCommands(text, "script.txt");
  ASSERT_EQ(commands.tables.size(), 2u);
  EXPECT_EQ(commands.tables[0].name, "Menu");
  EXPECT_EQ(commands.tables[0].file, "menu.tbl");
  EXPECT_EQ(commands.tables[1].file, "tables/story.tbl");
  EXPECT_EQ(commands.tables[1].line, 3u);
  ASSERT_EQ(commands.switches.size(), 2u);
  EXPECT_EQ(commands.switches[0].line, 4u);
  EXPECT_EQ(commands.switches[0].table, 0u);
  // at is the position of the command in the text. The 11 characters compared are the command's
  // name with its "#" and bracket.
  EXPECT_EQ(text.substr(commands.switches[1].at, 11), "#ACTIVETBL(");
  EXPECT_EQ(commands.switches[1].table, 1u);

  const struct {
    std::string_view text;
    std::string_view message;
  } errors[] = {
      {"#ADDTBL(menu.tbl, Menu)\n", "s.txt: line 1: #ADDTBL takes a quoted table file and a name"},
      {"\n#ACTIVETBL(Menu)\n", "s.txt: line 2: #ACTIVETBL(Menu) names no table"},
  };
  for (const auto& e : errors) {
    try {
      ReadInserterCommands(e.text, "s.txt");
      ADD_FAILURE() << e.text;
    } catch (const ScriptFileError& error) {
      // The beginning is compared, as the message may go on after it.
      EXPECT_TRUE(std::string(error.what()).starts_with(e.message)) << error.what();
    }
  }
}

TEST(InserterScriptTest, TheTextAfterATableSwitchIsReadThroughThatTableUnlessOneIsGiven) {
  // The tables as the caller loads them, by the path beside the script; a
  // name written with backslashes finds its folder too.
  std::map<std::string, std::string> files = {
      {"game/one.tbl", "61=a\n62=b\n"},
      {"game/tables/two.tbl", "91=a\n92=b\n93=ab\n"},
  };
  // With "/" for the system's separator, as Windows joins folders with "\\".
  const auto generic = [](std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  };
  // Holds files by reference, so clearing the map later makes this same loader fail.
  const FileLoader load = [&files, &generic](const std::string& path) {
    const auto found = files.find(generic(path));
    if (found == files.end()) throw std::runtime_error("File not found");
    return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
  };
  const std::string text =
      "ab\n"
      "#ADDTBL(\"one.tbl\", One)\n#ADDTBL(\"tables\\two.tbl\", Two)\n"
      "#ACTIVETBL(Two)\nab<end>\n"
      "#ACTIVETBL(One)\nab\n";
  const ControlCodes codes = ParseControlCodes("<end> box\n", "c.txt");
  // A null table means that characters are read as Windows-1252.
  const ScriptEncoding base(nullptr, codes);
  const PreparedScript named =
      PrepareScript(text, "game/script.txt", ScriptForm::Atlas, base, codes, load);
  ASSERT_EQ(named.tableFiles.size(), 2u);
  EXPECT_EQ(generic(named.tableFiles[1]), "game/tables/two.tbl");
  const ScriptText read = ReadScriptText(text, named.reading);
  // Windows-1252 before the first switch, then the longest entry of each table.
  ASSERT_EQ(read.lines.size(), 2u);
  // The first "ab" comes before a switch and gives two codes. The next is read through Two, whose
  // entry "ab" (93) beats a and b on their own. Neither the file line end nor the commands between
  // them end the game line; <end> from the control codes does.
  EXPECT_EQ(read.lines[0], Chars({'a', 'b', 0x93}));
  EXPECT_EQ(read.lines[1], Chars({0x61, 0x62}));

  // A table given for the whole script: the script's own are not even read,
  // only counted.
  files.clear();
  const PreparedScript given =
      PrepareScript(text, "game/script.txt", ScriptForm::Atlas, base, codes, {});
  const ScriptText all = ReadScriptText(text, given.reading);
  EXPECT_EQ(all.lines[1], Chars("ab"));
  EXPECT_EQ(given.tablesNamed, 2u);

  // A named table that cannot be read names the script's line and the table.
  try {
    PrepareScript(text, "game/script.txt", ScriptForm::Atlas, base, codes, load);
    ADD_FAILURE() << "a missing table was read";
  } catch (const ScriptFileError& e) {
    // The line is that of the #ADDTBL command, the first to fail. The name is given as the script
    // writes it, and the loader's own message comes last.
    EXPECT_EQ(std::string(e.what()),
              "game/script.txt: line 2: the table \"one.tbl\" cannot be read: File not found");
  }
}

TEST(InserterScriptTest, FindingsNameTheLineWhereTheirGameLineBegins) {
  // Static storage starts out zeroed, so no glyph has a pixel until one is set below. A glyph with
  // a width counts as drawn even without pixels.
  static Font font;
  for (int c = 0; c < kCharCount; ++c) font[c].Width = 10;
  font[0x90].Width = 0;  // not drawn: no width, no pixel
  font[0x91].Width = 0;
  font[0x91].Pixels[5] = 1;  // drawn, only narrow
  const CharTable table = ParseCharTable("41=A\n90=É\n91=|\n20= \n*FE=<br>\n/FF=<end>\n", "t.tbl");
  const ScriptEncoding encoding(&table, DefaultControlCodes());
  const std::string text =
      "#VAR(T, TABLE)\n"
      "// Élève\n"
      "A A\n"
      "AÉ|ł<br>\n"
      "AAA AAA<br>\n"
      "AÉ\n"
      "ÉA<end>\n";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  // Lines may be 45 px wide and a box may hold 2 lines. The script's three game lines form a
  // single box, closed by <end>.
  const ScriptCheck check =
      CheckScript(font, bytes, ScriptReading{ScriptForm::Atlas, &encoding, {}}, {45, 0, 2});
  std::vector<std::string> listed;
  for (const Finding& f : check.findings) listed.push_back(FormatFinding(f, 2));
  // One finding of each kind a game line, on the line where it begins.
  const std::vector<std::string> expected = {
      "3: 50 px: A AAÉ|ł",  // the game line "A A" + "AÉ|ł", from line 3
      "3: no code for ł (U+0142)", "3: no glyph for É (code 90)", "3: box of 3 lines, 2 fit",
      "5: 70 px: AAA AAA",         "6: no glyph for É (code 90)",
  };
  EXPECT_EQ(listed, expected);
  // Counts game lines, not characters: É occurs three times in the text, on two game lines.
  EXPECT_EQ(check.noGlyph, 2u);
  EXPECT_EQ(FindingsSummary(check, 45),
            "2 lines wider than 45 px, 1 line with characters that have no code, 2 lines with "
            "characters the font has not drawn, 1 box too long");
}

}  // namespace
}  // namespace kestrin
