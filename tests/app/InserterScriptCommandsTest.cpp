// measure and wrap on a script in the form its inserter reads, through the
// real program: the file a dumper writes, with the inserter's commands, the
// original text as comments and a table of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunKestrin.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

using test::Outcome;
using test::ReadBytes;
using test::RunKestrin;
using test::TempDir;
using test::WriteBytes;

const char* const kScript =
    "#VAR(Table, TABLE)\n"
    "#ADDTBL(\"pl.tbl\", Table)\n"
    "#ACTIVETBL(Table)\n"
    "#JMP($1C000, $1C100)\n"
    "#W16($1C000)\n"
    "\n"
    "// こんにちは、世界！\n"
    "Witaj, świecie! Zażółć gęślą jaźń i wszystko inne.<end>\n"
    "\n"
    "// String 1: ようこそ\n"
    "Witamy w grze!<br>\n"
    "To jest druga linia.<br>\n"
    "A to trzecia, za dużo.<end>\n";

// The fixture puts a font, a table, a script and a file of codes into a temporary folder. The
// tests hand their paths to the program and compare its exit code, its output and the files it
// writes.
class InserterScriptCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every char 4 pixels wide and drawn, but code 90, which has nothing.
    FontDocument document;
    // A width of 4 for nearly all codes makes pixel counts plain arithmetic: a limit of 160 holds
    // 40 characters.
    for (int f = 0; f < kFontCount; ++f)
      for (int c = 0; c < kCharCount; ++c) {
        document.FontData[f][c] = CharRecord{};
        // The table gives this code to É, so É can be encoded but has neither width nor pixels.
        // CharsTheFontHasNotDrawnAreNamed rests on that.
        if (c == 0x90) continue;
        document.FontData[f][c].Width = 4;
        // One pixel that is not zero is enough for the character to count as drawn.
        document.FontData[f][c].Pixels[9] = 1;
      }
    WriteBytes(font, EncodeFontFile(document));
    std::string table;
    // Printable ASCII maps to itself, one entry a line: 0x41 gives the digits 4 and 1 and so
    // "41=A".
    for (int c = 0x20; c < 0x7F; ++c) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      table += std::string{kHex[c >> 4], kHex[c & 15], '=', static_cast<char>(c), '\n'};
    }
    // The Polish letters take codes from 81 up. The entry with * is the line break that wrap
    // writes when no --newline is given, and the one with / ends a string.
    table += "81=ś\n82=ż\n83=ó\n84=ł\n85=ć\n86=ę\n87=ą\n88=ź\n89=ń\n90=É\n*FE=<br>\n/FF=<end>\n";
    Write("pl.tbl", table);
    Write("atlas.txt", kScript);
    // Makes \p a box token, which --box-break demands. A command has to be given this file with
    // --codes, or \p means nothing special to it.
    Write("codes.txt", "\\p box\n");
  }
  void Write(const std::string& name, std::string_view text) {
    WriteBytes(dir.file(name), {text.begin(), text.end()});
  }
  std::string Read(const std::string& name) {
    const auto bytes = ReadBytes(dir.file(name));
    return {bytes.begin(), bytes.end()};
  }

  // Declared before font and script because members are initialized in order and both of those
  // call dir.file.
  TempDir dir;
  const std::string font = dir.file("font.kft");
  const std::string script = dir.file("atlas.txt");
};

TEST_F(InserterScriptCommandsTest, MeasureReadsTheScriptAsItsInserterDoes) {
  // 50 letters of 4 pixels; three lines in a box of two; the commands and
  // the Japanese comments are no text.
  const Outcome found =
      RunKestrin({"measure", font, script, "--lines-per-box", "2", "--box-width", "160"}, dir);
  // Finding text that does not fit gives 1; a command line that cannot be carried out, as at the
  // end of this test, gives 2.
  EXPECT_EQ(found.exitCode, 1);
  // The long line has 50 characters, so 50 x 4 = 200 px against 160. A line is reported under its
  // own number, a box under that of its first line, here 11.
  EXPECT_EQ(found.out,
            "8: 200 px: Witaj, świecie! Zażółć gęślą jaźń i wszystko inne.\n"
            "11: box of 3 lines, 2 fit\n");
  EXPECT_EQ(found.err,
            "kestrin: " + script +
                ": 1 line wider than 160 px, 1 box too long (read as an Atlas script)\n");

  // Given the form, the summary does not say it; given plain, the commands are text.
  const Outcome atlas =
      RunKestrin({"measure", font, script, "--box-width", "160", "--format", "atlas"}, dir);
  EXPECT_EQ(atlas.err, "kestrin: " + script + ": 1 line wider than 160 px\n");
  const Outcome plain = RunKestrin({"measure", font, script, "--format", "plain"}, dir);
  EXPECT_NE(plain.out.find("7: no code for こ (U+3053)"), std::string::npos) << plain.out;

  const Outcome bad = RunKestrin({"measure", font, script, "--format", "cartographer"}, dir);
  EXPECT_EQ(bad.exitCode, 2);
  // More text may follow the message, so the comparison stops at the first line end.
  EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')),
            "kestrin: --format must be plain or atlas, not 'cartographer'");
}

TEST_F(InserterScriptCommandsTest, ATableTheScriptNamesMustReadAndOneGivenTakesItsPlace) {
  // The script still names pl.tbl, which is now gone, while the same entries stay within reach
  // under another name for --table.
  std::filesystem::rename(dir.file("pl.tbl"), dir.file("other.tbl"));
  const Outcome missing = RunKestrin({"measure", font, script}, dir);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.starts_with("kestrin: " + script +
                                      ": line 2: the table \"pl.tbl\" cannot be read: File not "
                                      "found"))
      << missing.err;

  // The table the script names is still missing here, so success in measuring shows that --table
  // keeps the program from needing it.
  const Outcome given = RunKestrin(
      {"measure", font, script, "--table", dir.file("other.tbl"), "--box-width", "160"}, dir);
  EXPECT_EQ(given.exitCode, 1);
  EXPECT_EQ(given.out, "8: 200 px: Witaj, świecie! Zażółć gęślą jaźń i wszystko inne.\n");
}

TEST_F(InserterScriptCommandsTest, WrapBreaksWithTheTablesBreakAndStartsNewBoxes) {
  const Outcome wrapped =
      RunKestrin({"wrap", font, script, dir.file("out.txt"), "--box-width", "160",
                  "--lines-per-box", "2", "--box-break", "\\p", "--codes", dir.file("codes.txt")},
                 dir);
  // The first text line breaks after "i": up to there it has 35 characters, 140 px, and with "
  // wszystko" it would have 44, 176 px. The space at the break goes away. In the second string the
  // box is full after two lines, so the <br> there gives way to \p.
  EXPECT_EQ(wrapped.exitCode, 0) << wrapped.err;
  EXPECT_EQ(Read("out.txt"),
            "#VAR(Table, TABLE)\n"
            "#ADDTBL(\"pl.tbl\", Table)\n"
            "#ACTIVETBL(Table)\n"
            "#JMP($1C000, $1C100)\n"
            "#W16($1C000)\n"
            "\n"
            "// こんにちは、世界！\n"
            "Witaj, świecie! Zażółć gęślą jaźń i<br>\n"
            "wszystko inne.<end>\n"
            "\n"
            "// String 1: ようこそ\n"
            "Witamy w grze!<br>\n"
            "To jest druga linia.\\p\n"
            "A to trzecia, za dużo.<end>\n");
  // What it wrote fits.
  const Outcome measured = RunKestrin({"measure", font, dir.file("out.txt"), "--box-width", "160",
                                       "--lines-per-box", "2", "--codes", dir.file("codes.txt")},
                                      dir);
  // Needs the same --codes as the wrap did, since the output now holds \p and the box of three
  // lines counts as two boxes through it.
  EXPECT_EQ(measured.exitCode, 0) << measured.out << measured.err;

  // The table's break given by its text.
  const Outcome byText = RunKestrin(
      {"wrap", font, script, dir.file("br.txt"), "--box-width", "160", "--newline", "<br>"}, dir);
  EXPECT_EQ(byText.exitCode, 0) << byText.err;
  std::string expected = kScript;
  const std::string longLine = "Witaj, świecie! Zażółć gęślą jaźń i wszystko inne.<end>";
  // With no box options the second string stays as it is, three lines and all, so the expected
  // file differs from the script in this one place.
  expected.replace(expected.find(longLine), longLine.size(),
                   "Witaj, świecie! Zażółć gęślą jaźń i<br>\nwszystko inne.<end>");
  EXPECT_EQ(Read("br.txt"), expected);
}

TEST_F(InserterScriptCommandsTest, WrapNeverWritesOverATableTheScriptNames) {
  // Read before the run, so that the last check can show the table unchanged byte for byte.
  const std::string table = Read("pl.tbl");
  const Outcome r =
      RunKestrin({"wrap", font, script, dir.file("pl.tbl"), "--box-width", "160"}, dir);
  EXPECT_EQ(r.exitCode, 1);
  // The table as the script names it, beside the script.
  EXPECT_TRUE(r.err.starts_with("kestrin: " + dir.file("pl.tbl") + ": is the input ")) << r.err;
  // Start and end are checked apart; the wording between them is left open.
  EXPECT_TRUE(r.err.ends_with("pl.tbl; give another file to write\n")) << r.err;
  EXPECT_EQ(Read("pl.tbl"), table);
}

TEST_F(InserterScriptCommandsTest, WrapRefusesBreaksItCannotWriteBeforeWritingAnything) {
  Write("bare.tbl", "20= \n61=a\n/FF=<end>\n");
  Write("bare.txt", "#ADDTBL(\"bare.tbl\", T)\n#ACTIVETBL(T)\naaaa aaaa aaaa<end>\n");
  // The arguments of one run, and the first line it must print to the error stream.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string out = dir.file("out.txt");
  const Case cases[] = {
      {{"wrap", font, dir.file("bare.txt"), out, "--box-width", "20"},
       "kestrin: " + dir.file("bare.txt") +
           ": line 3 needs a line break, and the table in use there has no line-break entry; "
           "give the break with --newline"},
      {{"wrap", font, script, out, "--lines-per-box", "2", "--box-break", "<br>"},
       "kestrin: --box-break '<br>' is not a box token"},
      {{"wrap", font, script, out, "--lines-per-box", "2"},
       "kestrin: --lines-per-box needs --box-break, the box token to start a new box with"},
      {{"wrap", font, script, out, "--newline", "<p>"},
       "kestrin: --newline '<p>' is not a newline token or a line-break entry of the table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome refused = RunKestrin(c.args, dir);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')), c.message);
    // The cases share one output path, so the check stands inside the loop: a file written by one
    // case is caught there, under that case's trace.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST_F(InserterScriptCommandsTest, CharsTheFontHasNotDrawnAreNamed) {
  Write("eleve.txt", "Élève\n");
  const Outcome measured =
      RunKestrin({"measure", font, dir.file("eleve.txt"), "--table", dir.file("pl.tbl")}, dir);
  EXPECT_EQ(measured.exitCode, 1);
  // The two complaints differ: è has no entry in the table, while É has one whose glyph is empty.
  // The missing code comes first, although É stands earlier in the word.
  EXPECT_EQ(measured.out, "1: no code for è (U+00E8)\n1: no glyph for É (code 90)\n");

  // The text leaves out è, so the empty glyph is the one thing to report. That is a warning here:
  // the exit code is 0, where measure gave 1.
  const Outcome rendered = RunKestrin(
      {"render", font, "Élve", dir.file("eleve.png"), "--table", dir.file("pl.tbl")}, dir);
  EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
  EXPECT_EQ(rendered.err, "kestrin: " + dir.file("eleve.png") +
                              ": no glyph for É (code 90); the font draws nothing for them\n");
}

// The script as the test writes UTF-16: each byte-order and line end.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out;
  for (const char16_t unit : text) {
    // For ś, U+015B, hi is 01 and lo is 5B: big-endian writes 01 5B, little-endian 5B 01.
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

std::u16string WithCrLf(std::u16string text) {
  // After the insertion the line feed sits at at + 1, so the search goes on from at + 2. A step of
  // 1 would find the same line feed again and never end.
  for (std::size_t at = 0; (at = text.find(u'\n', at)) != std::u16string::npos; at += 2)
    text.insert(at, 1, u'\r');
  return text;
}

TEST_F(InserterScriptCommandsTest, AUtf16ScriptIsReadAsTextAndWrappedInItsOwnForm) {
  // The dumper's script as Notepad saves it: commands, Japanese comments and
  // Polish text; the same script in UTF-8 tells what is expected.
  const std::u16string script16 =
      u"#VAR(Table, TABLE)\n#ADDTBL(\"pl.tbl\", Table)\n#ACTIVETBL(Table)\n\n"
      u"// \u3053\u3093\u306B\u3061\u306F\n"
      u"Witaj, \u015Bwiecie! Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 i "
      u"wszystko inne.<end>\n";
  const std::u16string wrapped16 =
      u"#VAR(Table, TABLE)\n#ADDTBL(\"pl.tbl\", Table)\n#ACTIVETBL(Table)\n\n"
      u"// \u3053\u3093\u306B\u3061\u306F\n"
      u"Witaj, \u015Bwiecie! Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 i<br>\n"
      u"wszystko inne.<end>\n";
  for (const bool bigEndian : {false, true})
    for (const bool crlf : {false, true}) {
      SCOPED_TRACE(std::string(bigEndian ? "BE" : "LE") + (crlf ? " CRLF" : " LF"));
      // The mark is put in front before encoding, so it takes the byte order of the text: FF FE or
      // FE FF.
      const auto form = [&](const std::u16string& text) {
        return Utf16(u"\uFEFF" + (crlf ? WithCrLf(text) : text), bigEndian);
      };
      Write("u16.txt", form(script16));
      const Outcome measured =
          RunKestrin({"measure", font, dir.file("u16.txt"), "--box-width", "160"}, dir);
      EXPECT_EQ(measured.exitCode, 1);
      EXPECT_EQ(measured.out, "6: 200 px: Witaj, świecie! Zażółć gęślą jaźń i wszystko inne.\n");
      EXPECT_EQ(measured.err, "kestrin: " + dir.file("u16.txt") +
                                  ": 1 line wider than 160 px (read as an Atlas script)\n");

      const Outcome wrapped = RunKestrin(
          {"wrap", font, dir.file("u16.txt"), dir.file("w16.txt"), "--box-width", "160"}, dir);
      EXPECT_EQ(wrapped.exitCode, 0) << wrapped.err;
      // Comparing whole files covers the mark, the byte order and the line ends, including the
      // line end of the break that wrap added, which must be CRLF in a CRLF script.
      EXPECT_EQ(Read("w16.txt"), form(wrapped16));
    }

  // Without its mark, UTF-16 is not read as bytes.
  Write("bare16.txt", Utf16(script16, false));
  const Outcome bare = RunKestrin(
      {"wrap", font, dir.file("bare16.txt"), dir.file("out.txt"), "--box-width", "160"}, dir);
  EXPECT_EQ(bare.exitCode, 1);
  EXPECT_EQ(bare.err, "kestrin: " + dir.file("bare16.txt") +
                          ": line 1 holds NUL bytes (UTF-16 without a byte-order mark? save the "
                          "script as UTF-8)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
}

TEST_F(InserterScriptCommandsTest, AScriptInAnotherCodePageIsMeasuredButNeverRewritten) {
  // Windows-1250: "Zażółć" is not UTF-8 on line 3.
  Write("cp1250.txt",
        "#ADDTBL(\"pl.tbl\", T)\n#ACTIVETBL(T)\nZa\xBF\xF3\xB3\xE6 aaaa aaaa aaaa aaaa aaaa "
        "aaaa aaaa aaaa aaaa<end>\n");
  const Outcome measured =
      RunKestrin({"measure", font, dir.file("cp1250.txt"), "--box-width", "400"}, dir);
  EXPECT_NE(measured.err.find(": the file is not all UTF-8"), std::string::npos) << measured.err;
  // The words of a alone run to 44 characters, 176 px, so at 60 px the line would need breaks. The
  // bad byte comes early: BF after "Za" is a continuation byte with nothing to continue.
  const Outcome wrapped = RunKestrin(
      {"wrap", font, dir.file("cp1250.txt"), dir.file("out.txt"), "--box-width", "60"}, dir);
  EXPECT_EQ(wrapped.exitCode, 1);
  EXPECT_EQ(wrapped.err, "kestrin: " + dir.file("cp1250.txt") +
                             ": line 3 is not UTF-8, and wrap writes only what it can keep byte "
                             "for byte; save the script as UTF-8 or UTF-16\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
}

TEST_F(InserterScriptCommandsTest, ChoicesThatChangeWhatIsReadAreTold) {
  // A table named the Windows way, from a folder beside the script.
  std::filesystem::create_directory(dir.file("tables"));
  Write("tables/pl.tbl", "20= \n61=a\nFE=<br>\n*FE=<br>\n/FF=<end>\n");
  Write("win.txt",
        "#VAR(T, TABLE)\n#ADDTBL(\"tables\\pl.tbl\", T)\n#ACTIVETBL(T)\n"
        "aaaa aaaa aaaa aaaa<end>\n");
  // Named beside the script the system's way, the name's own part as written.
  const std::string table = Utf8Name(Utf8Path(dir.path()) / "tables/pl.tbl");
  const Outcome windows = RunKestrin({"measure", font, dir.file("win.txt")}, dir);
  // The unused entry is a warning and does not change the exit code.
  EXPECT_EQ(windows.exitCode, 0) << windows.err;
  EXPECT_EQ(windows.err, "kestrin: " + table +
                             ": line 4: \"<br>\" is given already on line 3; this entry is not "
                             "used\n");

  // --newline naming the entry that is never read says why it cannot be used.
  const Outcome unused = RunKestrin({"wrap", font, dir.file("win.txt"), dir.file("out.txt"),
                                     "--newline", "<br>", "--box-width", "40"},
                                    dir);
  EXPECT_EQ(unused.exitCode, 2);
  // Two messages are expected, the table's warning and the refusal, so the cut is at the line that
  // starts with "Try" and not at the first line end.
  EXPECT_EQ(unused.err.substr(0, unused.err.find("\nTry")),
            "kestrin: " + table +
                ": line 4: \"<br>\" is given already on line 3; this entry is "
                "not used\nkestrin: --newline '<br>' is the line-break entry on line 4 of " +
                table + ", which is not used: line 3 gives \"<br>\" already");
  // --table in place of the script's own tables.
  const Outcome replaced = RunKestrin(
      {"measure", font, script, "--table", dir.file("pl.tbl"), "--box-width", "400"}, dir);
  // At 400 px the longest line, 200 px, fits, so the notice about the table is all there is on the
  // error stream.
  EXPECT_EQ(replaced.err, "kestrin: --table " + dir.file("pl.tbl") +
                              " is used in place of the table the script names\n");
}

}  // namespace
}  // namespace kestrin
