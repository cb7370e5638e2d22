// The command table in the program itself: every option has its help and
// --help shows it; a word that names no command is taken for a mistyped one
// or for the editor's font file by the rules of the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/CommandHelp.h"
#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/MistypedCommand.h"

namespace kestrin {
namespace {

// text with every run of white space as one space.
std::string Folded(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (!space || (!out.empty() && out.back() != ' ')) out += space ? ' ' : c;
  }
  return out;
}

// A help text is sentences: it ends in a full stop, its `bold` words are
// closed, and no {field} is left unfilled.
void ExpectSentences(const std::string& what, const std::string& help) {
  EXPECT_FALSE(help.empty()) << what;
  EXPECT_TRUE(help.ends_with(".")) << what << ": " << help;
  EXPECT_EQ(std::count(help.begin(), help.end(), '`') % 2, 0) << what << ": " << help;
  EXPECT_EQ(help.find('{'), std::string::npos) << what << ": " << help;
}

TEST(CommandTableTest, EveryCommandAndOptionHasItsHelp) {
  ASSERT_GE(CommandTable().size(), 11u);
  for (const CommandEntry& entry : CommandTable()) {
    SCOPED_TRACE(entry.name);
    EXPECT_FALSE(std::string(entry.summary).empty());
    // A command takes operands, or none at all (layouts): its example is then its name.
    const std::string command = std::string("kestrin ") + entry.name;
    if (entry.operands.empty())
      EXPECT_EQ(entry.example, command);
    else
      EXPECT_TRUE(std::string(entry.example).starts_with(command + " "));
    for (const Operand& operand : entry.operands)
      EXPECT_TRUE(std::string(operand.shown).starts_with("<"));
    for (const OptionHelp& option : entry.options) {
      EXPECT_TRUE(option.name.starts_with("--")) << option.name;
      ExpectSentences(option.name, option.help);
      if (!option.shown) {
        EXPECT_EQ(option.value.kind, Completion::Kind::Nothing) << option.name;
      }
    }
    if (entry.otherForm) {
      for (const char* name : entry.otherForm->options)
        EXPECT_NE(entry.Option(name), nullptr) << name;
    }
  }
  for (const ProgramOption& option : ProgramOptions())
    ExpectSentences(option.names.back(), option.help);
}

// What `kestrin <command> --help` prints names every option with all of its
// help, the command's usage and example.
TEST(CommandTableTest, EachCommandsHelpShowsItsOptionsWithTheirHelp) {
  for (const CommandEntry& entry : CommandTable()) {
    SCOPED_TRACE(entry.name);
    const std::string help = CommandHelp(entry);
    const std::string usage = std::string("Usage: kestrin ") + entry.name;
    EXPECT_TRUE(help.starts_with(usage + (entry.operands.empty() ? "\n" : " "))) << help;
    EXPECT_NE(help.find(std::string("Example: ") + entry.example + "\n"), std::string::npos);
    const std::string folded = Folded(help);
    for (const OptionHelp& option : entry.options) {
      const std::string line = option.name + (option.shown ? std::string(" ") + option.shown : "") +
                               " " + PlainHelp(option.help);
      EXPECT_NE(folded.find(" " + line), std::string::npos) << line << "\n" << help;
    }
    EXPECT_NE(folded.find(" --help Show"), std::string::npos) << help;
    EXPECT_NE(folded.find(" -- End the options"), std::string::npos) << help;
    // No line wider than the usage lines, in characters of UTF-8.
    std::size_t column = 0;
    for (const char c : help) {
      column = c == '\n' ? 0 : column + ((c & 0xC0) != 0x80);
      EXPECT_LE(column, 87u) << help;
    }
  }
}

TEST(CommandTableTest, EditDistanceCountsInsertionsRemovalsChangesAndSwaps) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t edits;
  };
  const Case cases[] = {
      {"insert", "insert", 0},  {"insret", "insert", 1}, {"instert", "insert", 1},
      {"inset", "insert", 1},   {"exprot", "export", 1}, {"", "new", 3},
      {"kitten", "sitting", 3}, {"ab", "ba", 1},         {"ca", "abc", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.edits) << c.a << " " << c.b;
    EXPECT_EQ(EditDistance(c.b, c.a), c.edits) << c.b << " " << c.a;
  }
}

// The command line read in a folder holding font.kft and a file named
// insret, which is no command.
TEST(CommandTableTest, AWordThatNamesNoCommandIsAMistypeOrTheEditorsFontFile) {
  test::TempDir dir;
  test::WriteBytes(dir.file("font.kft"), {1});
  test::WriteBytes(dir.file("insret"), {1});
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  using What = CommandLine::What;
  struct Case {
    std::vector<std::string> args;
    What what;
    std::string problem;  // the whole usage problem
  };
  const Case cases[] = {
      // Near a command's name, or followed by another name: a mistyped command.
      {{"mesure"}, What::UsageError, "unknown command 'mesure'; did you mean 'measure'?"},
      {{"insret2", "font.kft", "game.gba"},
       What::UsageError,
       "unknown command 'insret2'; did you mean 'insert'?"},
      {{"fit-width", "font.kft"},
       What::UsageError,
       "unknown command 'fit-width'; did you mean 'fit-widths'?"},
      {{"-reverse", "rendr", "font.kft"},
       What::UsageError,
       "unknown command 'rendr'; did you mean 'render'?"},
      {{"stats", "font.kft"}, What::UsageError, "unknown command 'stats'"},
      {{"nw", "--lang", "fr"}, What::UsageError, "unknown command 'nw'; did you mean 'new'?"},
      // A font file the editor opens: one that exists, whatever its name,
      // or a new one whose name is near no command.
      {{"insret"}, What::Editor, ""},
      {{"font.kft", "-style", "fusion"}, What::Editor, ""},
      {{"new.kft"}, What::Editor, ""},
      {{"stats"}, What::Editor, ""},
      {{"newfont.kft", "--lang", "fr"}, What::Editor, ""},
      // An existing file followed by another name is still refused.
      {{"font.kft", "game.gba"}, What::UsageError, "unknown command 'font.kft'"},
      // --help after a command, before "--", asks for its help.
      {{"extract", "--help"}, What::CommandHelp, ""},
      {{"-i", "font.kft", "--help", "--bogus"}, What::CommandHelp, ""},
      {{"render", "font.kft", "--", "--help", "x.png"}, What::Command, ""},
      {{"new", "--help=yes"}, What::UsageError, "option '--help' takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.what, c.what) << line.problem;
    EXPECT_EQ(line.problem, c.problem);
    if (c.what == What::CommandHelp) {
      EXPECT_EQ(line.entry, FindCommand(c.args[0]));
    }
  }
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace kestrin
