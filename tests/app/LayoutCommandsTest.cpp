// layouts and find-widths through the real program: the built-in layout's
// facts, a width table planted in a ROM image found first, through a layout
// given or the one that fits, none found, and the refusals of what cannot be
// read.
#include <gtest/gtest.h>

#include <random>

#include "RunKestrin.h"
#include "layout/BuiltInLayouts.h"
#include "layout/FindWidths.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"

namespace kestrin {
namespace {

using test::Outcome;
using test::RunKestrin;
using test::TempDir;
using test::WriteBytes;

// The generator's sequence is fixed by the standard, so a seed gives the same bytes on every
// platform and a failing test fails again the same way.
std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Chars whose ink reaches a random column, on a few random rows; char 0 and
// every 9th left empty, as spaces are.
LayoutFont InkedChars(const FontLayout& layout, unsigned seed) {
  // The ink column drawn here is only a target. A later pixel of value 0 can land on the one that
  // reaches it and leave the char narrower, or empty when ink is 1, so the tests take their
  // expected widths from InkWidths and not from this function.
  LayoutFont chars = MakeLayoutFont(layout);
  std::mt19937 rng(seed);
  const int top = (1 << layout.bpp) - 1;
  for (int c = 0; c < chars.count; ++c) {
    if (c % 9 == 0) continue;
    // From 1 to cellWidth, so a char that isn't skipped starts with at least one column of ink.
    const int ink = 1 + static_cast<int>(rng() % static_cast<unsigned>(chars.cellWidth));
    std::uint8_t* glyph = chars.Glyph(c);
    // The pixel in column ink - 1 gets a value from 1 to top, which is 15 at 4 bpp: never 0, as 0
    // would not count as ink.
    glyph[(rng() % static_cast<unsigned>(chars.cellHeight)) * chars.cellWidth + ink - 1] =
        static_cast<std::uint8_t>(1 + rng() % static_cast<unsigned>(top));
    // These four stay within columns 0 to ink - 1, so they can't widen the char. Their values may
    // be 0.
    for (int i = 0; i < 4; ++i)
      glyph[(rng() % static_cast<unsigned>(chars.cellHeight)) * chars.cellWidth +
            rng() % static_cast<unsigned>(ink)] = static_cast<std::uint8_t>(rng() % (top + 1));
  }
  return chars;
}

constexpr char kDescription[] = R"(name = "Planted"
[match]
min_size = 0x4000
[[font]]
name = "Main"
count = 200
cell = [8, 8]
bpp = 4
glyphs = { at = 0x400, stride = 32, codec = "gba-4bpp" }
widths = { form = "none" }
)";

class LayoutCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Declared after dir because members are initialised in order of declaration and both paths are
  // made from it.
  const std::string rom = dir.file("game.gba"), layout = dir.file("game.toml");
};

TEST_F(LayoutCommandsTest, LayoutsListsTheBuiltInLayoutsFacts) {
  const Outcome r = RunKestrin({"layouts"}, dir);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const GameLayout& builtIn = BuiltInLayouts().at(0);
  const FontLayout& font = builtIn.fonts.at(0);
  EXPECT_EQ(r.out, "\"" + builtIn.name +
                       "\"\n"
                       "  match: at least 5372320 bytes (0x51F9A0), any game\n"
                       "  fonts 1 to 3: \"Font\", 256 chars from code 0, cell 8 x 12, 2 bpp, "
                       "3 instances 0x1884 bytes apart\n"
                       "    glyphs at 0x51B098, 24 bytes apart, by bit offsets\n"
                       "    widths: a table of 4 bits at 0x51B018, low nibble first\n");
  // The listing follows the layout, not a text of its own.
  EXPECT_EQ(font.count, 256);
  // One font with three instances is listed as fonts 1 to 3, and --font counts the same way.
  EXPECT_EQ(font.instances, 3);
  // The third instance's glyphs start at 0x51B098 + 2 * 0x1884 = 0x51E1A0 and take 256 * 24 =
  // 0x1800 bytes, so they end exactly at 0x51F9A0, the least size.
  EXPECT_EQ(builtIn.minSize, 5372320u);
}

TEST_F(LayoutCommandsTest, FindWidthsListsAPlantedTableFirst) {
  const FontLayout font = ReadLayoutDescription(kDescription, "planted").fonts.at(0);
  std::vector<std::uint8_t> image = Noise(0x4000, 3);
  const LayoutFont chars = InkedChars(font, 4);
  WriteLayoutFont(image, font, 0, chars);
  const std::vector<int> ink = InkWidths(chars);
  // The largest entry is 8 + 2 = 10. The added 2 makes the search work out a constant offset as
  // well as the place, and an empty char gets a plain 2.
  for (int c = 0; c < font.count; ++c) image[0x3010 + c] = static_cast<std::uint8_t>(ink[c] + 2);
  WriteBytes(rom, image);
  // The - 1 drops the terminating zero of the array, which is no part of the description.
  WriteBytes(layout, {kDescription, kDescription + sizeof kDescription - 1});

  const Outcome r = RunKestrin({"find-widths", rom, "--layout", layout}, dir);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Empty chars are left out on both sides of the "of", so the expected count is that of the chars
  // with ink.
  int drawn = 0;
  for (const int w : ink) drawn += w > 0;
  // Only the first line is checked, as the noise may hold weaker matches that are listed after it.
  const std::string first = r.out.substr(0, r.out.find('\n'));
  EXPECT_EQ(first, "0x3010: 8 bits, ink width + 2: 100% (" + std::to_string(drawn) + " of " +
                       std::to_string(drawn) + ")");

  // Without the table: nothing found is a failure that says so.
  for (int c = 0; c < font.count; ++c) image[0x3010 + c] = static_cast<std::uint8_t>(0xF0 ^ c);
  // The bytes now in the table's place are all 0x30 or more (c = 192 gives 0xF0 ^ 0xC0 = 0x30),
  // while ink plus 3 is at most 11, so as 8-bit widths none of them fits.
  WriteBytes(rom, image);
  const Outcome none = RunKestrin({"find-widths", rom, "--layout", layout}, dir);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "kestrin: " + rom +
                          ": no width table found for font 1 (\"Main\"): no place holds the ink "
                          "widths plus 0 to 3 of 90% of its " +
                          std::to_string(drawn) + " drawn chars\n");
}

TEST_F(LayoutCommandsTest, FindWidthsReadsAnInstanceOfABuiltInLayoutByName) {
  const GameLayout& builtIn = BuiltInLayouts().at(0);
  const FontLayout& font = builtIn.fonts.at(0);
  std::vector<std::uint8_t> image = Noise(builtIn.minSize, 5);
  // The second instance's widths are its ink widths, nibbles low first.
  LayoutFont chars = InkedChars(font, 6);
  const std::vector<int> ink = InkWidths(chars);
  // An ink width is at most 8 here, so it fits the 4 bits of a table entry.
  for (int c = 0; c < font.count; ++c) chars.widths[c] = static_cast<std::uint8_t>(ink[c]);
  // Instances count from 0 in this call and from 1 on the command line: instance 1 is --font 2.
  WriteLayoutFont(image, font, 1, chars);
  WriteBytes(rom, image);

  std::string name = builtIn.name;
  // The name in capitals shows that a built-in layout is found whatever the case of its letters.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const Outcome r = RunKestrin({"find-widths", rom, "--layout", name, "--font", "2"}, dir);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find(':')), "0x51C89C");  // 0x51B018 + 0x1884
  EXPECT_NE(r.out.find("4 bits, low nibble first, ink width: 100%"), std::string::npos) << r.out;
  // Without --layout, the built-in layout that fits the image reads it.
  const Outcome matched = RunKestrin({"find-widths", rom, "--font", "2"}, dir);
  EXPECT_EQ(matched.exitCode, 0) << matched.err;
  EXPECT_EQ(matched.out, r.out);
}

TEST_F(LayoutCommandsTest, FindWidthsRefusesWhatItCannotRead) {
  WriteBytes(rom, Noise(0x4000, 7));
  const std::string bad = dir.file("bad.toml"), small = dir.file("small.gba");
  std::string text = kDescription;
  text.replace(text.find("cell = [8, 8]"), 13, "cell = [8, 40]");
  WriteBytes(bad, {text.begin(), text.end()});
  WriteBytes(layout, {kDescription, kDescription + sizeof kDescription - 1});
  // 0x600 is 1536 bytes: the glyphs begin inside the image at 0x400 but would end at 0x400 + 200 *
  // 32 = 7424.
  WriteBytes(small, Noise(0x600, 8));
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;  // the start of the first line
  } cases[] = {
      {{"find-widths", rom, "--layout", bad}, 1, "kestrin: " + bad + ": line 7: cell"},
      {{"find-widths", dir.file("none.gba"), "--layout", layout},
       1,
       "kestrin: " + dir.file("none.gba") + ": ROM image not found"},
      {{"find-widths", rom, "--layout", dir.file("none.toml")},
       1,
       "kestrin: " + dir.file("none.toml") + ": layout description not found, and no built-in"},
      {{"find-widths", small, "--layout", layout},
       1,
       "kestrin: " + small +
           ": font \"Main\": glyphs.at: the glyphs end at byte 7424, past the "
           "ROM's 1536 bytes"},
      {{"find-widths", rom, "--layout", layout, "--font", "2"},
       1,
       "kestrin: --font 2: the layout \"Planted\" has 1 font"},
      // No layout given, and none built in fits.
      {{"find-widths", rom},
       1,
       "kestrin: " + rom + ": no layout fits the ROM image (16384 bytes, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Outcome r = RunKestrin(c.args, dir);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Just the start is compared, so a case can leave out the end of a message; the whole of it is
    // printed on failure.
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace kestrin
