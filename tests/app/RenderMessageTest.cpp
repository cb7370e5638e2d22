// render --script through the real program: the message that holds a line of
// a script, drawn as framed text boxes, against the test's own drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PictureCheck.h"
#include "RunKestrin.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

using test::Drawing;
using test::Outcome;
using test::PictureIs;
using test::ReadBytes;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

using CodeLine = std::vector<std::uint8_t>;
using Box = std::vector<CodeLine>;

constexpr std::uint8_t kEAcute = 0x90;  // é in alt.tbl, not its Windows-1252 code
constexpr int kBoxWidth = 40, kSpacing = 1;

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The test's own drawing of framed boxes: a box's frame one pixel outside its
// text area (boxWidth wide, 12 rows a line), in 1, or in 2 for a box of more
// than linesPerBox lines; 4 rows between boxes. Each line is then written
// whole from the text area's left edge: a char's columns 0..7 within its
// width and background past them, the spacing after all but the last char
// background too, so a line wider than the box covers the frame it crosses.
Drawing DrawBoxes(const Font& font, const std::vector<Box>& boxes, int boxWidth, int spacing,
                  int linesPerBox) {
  Drawing d;
  int widest = boxWidth;
  for (const Box& box : boxes) {
    for (const CodeLine& line : box) {
      int w = 0;
      for (std::size_t i = 0; i < line.size(); ++i) w += font[line[i]].Width + (i ? spacing : 0);
      widest = std::max(widest, w);
    }
    d.height += (d.height ? 4 : 0) + 12 * static_cast<int>(box.size()) + 2;
  }
  d.width = widest + 2;
  d.pixels.assign(static_cast<std::size_t>(d.width * d.height), 0);
  auto set = [&d](int x, int y, std::uint8_t v) { d.At(x, y) = v; };
  int top = 0;
  for (const Box& box : boxes) {
    const int bottom = top + 12 * static_cast<int>(box.size()) + 1;
    const std::uint8_t frame = linesPerBox && static_cast<int>(box.size()) > linesPerBox ? 2 : 1;
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x <= boxWidth + 1; ++x)
        if (y == top || y == bottom || x == 0 || x == boxWidth + 1) set(x, y, frame);
    for (std::size_t n = 0; n < box.size(); ++n) {
      int pen = 1;
      for (std::size_t i = 0; i < box[n].size(); ++i) {
        const CharRecord& r = font[box[n][i]];
        const int columns = r.Width + (i + 1 < box[n].size() ? spacing : 0);
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < columns; ++x)
            set(pen + x, top + 1 + 12 * static_cast<int>(n) + y,
                x < std::min<int>(r.Width, 8) ? r.Pixels[8 * y + x] : 0);
        pen += r.Width + spacing;
      }
    }
    top = bottom + 1 + 4;
  }
  return d;
}

class RenderMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document = test::RandomDocument(5);
    Font& font = document->FontData[1];
    for (CharRecord& r : font) r.Width = 5;
    font['W'].Width = 11;  // columns 8..10 are background
    font[' '].Width = 3;
    font[kEAcute].Width = 7;
    font['b'] = CharRecord{};  // not drawn: width 0, every pixel 0
    WriteBytes(fontFile, EncodeFontFile(*document));
    WriteText(dir.file("game.tbl"),
              "20= \n41=A\n42=B\n57=W\n61=a\n62=b\n3F=?\n*FE=<br>\n/FF=<end>\n");
    WriteText(dir.file("alt.tbl"),
              "20= \n41=A\n42=B\n57=W\n62=b\n3F=?\n90=\xC3\xA9\n*FE=<br>\n/FF=<end>\n");
    WriteText(dir.file("codes.txt"), "\\p box\n");
    // Three messages; the second has two boxes, a line too wide for a box
    // of 40 pixels and a box of three lines. Its last line runs over a file
    // line end, which an inserter script does not count as a break.
    WriteText(script,
              "#VAR(Main, TABLE)\n"            // 1
              "#ADDTBL(\"game.tbl\", Main)\n"  // 2
              "#VAR(Alt, TABLE)\n"             // 3
              "#ADDTBL(\"alt.tbl\", Alt)\n"    // 4
              "#ACTIVETBL(Main)\n"             // 5
              "// The first message.\n"        // 6
              "AB<end>\n"                      // 7
              "#ACTIVETBL(Alt)\n"              // 8
              "// The second: two boxes.\n"    // 9
              "\xC3\xA9"
              "A AB<br>\n"       // 10
              "WWWWWW\\p\n"      // 11
              "A\xC5\xBC<br>\n"  // 12: ż has no code
              "Bb<br>\n"         // 13: b has no glyph
              "AB\n"             // 14
              "<end>\n"          // 15
              "\n"               // 16
              "BA<end>\n");      // 17
  }

  Outcome Render(const std::vector<std::string>& options) {
    std::vector<std::string> args{
        "render", fontFile, picture, "--script", script, "--codes", dir.file("codes.txt"),
        "--font", "2"};
    args.insert(args.end(), options.begin(), options.end());
    return RunKestrin(args, dir);
  }

  TempDir dir;
  const std::string fontFile = dir.file("font.kft");
  const std::string script = dir.file("script.txt");
  const std::string picture = dir.file("message.png");
  std::unique_ptr<FontDocument> document;
};

TEST_F(RenderMessageTest, DrawsTheMessageThatHoldsTheLineInFramedBoxes) {
  const Box first = {{'A', 'B'}, {'W', 'W', 'W', 'W', 'W', 'W'}};
  const Box second = {{'A', '?'}, {'B', 'b'}, {'A', 'B'}};
  const std::vector<Box> message = {{{kEAcute, 'A', ' ', 'A', 'B'}, first[1]}, second};
  const std::string notes = "kestrin: " + picture +
                            ": no code for \xC5\xBC (U+017C); drawn as the stand-in char\n"
                            "kestrin: " +
                            picture +
                            ": no glyph for b (code 62); the font draws nothing for them\n";
  struct Case {
    const char* line;
    int boxWidth, spacing, linesPerBox;  // 0: not given
    std::vector<Box> boxes;
    std::string err;
  };
  const Case cases[] = {
      // Any line of the second message draws it, its last "<end>" included;
      // the box of three lines is framed in 2.
      {"10", kBoxWidth, kSpacing, 2, message, notes},
      {"15", kBoxWidth, kSpacing, 2, message, notes},
      {"13", kBoxWidth, kSpacing, 0, message, notes},
      // The first and last messages, the first through the first table; what
      // the second holds is not named.
      {"7", kBoxWidth, kSpacing, 0, {{{'A', 'B'}}}, ""},
      {"17", 4, 0, 1, {{{'B', 'A'}}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove(picture);
    std::vector<std::string> options{"--line", c.line, "--box-width=" + std::to_string(c.boxWidth)};
    if (c.spacing) options.insert(options.end(), {"--spacing", std::to_string(c.spacing)});
    if (c.linesPerBox)
      options.insert(options.end(), {"--lines-per-box", std::to_string(c.linesPerBox)});
    const Outcome r = Render(options);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(PictureIs(
        picture, DrawBoxes(document->FontData[1], c.boxes, c.boxWidth, c.spacing, c.linesPerBox),
        document->Palette));
  }
  EXPECT_TRUE(ReadBytes(fontFile) == EncodeFontFile(*document));
}

TEST_F(RenderMessageTest, PlainScriptsAndScriptsWithoutEndCodes) {
  const std::string plain = "AB\nBA\nA\nB\n\nW\n";
  const std::string bmp = dir.file("box.bmp");
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> options;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      // Without box tokens or end codes, a box is every --lines-per-box
      // lines as measure counts them, or the line alone; a blank line starts
      // no box.
      {"lines per box", plain, {"--line", "4", "--lines-per-box", "2"}, {{{'A'}, {'B'}}}},
      {"the line alone", plain, {"--line", "4"}, {{{'B'}}}},
      {"after a blank line", plain, {"--line", "6", "--lines-per-box", "2"}, {{{'W'}}}},
      // Box tokens without end codes: the box that holds the line alone.
      {"box tokens",
       "AB\\pBA\nA\\pB\n",
       {"--line", "2", "--codes", dir.file("codes.txt")},
       {{{'B', 'A'}, {'A'}}}},
      // A line that ends one message and starts the next draws the first.
      {"two messages on a line",
       "AB<end>BA\\pB<end>\n",
       {"--line", "1", "--table", dir.file("game.tbl"), "--codes", dir.file("codes.txt")},
       {{{'A', 'B'}}}},
      {"the second message",
       "AB<end>BA\\pB\nA<end>\n",
       {"--line", "2", "--table", dir.file("game.tbl"), "--codes", dir.file("codes.txt")},
       {{{'B', 'A'}}, {{'B'}, {'A'}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(dir.file("plain.txt"), c.text);
    std::vector<std::string> args{
        "render", fontFile, bmp,           "--script", dir.file("plain.txt"),
        "--font", "2",      "--box-width", "12"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = RunKestrin(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(bmp)[28], 8) << "bits per pixel";
    EXPECT_TRUE(
        PictureIs(bmp, DrawBoxes(document->FontData[1], c.boxes, 12, 0, 0), document->Palette));
  }
}

TEST_F(RenderMessageTest, RefusesWhatItCannotDrawAndWritesNothing) {
  WriteText(dir.file("bad.tbl"), "411=x\n");
  WriteText(dir.file("names-bad.txt"), "#VAR(T, TABLE)\n#ADDTBL(\"bad.tbl\", T)\nAB\n");
  const std::string usage = "\nTry 'kestrin --help' for more information.\n";
  struct Case {
    std::vector<std::string> args;  // after "render", the font file
    int exitCode;
    std::string err;  // after "kestrin: "
  };
  const Case cases[] = {
      {{picture, "--script", script}, 2, "'render --script' needs '--line'" + usage},
      {{picture, "--line", "3"}, 2, "option '--line' is for 'render --script'" + usage},
      {{"A", picture, "--box-width", "30"},
       2,
       "option '--box-width' is for 'render --script'" + usage},
      {{"A", picture, "--script", script, "--line", "7"},
       2,
       "'render --script' takes 2 arguments, not 3" + usage},
      {{picture}, 2, "'render' takes 3 arguments, not 2" + usage},
      {{picture, "--script", script, "--line", "0"},
       2,
       "--line must be a number from 1 to 2147483647, not '0'" + usage},
      {{dir.file("m.gif"), "--script", script, "--line", "7"},
       2,
       dir.file("m.gif") + ": the output must end in .bmp or .png" + usage},
      {{picture, "--script", script, "--line", "18"},
       2,
       "--line 18 is past the end of " + script + ", which has 17 lines" + usage},
      // A command, a comment and a blank line are no text of the game.
      {{picture, "--script", script, "--line", "8"},
       1,
       script + ": line 8 has no text of the game on it (read as an Atlas script)\n"},
      {{picture, "--script", script, "--line", "9"},
       1,
       script + ": line 9 has no text of the game on it (read as an Atlas script)\n"},
      {{picture, "--script", script, "--line", "16", "--format", "atlas"},
       1,
       script + ": line 16 has no text of the game on it\n"},
      {{picture, "--script", dir.file("none.txt"), "--line", "1"},
       1,
       dir.file("none.txt") + ": script not found\n"},
      {{picture, "--script", dir.file("names-bad.txt"), "--line", "3"},
       1,
       dir.file("names-bad.txt") + ": line 2"},
      // The picture is never the script.
      {{dir.file("script.png"), "--script", dir.file("script.png"), "--line", "7"},
       1,
       dir.file("script.png") + ": is the input"},
  };
  WriteBytes(dir.file("script.png"), ReadBytes(script));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const auto before = Snapshot(dir);
    std::vector<std::string> args{"render", fontFile};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err.rfind("kestrin: " + c.err, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.exitCode == 2 ? 2 : 1) << r.err;
    EXPECT_EQ(Snapshot(dir), before);
  }
}

}  // namespace
}  // namespace kestrin
