// The program's front door through the real executable: help, version, usage
// errors and the editor without a display.
#include <gtest/gtest.h>

#include "RunKestrin.h"
#include "font/FontFile.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::LineCount;
using test::Outcome;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;

// The help is checked by fragments, not as a whole, so its wording can change freely as long as
// the command lines, examples and exit codes keep their layout.
TEST(CommandLineTest, HelpListsEveryCommandWithAnExample) {
  TempDir dir;
  const Outcome help = RunKestrin({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: kestrin", 0), 0u) << help.out;
  for (const char* command : {"insert", "extract", "export", "import", "patch", "measure", "render",
                              "wrap", "glyphs", "fit-widths", "shot"}) {
    SCOPED_TRACE(command);
    // The newline and two spaces tie the match to the start of a list line, and " <" asks for an
    // operand after the name, so a mention of the command inside a sentence does not count.
    EXPECT_NE(help.out.find(std::string("\n  ") + command + " <"), std::string::npos);
    EXPECT_NE(help.out.find(std::string("Example: kestrin ") + command + " "), std::string::npos);
  }
  // The short form of insert has no example of its own to look for, so it is checked apart from
  // the loop.
  EXPECT_NE(help.out.find("\n  -i <font file> <rom file>"), std::string::npos);
  EXPECT_NE(help.out.find("Exit codes: 0"), std::string::npos);

  const Outcome shortForm = RunKestrin({"-h"}, dir);
  EXPECT_EQ(shortForm.exitCode, 0);
  EXPECT_EQ(shortForm.out, help.out);
}

// Each command's own help, also after its operands, and none but the help.
TEST(CommandLineTest, EveryCommandAnswersItsHelp) {
  TempDir dir;
  for (const char* command : {"insert", "-i", "extract", "export", "import", "patch", "measure",
                              "render", "wrap", "new", "glyphs", "fit-widths", "shot"}) {
    SCOPED_TRACE(command);
    const Outcome r = RunKestrin({command, "--help"}, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // The help of -i is that of insert, so for it the texts looked for are "Usage: kestrin insert
    // <" and "Example: kestrin insert ". The std::string makes the comparison one of characters;
    // two bare const char* would compare addresses.
    const std::string name = command == std::string("-i") ? "insert" : command;
    EXPECT_EQ(r.out.rfind("Usage: kestrin " + name + " <", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nOptions:\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nExample: kestrin " + name + " "), std::string::npos) << r.out;
    // font.kft is never created and one operand is too few for commands such as patch, which takes
    // three. The same help with exit code 0 therefore shows that --help comes before the checks of
    // files and operand counts.
    const Outcome late = RunKestrin({command, dir.file("font.kft"), "--help"}, dir);
    EXPECT_EQ(late.exitCode, 0);
    EXPECT_EQ(late.out, r.out);
  }
  EXPECT_TRUE(dir.entries().empty());
}

TEST(CommandLineTest, VersionIsTheProjectVersion) {
  TempDir dir;
  const Outcome r = RunKestrin({"--version"}, dir);
  EXPECT_EQ(r.exitCode, 0);
  // KESTRIN_PROJECT_VERSION has to be defined as a string literal, since it is joined with its
  // neighbours at compile time.
  EXPECT_EQ(r.out, "kestrin " KESTRIN_PROJECT_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

// Usage errors exit with 2, where problems with files and data exit with 1. Most inputs named here
// are good ones, so that the mistake in the command line is the thing left to report.
TEST(CommandLineTest, UsageErrorsExitTwoWithOneLineAndAHintAndWriteNothing) {
  TempDir dir;
  const std::string font = dir.file("font.kft"), rom = dir.file("game.gba");
  const std::string sheet = dir.file("sheet.png"), text = dir.file("script.txt");
  const std::string out = dir.file("out.png");
  test::WriteBytes(font, EncodeFontFile(*test::RandomDocument(1)));
  test::WriteBytes(rom, test::RandomBytes(kRomMinimumSize, 2));
  // No picture at all, which does not matter: the import cases expect a usage problem, and a
  // complaint about the sheet's content would fail them.
  test::WriteBytes(sheet, {1, 2, 3});
  test::WriteBytes(text, {'A', '\n'});
  const auto before = Snapshot(dir);

  // The problem is matched as a part of the first line, newline included. That is why "unknown
  // command 'bogus'\n" ends in one: it demands that no "did you mean" follows, as it does for
  // 'instert'.
  struct Case {
    std::vector<std::string> args;
    std::string problem;  // in the first line
  };
  // Some cases fix which rule wins. After "--" the rest are operands, so render with font, A, out,
  // --font and 2 has 5, and in "-- -- text" the second "--" is itself an operand, which gives
  // measure 3. An empty second --palette is reported as lacking a value, not as given twice.
  // Numbers lie just outside their ranges or are oddly written, and 99999999999, too big for 32
  // bits, must be quoted back whole.
  const Case cases[] = {
      {{"--help", "x"}, "'--help' takes no arguments"},
      {{"-h", "x"}, "'-h' takes no arguments"},
      {{"--version", "x"}, "'--version' takes no arguments"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"instert", font, rom}, "unknown command 'instert'; did you mean 'insert'?"},
      {{"mesure"}, "unknown command 'mesure'; did you mean 'measure'?"},
      {{"bogus", font, rom}, "unknown command 'bogus'\n"},
      {{"extract", "--help=1"}, "option '--help' takes no value"},
      {{"-i"}, "'-i' takes 2 arguments, not 0"},
      {{"-i", font}, "'-i' takes 2 arguments, not 1"},
      {{"-i", font, rom, rom}, "'-i' takes 2 arguments, not 3"},
      {{"insert", font}, "'insert' takes 2 arguments, not 1"},
      {{"extract", rom}, "'extract' takes 2 arguments, not 1"},
      {{"export", font}, "'export' takes 2 arguments, not 1"},
      {{"import", sheet, font, out}, "'import' takes 2 arguments, not 3"},
      {{"patch", font, rom}, "'patch' takes 3 arguments, not 2"},
      {{"measure", font}, "'measure' takes 2 arguments, not 1"},
      {{"render", font, "A"}, "'render' takes 3 arguments, not 2"},
      {{"export", font, out, "--font", "4"}, "--font must be 1, 2 or 3, not '4'"},
      {{"export", rom, out, "--font=0"}, "--font must be 1, 2 or 3, not '0'"},
      {{"import", sheet, font, "--font", "x"}, "--font must be 1, 2 or 3, not 'x'"},
      {{"render", font, "A", out, "--font", "-1"}, "--font must be 1, 2 or 3, not '-1'"},
      {{"measure", font, text, "--font"}, "option '--font' needs a value"},
      {{"export", font, out, "--palette="}, "option '--palette' needs a value"},
      {{"export", font, out, "--palette", ""}, "option '--palette' needs a value"},
      {{"render", font, "A", out, "--font", ""}, "option '--font' needs a value"},
      {{"export", font, out, "--font", "2", "--font", "3"}, "option '--font' given twice"},
      {{"measure", font, text, "--spacing=1", "--spacing", "1"}, "option '--spacing' given twice"},
      {{"export", font, out, "--palette", font, "--palette="}, "option '--palette' needs a value"},
      {{"import", sheet, font, "--palette", font}, "unknown option '--palette' for 'import'"},
      {{"extract", rom, out, "--font", "2"}, "unknown option '--font' for 'extract'"},
      {{"measure", font, text, "--box-width", "0"},
       "--box-width must be a number of pixels from 1 to 1048576, not '0'"},
      {{"measure", font, text, "--box-width=2000000"},
       "--box-width must be a number of pixels from 1 to 1048576, not '2000000'"},
      {{"measure", font, text, "--box-width", "99999999999"},
       "--box-width must be a number of pixels from 1 to 1048576, not '99999999999'"},
      {{"measure", font, text, "--spacing", "1.5"}, "--spacing must be a number"},
      {{"measure", font, text, "--spacing", "+1"}, "--spacing must be a number"},
      {{"measure", font, text, "--spacing", "-0"}, "--spacing must be a number"},
      {{"measure", font, text, "--spacing", " 1"}, "--spacing must be a number"},
      {{"render", font, "A", out, "--spacing", "256"}, "--spacing must be a number"},
      {{"patch", font, rom, dir.file("fonts.txt")}, "must end in .ips or .bps"},
      // A picture's extension chooses its format; there is none other.
      {{"export", font, dir.file("out.jpg")}, "out.jpg: the output must end in .bmp, .png or .bdf"},
      {{"export", rom, dir.file("sheet"), "--font", "2"}, "sheet: the output must end in .bmp"},
      {{"render", font, "A", dir.file("hi.gif")}, "hi.gif: the output must end in .bmp or .png"},
      {{"render", font, "A", dir.file("hi.png.txt")}, "the output must end in .bmp or .png"},
      {{"render", font, "--Wait!", out}, "unknown option '--Wait!' for 'render'"},
      {{"render", font, "A", "--", out, "--font", "2"}, "'render' takes 3 arguments, not 5"},
      {{"measure", font, "--", "--", text}, "'measure' takes 2 arguments, not 3"},
      {{"glyphs", font, "/f.ttf"}, "'glyphs' takes 3 arguments, not 2"},
      {{"glyphs", font, "/f.ttf", ""}, "no characters given"},
      {{"glyphs", font, "/f.ttf", "A", "--advance=1"}, "option '--advance' takes no value"},
      {{"glyphs", font, "/f.ttf", "A", "--advance", "--advance"}, "option '--advance' given twice"},
      {{"glyphs", font, "/f.ttf", "A", "--size", "0"},
       "--size must be fit or a number of pixels from 1 to 255, not '0'"},
      {{"glyphs", font, "/f.ttf", "A", "--baseline", "13"},
       "--baseline must be a row from 0 to 12"},
      {{"glyphs", font, "/f.ttf", "A", "--ink", "0"}, "--ink must be a pixel value from 1 to 15"},
      {{"glyphs", font, "/f.ttf", "A", "--ink=16"}, "--ink must be a pixel value from 1 to 15"},
      {{"glyphs", font, "/f.ttf", "A", "--gap", "8"},
       "--gap must be a number of pixels from 0 to 7, not '8'"},
      {{"fit-widths", font, "--gap", "-1"}, "--gap must be a number of pixels from 0 to 7"},
      {{"fit-widths", font, "--size", "9"}, "unknown option '--size' for 'fit-widths'"},
      {{"fit-widths"}, "'fit-widths' takes 1 arguments, not 0"},
      {{"export", font, out, "--table", text}, "--table is for a BDF font (.bdf)"},
      {{"export", font, dir.file("f.BDF"), "--palette", text}, "a BDF font has no colours"},
      // The editor's language needs its code.
      {{"--lang"}, "option '--lang' needs a value"},
      {{font, "--lang="}, "option '--lang' needs a value"},
  };
  for (const Case& c : cases) {
    // Takes the first word, so a case needs at least one; the editor's empty command line is
    // tested further down.
    SCOPED_TRACE(c.args[0] + " -> " + c.problem);
    const Outcome r = RunKestrin(c.args, dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // An ASSERT, because the checks below split the text at its first newline and mean nothing
    // without one. It ends the whole test, so later cases do not run.
    ASSERT_EQ(LineCount(r.err), 2) << r.err;
    // Keeps the newline, which the problem of the 'bogus' case needs. Without any newline, npos +
    // 1 would wrap to 0 and leave an empty string.
    const std::string first = r.err.substr(0, r.err.find('\n') + 1);
    EXPECT_EQ(first.rfind("kestrin: ", 0), 0u) << first;
    EXPECT_NE(first.find(c.problem), std::string::npos) << first;
    // The search starts where the first line ends, so the hint has to stand on the second one.
    EXPECT_NE(r.err.find("kestrin --help", first.size()), std::string::npos) << r.err;
    // Covers the output paths too: a refused command must not have created an empty out.png first.
    EXPECT_TRUE(Snapshot(dir) == before);
  }
}

// Windows always has a screen: kestrin starts the editor there (EditorStartTest).
#ifndef _WIN32
TEST(CommandLineTest, TheEditorWithoutADisplayExitsOneAndSaysSoOnPosix) {
  // Depends on the program being started with no display. Reaching the message about the display,
  // with exit code 1 and not 2, is the proof that the command line was accepted as one for the
  // editor.
  TempDir dir;
  const std::string font = dir.file("font.kft");
  test::WriteBytes(font, EncodeFontFile(*test::RandomDocument(3)));
  // The toolkit's own options go to the editor and are no usage error.
  const std::vector<std::string> cases[] = {
      {},
      {font},
      {dir.file("new.kft")},
      {"-style", "fusion"},
      {"-style=fusion", font},
      {"--style", "fusion", font},
      {"-reverse", "-title", "Fonts", font},
      {"-reverse", font},
      {"-style", "fusion", font},
      // The editor's language, which the editor itself reads.
      {"--lang", "fr"},
      {"--lang=pt_BR", font},
      {font, "-lang", "de"},
  };
  for (const auto& args : cases) {
    // The first case has no words, so args[0] may be read only after this test.
    SCOPED_TRACE(args.empty() ? "no arguments" : args[0]);
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 1);
    // Compared whole: one line, without the hint to --help that follows a usage error.
    EXPECT_EQ(r.err, "kestrin: cannot open the editor window: no display\n");
    EXPECT_EQ(r.out, "");
  }
  // new.kft was named on a command line but never made, so this also shows that naming a new font
  // does not create it.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
}
#endif

}  // namespace
}  // namespace kestrin
