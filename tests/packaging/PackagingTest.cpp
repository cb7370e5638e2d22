// The manual page and the bash completion, as the build made them from the
// command table, describe the program that `kestrin --help` describes, and
// the release notes name the version being packaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/BashCompletion.h"
#include "app/ManualPage.h"
#include "app/RunKestrin.h"
#include "layout/BuiltInLayouts.h"
#include "layout/LayoutDescription.h"

namespace kestrin::test {
namespace {

const std::string kPackaging = KESTRIN_PACKAGING_DIR;
// What the build made there from the command table.
const std::string kMade = KESTRIN_MADE_DIR;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A command of `kestrin --help` with the options its usage line gives it.
struct HelpCommand {
  std::string name;
  std::vector<std::string> options;
};

// The options named in text: "--" and letters, such as "--box-width".
std::vector<std::string> LongOptions(const std::string& text) {
  static const std::regex option(R"(--[a-z][a-z-]*)");
  std::vector<std::string> found;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), option); m != std::sregex_iterator();
       ++m)
    found.push_back(m->str());
  return found;
}

// The commands of the help text: the lines indented by two spaces under the
// heading that starts with "Commands", up to the next heading. A usage line
// may go on in further lines that start with "[".
std::vector<HelpCommand> HelpCommands(const std::string& help) {
  std::vector<HelpCommand> commands;
  std::istringstream lines(help);
  bool inCommands = false, inUsage = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != ' ') inCommands = line.rfind("Commands", 0) == 0;
    const auto text = line.find_first_not_of(' ');
    if (!inCommands || text == std::string::npos) continue;
    if (text == 2) {
      commands.push_back({line.substr(2, line.find(' ', 2) - 2), LongOptions(line)});
      inUsage = true;
    } else if (inUsage && line[text] == '[') {
      for (const std::string& option : LongOptions(line)) commands.back().options.push_back(option);
    } else {
      inUsage = false;
    }
  }
  return commands;
}

std::string Help() {
  TempDir dir;
  const Outcome help = RunKestrin({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0) << help.err;
  return help.out;
}

// name as the manual page writes it, every "-" as "\-".
std::string Roff(const std::string& name) {
  std::string out;
  for (char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

TEST(ManPage, DescribesEveryCommandAndOptionOfTheHelp) {
  const std::string help = Help();
  const std::string page = ReadText(kMade + "/kestrin.1");
  const std::vector<HelpCommand> commands = HelpCommands(help);
  // The help lists the commands of the README at least: a change in its layout
  // that hid them from this test would otherwise pass it.
  ASSERT_GE(commands.size(), 8u) << help;
  // The section of the commands, one ".TP" entry each, headed ".B <name> ...".
  const auto begin = page.find("\n.SH COMMANDS\n");
  ASSERT_NE(begin, std::string::npos) << "the manual page has no COMMANDS section";
  const std::string section = page.substr(begin, page.find("\n.SH ", begin + 1) - begin);
  for (const HelpCommand& command : commands) {
    const std::string heading = "\n.TP\n.B " + Roff(command.name);
    const auto at = section.find(heading);
    const char next = at == std::string::npos ? 0 : section[at + heading.size()];
    EXPECT_TRUE(next == ' ' || next == '\n')
        << "the manual page has no entry for the command '" << command.name << "'";
  }
  // The section of the options, one ".TP" entry each, headed by the option
  // in bold.
  const auto optionsBegin = page.find("\n.SH OPTIONS\n");
  ASSERT_NE(optionsBegin, std::string::npos) << "the manual page has no OPTIONS section";
  const std::string optionsSection =
      page.substr(optionsBegin, page.find("\n.SH ", optionsBegin + 1) - optionsBegin);
  std::set<std::string> options;
  for (const std::string& option : LongOptions(help)) options.insert(option);
  options.insert("-h");
  std::vector<std::string> headings;  // the line after each ".TP"
  for (auto at = optionsSection.find("\n.TP\n"); at != std::string::npos;
       at = optionsSection.find("\n.TP\n", at + 1)) {
    const auto start = at + 5;
    headings.push_back(optionsSection.substr(start, optionsSection.find('\n', start) - start));
  }
  for (const std::string& option : options) {
    // A whole option: "\-\-font" must not count for "\-\-font\-size".
    const std::string bold = "\\fB" + Roff(option) + "\\fR";
    EXPECT_TRUE(std::ranges::any_of(
        headings, [&bold](const std::string& h) { return h.find(bold) != std::string::npos; }))
        << "the manual page does not describe the option '" << option << "'";
  }
}

// What the completion offers for the words of a command line, the last one
// being completed, in a folder holding files.
std::set<std::string> Complete(const std::vector<std::string>& words, const std::string& files) {
  TempDir dir;
  std::ostringstream script;
  auto quoted = [](const std::string& s) {
    return "'" + std::regex_replace(s, std::regex("'"), R"('\'')") + "'";
  };
  script << "source " << quoted(kMade + "/kestrin.bash-completion") << "\nCOMP_WORDS=(";
  for (const std::string& w : words) script << quoted(w) << " ";
  script << ")\nCOMP_CWORD=" << words.size() - 1 << "\n_kestrin\n"
         << "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  std::ofstream(dir.file("complete.sh")) << script.str();
  const std::string command = "cd " + quoted(files) + " && bash " + quoted(dir.file("complete.sh"));
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  std::string out;
  if (pipe) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  }
  std::set<std::string> offered;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) offered.insert(line);
  return offered;
}

TEST(BashCompletion, OffersEveryCommandOfTheHelpAndItsOptions) {
  TempDir empty;
  const std::set<std::string> first = Complete({"kestrin", ""}, empty.path());
  const std::vector<HelpCommand> commands = HelpCommands(Help());
  ASSERT_GE(commands.size(), 8u);
  for (const HelpCommand& command : commands) {
    EXPECT_TRUE(first.count(command.name)) << "the command '" << command.name << "'";
    if (command.name == "-i") continue;  // insert's other name
    const std::set<std::string> options = Complete({"kestrin", command.name, "--"}, empty.path());
    for (const std::string& option : command.options)
      EXPECT_TRUE(options.count(option)) << command.name << " " << option;
  }
  for (const char* option : {"-h", "--help", "--version", "--lang"})
    EXPECT_TRUE(Complete({"kestrin", "-"}, empty.path()).count(option)) << option;
}

// The editor's languages: English and one a translation file.
TEST(BashCompletion, OffersTheEditorsLanguagesAndThenAFontFile) {
  std::set<std::string> languages{"en"};
  for (const auto& entry : std::filesystem::directory_iterator(KESTRIN_TRANSLATIONS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("kestrin_", 0) == 0 && entry.path().extension() == ".ts")
      languages.insert(name.substr(8, name.size() - 8 - 3));
  }
  ASSERT_GE(languages.size(), 2u);
  TempDir files;
  WriteBytes(files.file("a.kft"), {});
  WriteBytes(files.file("s.png"), {});
  EXPECT_EQ(Complete({"kestrin", "--lang", ""}, files.path()), languages);
  EXPECT_EQ(Complete({"kestrin", "--lang", "p"}, files.path()),
            (std::set<std::string>{"pl", "pt_BR"}));
  EXPECT_EQ(Complete({"kestrin", "--lang", "fr", ""}, files.path()),
            std::set<std::string>{"a.kft"});
}

TEST(BashCompletion, OffersFileNamesByTheirExtensions) {
  TempDir files;
  for (const char* name :
       {"a.kft", "B.KFT", "game.gba", "s.png", "s.bmp", "s.bdf", "s.txt", "t.tbl", "p.ips", "p.bps",
        "pal.act", "pal.rgb", "pal.pal", "pal.gpl", "f.TTF", "f.pcf.gz", "l.toml"})
    WriteBytes(files.file(name), {});
  std::filesystem::create_directory(files.file("sub"));
  const std::set<std::string> commands = {
      "insert", "-i",  "extract", "export",     "import",  "patch",       "measure", "render",
      "wrap",   "new", "glyphs",  "fit-widths", "layouts", "find-widths", "shot"};
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> offered;
  };
  const std::vector<Case> cases = {
      {{"kestrin", "i"}, {"insert", "import"}},
      {{"kestrin", "insert", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "-i", "a.kft", ""}, {"game.gba", "sub"}},
      {{"kestrin", "extract", "game.gba", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "export", ""}, {"a.kft", "B.KFT", "game.gba", "sub"}},
      {{"kestrin", "export", "a.kft", ""}, {"s.png", "s.bmp", "s.bdf", "sub"}},
      {{"kestrin", "export", "a.kft", "s."}, {"s.png", "s.bmp", "s.bdf"}},
      {{"kestrin", "export", "a.kft", "--palette", ""},
       {"pal.act", "pal.rgb", "pal.pal", "pal.gpl", "sub"}},
      {{"kestrin", "export", "--font", "2", "a.kft", ""}, {"s.png", "s.bmp", "s.bdf", "sub"}},
      {{"kestrin", "export", "--font", "=", "2", "a.kft", ""}, {"s.png", "s.bmp", "s.bdf", "sub"}},
      {{"kestrin", "export", "a.kft", "--font", ""}, {"1", "2", "3"}},
      {{"kestrin", "export", "a.kft", "--font", "=", ""}, {"1", "2", "3"}},
      {{"kestrin", "export", "--font", "1", "--"},
       {"--layout", "--palette", "--table", "--help", "--"}},
      {{"kestrin", "insert", "--"}, {"--layout", "--help", "--"}},
      {{"kestrin", "render", "a.kft", "--script", "s.txt", ""}, {"s.png", "s.bmp", "sub"}},
      {{"kestrin", "wrap", "a.kft", "--format", ""}, {"plain", "atlas"}},
      {{"kestrin", "glyphs", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "glyphs", "a.kft", ""}, {"s.bdf", "f.TTF", "f.pcf.gz", "sub"}},
      {{"kestrin", "glyphs", "--advance", "a.kft", ""}, {"s.bdf", "f.TTF", "f.pcf.gz", "sub"}},
      {{"kestrin", "glyphs", "a.kft", "f.TTF", ""}, {}},  // the characters
      {{"kestrin", "glyphs", "a.kft", "--size", ""}, {"fit"}},
      {{"kestrin", "glyphs", "a.kft", "--preview", ""}, {"s.png", "s.bmp", "sub"}},
      {{"kestrin", "glyphs", "a.kft", "--baseline", ""}, {}},
      {{"kestrin", "new", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "new", "--force", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "new", "a.kft", ""}, {}},
      {{"kestrin", "fit-widths", "--gap", "2", ""}, {"a.kft", "B.KFT", "sub"}},
      {{"kestrin", "import", ""}, {"s.png", "s.bmp", "sub"}},
      {{"kestrin", "patch", "a.kft", "game.gba", ""}, {"p.ips", "p.bps", "sub"}},
      {{"kestrin", "patch", "a.kft", "game.gba", "p.ips", ""}, {}},
      {{"kestrin", "measure", "a.kft", "s.txt", "--table", ""}, {"t.tbl", "sub"}},
      {{"kestrin", "measure", "a.kft", "--box-width", ""}, {}},
      {{"kestrin", "render", "a.kft", ""}, {}},  // the text
      {{"kestrin", "render", "a.kft", "--", "--Wait!", ""}, {"s.png", "s.bmp", "sub"}},
      {{"kestrin", "find-widths", ""}, {"game.gba", "sub"}},
      {{"kestrin", "find-widths", "game.gba", "--layout", ""}, {"l.toml", "sub"}},
      {{"kestrin", "find-widths", "game.gba", "--"}, {"--layout", "--font", "--help", "--"}},
      {{"kestrin", "layouts", ""}, {}},
      {{"kestrin", "shot", "a.kft", "game.gba", ""}, {"s.png", "sub"}},
      {{"kestrin", "shot", "a.kft", "--press", ""}, {}},
      {{"kestrin", "unknown", ""}, {}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& w : c.words) line += w + " ";
    EXPECT_EQ(Complete(c.words, files.path()), c.offered) << line;
  }
  // The first word: a command or a font file for the editor.
  std::set<std::string> first = commands;
  first.insert({"a.kft", "B.KFT", "sub"});
  EXPECT_EQ(Complete({"kestrin", ""}, files.path()), first);
}

// The files the package installs are what the table makes of their
// templates now, not of an older table.
TEST(HelpFiles, AreWhatTheCommandTableMakes) {
  EXPECT_EQ(ReadText(kMade + "/kestrin.1"), ManualPage(ReadText(kMade + "/kestrin.1.in")));
  EXPECT_EQ(ReadText(kMade + "/kestrin.bash-completion"),
            BashCompletion(ReadText(kPackaging + "/kestrin.bash-completion.in")));
}

TEST(HelpFiles, ATemplateThatDoesNotFitTheTableIsRefused) {
  const std::string page = ReadText(kMade + "/kestrin.1.in");
  const auto without = [&page](const std::string& line) {
    std::string text = page;
    const auto at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.erase(at, line.size() + 1);
    return text;
  };
  const auto renamed = [&page](const std::string& from, const std::string& to) {
    std::string text = page;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  EXPECT_THROW(ManualPage(without(".\\\" {command patch}")), ManualPageError);
  EXPECT_THROW(ManualPage(without(".\\\" {options}")), ManualPageError);
  EXPECT_THROW(ManualPage(renamed("{command wrap}", "{command warp}")), ManualPageError);
  EXPECT_THROW(ManualPage(renamed("{command wrap}", "{command new}")), ManualPageError);
  EXPECT_THROW(BashCompletion("_kestrin() { :; }\n"), BashCompletionError);
}

TEST(HelpFiles, HelpIsSetInRoffAsItReads) {
  struct Case {
    const char* help;
    const char* roff;
  };
  const Case cases[] = {
      {"Use `--font` 2.", "Use \\fB\\-\\-font\\fR 2.\n"},
      {"One, two. Three (.tbl). 4 is. five", "One, two.\nThree (.tbl). 4 is. five\n"},
      {"\"\\n\" is a newline", "\"\\en\" is a newline\n"},
      {"(\xC3\x89 beside E, \xC5\x82 beside l)", "(\\[u00C9] beside E, \\[u0142] beside l)\n"},
      // A line that starts with a dot would be a request.
      {".tbl files are tables. Yes", "\\&.tbl files are tables.\nYes\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoffText(c.help), c.roff) << c.help;
}

// groff reads the page without a warning (a stray request, a bad escape).
TEST(ManPage, GroffReadsItWithoutWarnings) {
  if (!std::filesystem::exists("/usr/bin/groff")) GTEST_SKIP() << "no groff";
  const std::string command = "groff -man -ww -z -Tutf8 '" + kMade + "/kestrin.1' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_EQ(out, "");
}

TEST(ReleaseNotes, NameTheVersionBeingPackaged) {
  const std::string version = KESTRIN_PROJECT_VERSION;
  std::smatch m;
  const std::string metainfo = ReadText(kPackaging + "/kestrin.metainfo.xml.in");
  ASSERT_TRUE(std::regex_search(metainfo, m, std::regex(R"re(<release version="([^"]*)")re")));
  EXPECT_EQ(m[1], version) << "the newest AppStream release";
  const std::string changelog = ReadText(kPackaging + "/changelog");
  ASSERT_TRUE(std::regex_search(changelog, m, std::regex(R"(^kestrin \(([^)]*)\))")));
  EXPECT_EQ(m[1], version) << "the newest changelog entry";
}

// The README's layout examples read as they are written, and the first is the
// built-in game's own description, word for word.
TEST(Readme, LayoutExamplesReadAndTheFirstIsTheBuiltInOne) {
  const std::string readme = ReadText(KESTRIN_README);
  std::vector<std::string> examples;
  const std::string open = "```toml\n";
  for (std::size_t at = readme.find(open); at != std::string::npos; at = readme.find(open, at)) {
    at += open.size();
    const std::size_t end = readme.find("```", at);
    ASSERT_NE(end, std::string::npos);
    examples.push_back(readme.substr(at, end - at));
  }
  ASSERT_GE(examples.size(), 2u);
  EXPECT_EQ(examples[0], BuiltInLayouts().at(0).description);
  for (const std::string& example : examples)
    EXPECT_NO_THROW(ReadLayoutDescription(example, "README.md")) << example;
}

}  // namespace
}  // namespace kestrin::test
