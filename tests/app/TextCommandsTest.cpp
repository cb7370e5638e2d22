// measure, render and wrap through the real program: line widths worked out
// by hand, and the rendered picture against the test's own drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "PictureCheck.h"
#include "RunKestrin.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

using test::DrawLines;
using test::LineCount;
using test::Outcome;
using test::PictureIs;
using test::ReadBytes;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

constexpr std::uint8_t kEAcute = 0xE9, kEuro = 0x80;  // Windows-1252 codes of é and €

class TextCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = test::RandomDocument(21);
    for (int f = 0; f < kFontCount; ++f)
      for (auto& record : document->FontData[f]) record.Width = f == 0 ? 3 : 4;
    Font& second = document->FontData[1];
    second['A'].Width = 5;
    second['B'].Width = 7;
    second[' '].Width = 2;
    second[kEAcute].Width = 9;
    second[kEuro].Width = 6;
    Font& third = document->FontData[2];
    third['A'].Width = 5;   // the columns right of its width are not drawn
    third['B'].Width = 10;  // columns 8 and 9 are background
    third['C'].Width = 0;
    third[' '].Width = 3;
    document->FontData[0][kEAcute].Width = 7;
    WriteBytes(font, EncodeFontFile(*document));
  }

  TempDir dir;
  const std::string font = dir.file("font.kft");
  std::unique_ptr<FontDocument> document;
};

TEST_F(TextCommandsTest, MeasureListsTheLinesWiderThanTheBox) {
  // UTF-8 with a byte-order mark and CRLF line ends; 日本 has no code and
  // counts as two '?' (4 pixels each in font 2).
  const std::string script =
      "\xEF\xBB\xBF"
      "AB\r\nAAAA\r\n\xC3\xA9\xE2\x82\xAC B\r\n\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\nBBBB";
  const std::string text = dir.file("script.txt");
  WriteBytes(text, std::vector<std::uint8_t>(script.begin(), script.end()));
  // Font 2, spacing 1: 13, 23, 27, 0, 9 and 31 pixels. Font 1 (3 pixels a
  // char, é 7), spacing 0: 6, 12, 16, 0, 6, 12.
  struct Case {
    std::vector<std::string> options;
    std::string out, err;  // err: after "kestrin: <text file>: "
  };
  const Case cases[] = {
      {{"--font", "2", "--spacing", "1", "--box-width", "20"},
       "2: 23 px: AAAA\n3: 27 px: \xC3\xA9\xE2\x82\xAC B\n6: 31 px: BBBB\n",
       "3 lines wider than 20 px"},
      {{"--font=2", "--spacing=1", "--box-width=8"},
       "1: 13 px: AB\n2: 23 px: AAAA\n3: 27 px: \xC3\xA9\xE2\x82\xAC B\n"
       "5: 9 px: \xE6\x97\xA5\xE6\x9C\xAC\n6: 31 px: BBBB\n",
       "5 lines wider than 8 px"},
      {{"--font", "2", "--box-width", "22"},
       "3: 24 px: \xC3\xA9\xE2\x82\xAC B\n6: 28 px: BBBB\n",
       "2 lines wider than 22 px"},
      {{"--font", "2", "--box-width", "27"}, "6: 28 px: BBBB\n", "1 line wider than 27 px"},
      {{"--box-width", "11"},
       "2: 12 px: AAAA\n3: 16 px: \xC3\xA9\xE2\x82\xAC B\n6: 12 px: BBBB\n",
       "3 lines wider than 11 px"},
      {{"--font", "2", "--spacing", "1", "--box-width", "31"}, "", ""},
      {{"--box-width", "16"}, "", ""},
      {{}, "", ""},  // 240 pixels
  };
  // Line 5's characters have no code, whatever the box.
  const std::string noCode = "5: no code for \xE6\x97\xA5 (U+65E5), \xE6\x9C\xAC (U+672C)\n";
  const auto before = Snapshot(dir);
  for (const Case& c : cases) {
    std::vector<std::string> args{"measure", font, text};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const Outcome r = RunKestrin(args, dir);
    std::string out = c.out;
    const std::size_t at = out.starts_with("6: ") ? 0 : out.find("\n6: ");
    out.insert(at == 0 ? 0 : at == std::string::npos ? out.size() : at + 1, noCode);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, "kestrin: " + text + ": " + c.err + (c.err.empty() ? "" : ", ") +
                         "1 line with characters that have no code\n");
  }
  EXPECT_TRUE(Snapshot(dir) == before);
  // A script that fits and has every code passes quietly.
  WriteBytes(text, {'A', 'B', '\n'});
  const Outcome fits = RunKestrin({"measure", font, text}, dir);
  EXPECT_EQ(fits.exitCode, 0);
  EXPECT_EQ(fits.out + fits.err, "");
}

TEST_F(TextCommandsTest, MeasureSaysWhenTheScriptIsNotUtf8AndGoesOn) {
  const std::string text = dir.file("script.txt");
  // Windows-1252 bytes: é alone is no UTF-8; it is measured as the stand-in.
  WriteBytes(text, {kEAcute, '\n', 'A', 'A', 'A', 'A', '\n'});
  Outcome r = RunKestrin({"measure", font, text, "--box-width", "11"}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "1: no code for \xEF\xBF\xBD (U+FFFD)\n2: 12 px: AAAA\n");
  EXPECT_EQ(r.err, "kestrin: " + text +
                       ": the file is not all UTF-8; what is not is read as U+FFFD and measured "
                       "as the stand-in char\nkestrin: " +
                       text +
                       ": 1 line wider than 11 px, 1 line with characters that have no code\n");
  // A U+FFFD written in UTF-8 is UTF-8.
  WriteBytes(text, {'c', 'a', 'f', 0xEF, 0xBF, 0xBD, '\n'});
  r = RunKestrin({"measure", font, text}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "1: no code for \xEF\xBF\xBD (U+FFFD)\n");
  EXPECT_EQ(r.err, "kestrin: " + text + ": 1 line with characters that have no code\n");
}

TEST_F(TextCommandsTest, MeasureReadsTheScriptThroughTableAndCodes) {
  // Font 2: 'A' 5, 'B' 7, ' ' 2, the rest 4.
  const std::string table = "41=A\n42=B\n20= \nA0=AB\n81=\xC5\x82\n*FE=<br>\n/FF=<end>\n";
  const std::string codes = "# names\n[PLAYER] 30\n{wait} 0\n\\p box\n";
  const std::string script =
      "[PLAYER] AB<br>\n"             // 30 + 2 + 4 ("AB" is one char)
      "A\xC5\x82\xC5\xBC{wait}\\p\n"  // ż has no code
      "\n"
      "A\\nB<br>A<end>\n";  // three lines in one box
  WriteBytes(dir.file("game.tbl"), std::vector<std::uint8_t>(table.begin(), table.end()));
  WriteBytes(dir.file("codes.txt"), std::vector<std::uint8_t>(codes.begin(), codes.end()));
  const std::string text = dir.file("script.txt");
  WriteBytes(text, std::vector<std::uint8_t>(script.begin(), script.end()));
  const Outcome r =
      RunKestrin({"measure", font, text, "--font", "2", "--table", dir.file("game.tbl"), "--codes",
                  dir.file("codes.txt"), "--box-width", "35", "--lines-per-box", "2"},
                 dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out,
            "1: 36 px: [PLAYER] AB\n"
            "2: no code for \xC5\xBC (U+017C)\n"
            "4: box of 3 lines, 2 fit\n");
  EXPECT_EQ(r.err, "kestrin: " + text +
                       ": 1 line wider than 35 px, 1 line with characters that have no code, 1 box "
                       "too long\n");

  // A table file that does not read names itself and the line.
  WriteBytes(dir.file("bad.tbl"), {'4', '1', '=', 'A', '\n', '4', '=', 'B', '\n'});
  const Outcome bad = RunKestrin({"measure", font, text, "--table", dir.file("bad.tbl")}, dir);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "kestrin: " + dir.file("bad.tbl") +
                         ": line 2: \"4\" has an odd number of hex digits\n");
  const Outcome missing = RunKestrin({"measure", font, text, "--codes", dir.file("no.txt")}, dir);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "kestrin: " + dir.file("no.txt") + ": codes file not found\n");
  const Outcome usage = RunKestrin({"measure", font, text, "--lines-per-box", "x"}, dir);
  EXPECT_EQ(usage.exitCode, 2);
}

TEST_F(TextCommandsTest, MeasureNamesTheTableLinesItSkipsAndRefusesATableNotInUtf8) {
  // Font 2: 'A' 5, 'B' 7. The end code's "\n" marks are no text: "AB<end>"
  // is 12 pixels and every character has a code.
  const std::string table = "41=A\n$F0=<color>,%2X\n20=\n42=B\n/FF=<end>\\n\\n\n";
  const std::string tablePath = dir.file("game.tbl");
  WriteBytes(tablePath, std::vector<std::uint8_t>(table.begin(), table.end()));
  const std::string text = dir.file("script.txt");
  WriteBytes(text, {'A', 'B', '<', 'e', 'n', 'd', '>', '\n'});
  const Outcome r = RunKestrin(
      {"measure", font, text, "--font", "2", "--table", tablePath, "--box-width", "12"}, dir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "kestrin: " + tablePath + ": line 2 skipped: $F0=<color>,%2X\nkestrin: " +
                       tablePath + ": line 3 skipped: 20= has no text\n");

  // Shift-JIS: refused before anything is measured.
  WriteBytes(tablePath, {'4', '1', '=', 'A', '\n', '8', '2', 'A', '0', '=', 0x82, 0xA0, '\n'});
  const Outcome sjis = RunKestrin({"measure", font, text, "--table", tablePath}, dir);
  EXPECT_EQ(sjis.exitCode, 1);
  EXPECT_EQ(sjis.out, "");
  EXPECT_EQ(sjis.err,
            "kestrin: " + tablePath + ": line 2 is not UTF-8 (save the table as UTF-8)\n");
}

TEST_F(TextCommandsTest, WrapBreaksLongLinesAndWritesTheOutputOnly) {
  // Font 1: every char 3 wide; "AAA AAA" is 21 px.
  const std::string script =
      "\xEF\xBB\xBF"
      "AAA AAA AAA\r\nAA\r\nAAAAAAAAAA A\r\n";
  const std::string text = dir.file("script.txt");
  WriteBytes(text, std::vector<std::uint8_t>(script.begin(), script.end()));
  const std::string out = dir.file("out.txt");

  const Outcome fits = RunKestrin({"wrap", font, text, out, "--box-width", "21"}, dir);
  EXPECT_EQ(fits.exitCode, 1);  // the word of ten As is 30 px on its own
  EXPECT_EQ(fits.out, "4: 30 px: AAAAAAAAAA\n");
  EXPECT_EQ(fits.err, "kestrin: " + out + ": 1 line wider than 21 px with nowhere to break\n");
  const std::string wrapped =
      "\xEF\xBB\xBF"
      "AAA AAA\r\nAAA\r\nAA\r\nAAAAAAAAAA\r\nA\r\n";
  EXPECT_EQ(ReadBytes(out), std::vector<std::uint8_t>(wrapped.begin(), wrapped.end()));
  EXPECT_EQ(ReadBytes(text), std::vector<std::uint8_t>(script.begin(), script.end()));

  const Outcome token =
      RunKestrin({"wrap", font, text, out, "--box-width", "30", "--newline", "\\n"}, dir);
  EXPECT_EQ(token.exitCode, 0) << token.err;
  const std::string withToken =
      "\xEF\xBB\xBF"
      "AAA AAA\\nAAA\r\nAA\r\nAAAAAAAAAA\\nA\r\n";
  EXPECT_EQ(ReadBytes(out), std::vector<std::uint8_t>(withToken.begin(), withToken.end()));

  // A token that is no newline is a usage error, and nothing is written.
  std::filesystem::remove(out);
  const Outcome notNewline = RunKestrin({"wrap", font, text, out, "--newline", "<br>"}, dir);
  EXPECT_EQ(notNewline.exitCode, 2);
  EXPECT_EQ(notNewline.err,
            "kestrin: --newline '<br>' is not a newline token or a line-break entry of the table\n"
            "Try 'kestrin --help' for more information.\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  // Nor is the script ever written over.
  const Outcome same = RunKestrin({"wrap", font, text, text}, dir);
  EXPECT_EQ(same.exitCode, 1);
  EXPECT_EQ(ReadBytes(text), std::vector<std::uint8_t>(script.begin(), script.end()));
}

TEST_F(TextCommandsTest, WrapFollowsTheRulesOfTheTextLanguage) {
  // Font 1: every char 3 wide, "« Oui » et" 30 px.
  const std::string script = "Il dit « Oui » et part.\n";
  const std::string text = dir.file("fr.txt");
  WriteBytes(text, std::vector<std::uint8_t>(script.begin(), script.end()));
  const std::string out = dir.file("out.txt");
  const auto wrapped = [&](const std::string& lines) {
    return std::vector<std::uint8_t>(lines.begin(), lines.end());
  };
  const Outcome french =
      RunKestrin({"wrap", font, text, out, "--box-width", "30", "--text-lang", "fr"}, dir);
  EXPECT_EQ(french.exitCode, 0) << french.err;
  EXPECT_EQ(ReadBytes(out), wrapped("Il dit\n« Oui » et\npart.\n"));
  // Without French's rules « and » are quotation marks a line may end or start with.
  const Outcome none = RunKestrin({"wrap", font, text, out, "--box-width", "30"}, dir);
  EXPECT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(ReadBytes(out), wrapped("Il dit «\nOui » et\npart.\n"));

  // A language libunibreak has no rules of its own for is a usage error.
  std::filesystem::remove(out);
  const Outcome unknown = RunKestrin({"wrap", font, text, out, "--text-lang", "pl"}, dir);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err,
            "kestrin: --text-lang must be one of de, en, es, fr, ja, ko, ru, zh, not 'pl'\n"
            "Try 'kestrin --help' for more information.\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(TextCommandsTest, MeasureFailsWhenItsListCannotBeWritten) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device";
#endif
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string text = dir.file("script.txt");
  WriteBytes(text, {'A', 'A', 'A', 'A', '\n', 'A', '\n'});
  const Outcome lost = RunKestrin({"measure", font, text, "--box-width", "10"}, dir, "/dev/full");
  EXPECT_EQ(lost.exitCode, 1);
  EXPECT_EQ(lost.err, "kestrin: cannot write to standard output\n");
  // With nothing to list there is nothing to lose.
  const Outcome none = RunKestrin({"measure", font, text}, dir, "/dev/full");
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.err, "");
}

TEST_F(TextCommandsTest, RenderDrawsTheTextAsAnIndexedPictureInThePalette) {
  struct Case {
    std::vector<std::string> args;  // after the font file
    int font, spacing;
    std::vector<std::vector<std::uint8_t>> lines;
  };
  const std::string png = dir.file("text.png"), bmp = dir.file("text.BMP");
  const Case cases[] = {
      {{"AB\\nC A", png, "--font", "3", "--spacing", "2"}, 2, 2, {{'A', 'B'}, {'C', ' ', 'A'}}},
      {{"B\xC3\xA9\nA", png}, 0, 0, {{'B', kEAcute}, {'A'}}},
      {{"\\nA\\n", png, "--font", "2"}, 1, 0, {{}, {'A'}}},
      // After "--", a text that starts with "--" is no option.
      {{"--font", "2", "--", "--A", png}, 1, 0, {{'-', '-', 'A'}}},
      // The name chooses the format: an 8-bit BMP with the palette.
      {{"AB\\nC A", bmp, "--font", "3", "--spacing", "2"}, 2, 2, {{'A', 'B'}, {'C', ' ', 'A'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const std::string picture = std::ranges::count(c.args, bmp) ? bmp : png;
    std::filesystem::remove(picture);
    std::vector<std::string> args{"render", font};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");

    const auto bytes = ReadBytes(picture);
    ASSERT_GT(bytes.size(), 30u);
    if (picture == png) {
      EXPECT_EQ(bytes[25], 3) << "PNG colour type: indexed";
    } else {
      EXPECT_EQ(bytes[0], 'B');
      EXPECT_EQ(bytes[1], 'M');
      EXPECT_EQ(bytes[28], 8) << "bits per pixel";
    }
    EXPECT_TRUE(PictureIs(picture, DrawLines(document->FontData[c.font], c.lines, c.spacing),
                          document->Palette));
  }
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*document));
}

TEST_F(TextCommandsTest, RenderDrawsTheStandInForLettersWithNoCodeAndSaysSo) {
  const std::string picture = dir.file("text.png");
  const Outcome r =
      RunKestrin({"render", font, "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", picture}, dir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "kestrin: " + picture +
                       ": no code for \xC5\xBC (U+017C), \xC5\x82 (U+0142), \xC4\x87 (U+0107); "
                       "drawn as the stand-in char\n");
  EXPECT_TRUE(PictureIs(picture,
                        DrawLines(document->FontData[0], {{'Z', 'a', '?', 0xF3, '?', '?'}}, 0),
                        document->Palette));
}

TEST_F(TextCommandsTest, RenderRefusesATextTooWideForAPictureBeforeDrawingIt) {
  // 70 chars at least 255 pixels apart: wider than a picture can be.
  const Outcome r = RunKestrin(
      {"render", font, std::string(70, 'A'), dir.file("out.png"), "--spacing", "255"}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.starts_with("kestrin: " + dir.file("out.png") + ": the text is ")) << r.err;
  EXPECT_TRUE(r.err.ends_with(" x 12 pixels; a picture can be at most 16384 pixels on a side\n"))
      << r.err;
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
}

TEST_F(TextCommandsTest, RenderRefusesATextThatDrawsNothing) {
  for (const std::string text : {"", "\\n", "CCC"}) {
    SCOPED_TRACE(text);
    const Outcome r = RunKestrin({"render", font, text, dir.file("out.png"), "--font", "3"}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("out.png"), std::string::npos) << r.err;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
  }
}

}  // namespace
}  // namespace kestrin
