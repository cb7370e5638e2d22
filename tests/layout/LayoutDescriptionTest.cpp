// Reading a description: every key of a good one, and each refusal with the
// file, line and key it names.
#include "layout/LayoutDescription.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrin {
namespace {

// Feeds description texts to ReadLayoutDescription and checks either the GameLayout that comes
// back or the exact words of the LayoutError. The good readings cover a full text and one with the
// optional parts left out. The refusals start from one short good text, kGood, in which With
// replaces or drops a single line. The line numbers in the expected messages therefore depend on
// the order and number of the lines in kGood, and a line added there moves them.
TEST(LayoutDescription, ReadsEveryKey) {
  // The two fonts are chosen to differ: the first names a codec and has a width table, the second
  // spells out its bit offsets and keeps each width in the glyph's own record. Between them they
  // also show the defaults, since each leaves out keys that the other gives.
  const char* text = R"(name = "A 16 x 16 font of 4 bits a pixel"
[match]
min_size = 0x800000
game_code = "AXYE"
[text]
box_width = 208
spacing = 1
lines_per_box = 2
[[font]]
name = "Main"
count = 512
first_code = 32
cell = [16, 16]
bpp = 4
glyphs = { at = 0x123400, stride = 128, codec = "gba-4bpp", tiles = "columns" }
widths = { form = "table", at = 0x122000, bits = 4, nibble_order = "high-first" }
[[font]]
name = "Small"
count = 96
cell = [8, 8]
bpp = 1
instances = 3
instance_step = 0x400
glyphs = { at = 0x200000, stride = 9, planes = [0], x = [0, 1, 2, 3, 4, 5, 6, 7], y = [0, 8, 16, 24, 32, 40, 48, 56] }
widths = { form = "record", offset = 8 }
)";
  const GameLayout layout = ReadLayoutDescription(text, "game.toml");
  EXPECT_EQ(layout.name, "A 16 x 16 font of 4 bits a pixel");
  // The file name is kept just as it was passed in; refusals begin with the same name.
  EXPECT_EQ(layout.fileName, "game.toml");
  // The source text is kept whole, down to its last newline.
  EXPECT_EQ(layout.description, text);
  EXPECT_EQ(layout.minSize, 0x800000u);
  EXPECT_EQ(layout.gameCode, "AXYE");
  // Stops the test here if there is no text box, since the next lines reach through it.
  ASSERT_TRUE(layout.text);
  EXPECT_EQ(layout.text->boxWidth, 208);
  EXPECT_EQ(layout.text->spacing, 1);
  EXPECT_EQ(layout.text->linesPerBox, 2);
  ASSERT_EQ(layout.fonts.size(), 2u);

  const FontLayout& main = layout.fonts[0];
  EXPECT_EQ(main.name, "Main");
  EXPECT_EQ(main.count, 512);
  EXPECT_EQ(main.firstCode, 32);
  EXPECT_EQ(main.cellWidth, 16);
  EXPECT_EQ(main.cellHeight, 16);
  EXPECT_EQ(main.bpp, 4);
  // The first font gives no instances key, and a font without one has a single instance.
  EXPECT_EQ(main.instances, 1);
  EXPECT_EQ(main.glyphs.at, 0x123400u);
  EXPECT_EQ(main.glyphs.stride, 128u);
  EXPECT_EQ(main.glyphs.codec, "gba-4bpp");
  EXPECT_EQ(main.glyphs.tiles, "columns");
  // Columns of tiles: the second column of tiles starts two tiles on.
  EXPECT_EQ(main.glyphs.bits.x[8], 4u + 2 * 256);
  // Row 8 begins the tile right below, 32 bytes or 256 bits on. The cell is two tiles high, so
  // column 8 lies two tiles on, 512 bits. The 4 added in x is there because gba-4bpp keeps the
  // left pixel in the low nibble, four bits from the top of the byte.
  EXPECT_EQ(main.glyphs.bits.y[8], 256u);
  EXPECT_EQ(main.widths.form, WidthForm::Table);
  EXPECT_EQ(main.widths.at, 0x122000u);
  EXPECT_EQ(main.widths.bits, 4);
  EXPECT_EQ(main.widths.order, NibbleOrder::HighFirst);

  const FontLayout& small = layout.fonts[1];
  // The second font gives no first_code, so its codes start at 0.
  EXPECT_EQ(small.firstCode, 0);
  EXPECT_EQ(small.instances, 3);
  EXPECT_EQ(small.instanceStep, 0x400u);
  // A font described by planes, x and y has no codec name, and its offsets are kept as given.
  EXPECT_TRUE(small.glyphs.codec.empty());
  EXPECT_EQ(small.glyphs.bits.planes, std::vector<std::uint32_t>{0});
  EXPECT_EQ(small.glyphs.bits.y[7], 56u);
  EXPECT_EQ(small.widths.form, WidthForm::Record);
  // The 8 x 8 pixels at 1 bit fill bytes 0 to 7 of the 9 byte record, so byte 8 is the first one
  // free for the width and also the last in the record.
  EXPECT_EQ(small.widths.offset, 8u);
}

TEST(LayoutDescription, TheTextBoxAndItsKeysMayBeLeftOut) {
  // Nearly everything here is at its lower limit: one glyph, a cell of one pixel and a stride of
  // one byte.
  const char* text = R"(name = "n"
[match]
min_size = 1
[[font]]
name = "f"
count = 1
cell = [1, 1]
bpp = 1
glyphs = { at = 0, stride = 1, codec = "linear-1bpp" }
widths = { form = "none" }
)";
  EXPECT_FALSE(ReadLayoutDescription(text, "a.toml").text);
  // A table header ends the [[font]] table before it, so [text] can be added at the end without
  // becoming part of the font.
  const GameLayout spaced =
      ReadLayoutDescription(std::string(text) + "[text]\nspacing = 2\n", "a.toml");
  ASSERT_TRUE(spaced.text);
  EXPECT_EQ(spaced.text->spacing, 2);
  // A key left out of a [text] table that is there stays unset, even though spacing was given.
  EXPECT_FALSE(spaced.text->boxWidth);
}

// A good description, to be spoiled one line at a time.
constexpr const char* kGood[] = {
    "name = \"Test\"",                                               // 1
    "[match]",                                                       // 2
    "min_size = 0x10000",                                            // 3
    "[[font]]",                                                      // 4
    "name = \"Main\"",                                               // 5
    "count = 256",                                                   // 6
    "cell = [8, 8]",                                                 // 7
    "bpp = 1",                                                       // 8
    "glyphs = { at = 0x100, stride = 8, codec = \"linear-1bpp\" }",  // 9
    "widths = { form = \"table\", at = 0x80, bits = 8 }",            // 10
};

// The good description with line n (from 1) replaced; "" drops it.
std::string With(int n, const std::string& line) {
  std::ostringstream text;
  for (int i = 1; i <= 10; ++i) {
    // Line numbers count from 1 and the array from 0. An n of 0 meets no line, so With(0, "")
    // gives the good text unchanged.
    const std::string own = i == n ? line : kGood[i - 1];
    // A dropped line leaves no blank line behind, so the lines after it move up by one. A
    // replacement with a newline inside moves them down instead.
    if (!own.empty() || i != n) text << own << "\n";
  }
  return text.str();
}

TEST(LayoutDescription, TheGoodDescriptionReads) {
  // The refusals below mean something only if the unspoiled text reads: then each error comes from
  // the one line that was changed.
  EXPECT_NO_THROW(ReadLayoutDescription(With(0, ""), "t.toml"));
}

// A wrong key is reported at its own line, but a missing one has none, so the message gives the
// line of the table that lacks it: 4 for the [[font]], 2 for [match], 1 for the top of the file.
// Keys missing inside an inline table are reported at that table's line.
TEST(LayoutDescription, RefusesNamingTheFileTheLineAndTheKey) {
  // Offsets for eight rows of one byte each. Pixel bits are sums of plane, x and y, so the highest
  // is 7 + 56 = 63, the last bit of 8 bytes. With x[7] = 200 the sum is 256, past the 192 bits of
  // a 24 byte stride. With x[7] = 6, pixels 6 and 7 of row 0 meet on bit 6.
  const std::string bits8 = "y = [0, 8, 16, 24, 32, 40, 48, 56]";
  // Some limits come from two keys together. 256 glyphs from code 65300 end at 65300 + 255 =
  // 65555, past 65535. A width at byte 3 of the record falls on pixel row 3, and one at byte 8 is
  // past a stride of 8. A key that belongs to another widths form gets its own message, not the
  // one for unknown keys.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {With(9, "glyphs = { at = 0x100, stride = 8, codec = \"linear-1bpp\", strid = 8 }"),
       "t.toml: line 9: glyphs.strid: unknown key"},
      {With(1, "name = \"Test\"\ncolour = 3"), "t.toml: line 2: colour: unknown key"},
      {With(6, ""), "t.toml: line 4: count: missing"},
      {With(1, ""), "t.toml: line 1: name: missing"},
      {With(3, "game_code = \"AXYE\""), "t.toml: line 2: match.min_size: missing"},
      {With(3, "min_size = 0x10000\ngame_code = \"axye\""),
       "t.toml: line 4: match.game_code: \"axye\" is not 4 capital letters or digits, as the "
       "header at 0xAC holds"},
      {With(6, "count = \"256\""), "t.toml: line 6: count: must be a whole number"},
      {With(6, "count = 0"), "t.toml: line 6: count: 0 is out of range (1 to 65536)"},
      {With(6, "count = 256\nfirst_code = 65300"),
       "t.toml: line 7: first_code: codes 65300 to 65555 pass 65535"},
      {With(7, "cell = [8, 40]"), "t.toml: line 7: cell: 40 is out of range (1 to 32)"},
      {With(7, "cell = 8"), "t.toml: line 7: cell: must be [width, height]"},
      {With(8, "bpp = 3"), "t.toml: line 8: bpp: must be 1, 2 or 4"},
      {With(8, "bpp = 1\ninstances = 3"),
       "t.toml: line 4: instance_step: missing: 3 instances need their step"},
      {With(8, "bpp = 1\ninstance_step = 0x100"),
       "t.toml: line 9: instance_step: only with instances above 1"},
      {With(9, ""), "t.toml: line 4: glyphs: missing"},
      {With(9, "glyphs = { at = 0x100, stride = 4, codec = \"linear-1bpp\" }"),
       "t.toml: line 9: glyphs.stride: 4 bytes hold no bit 63 (linear-1bpp, 8 bytes a glyph)"},
      {With(9,
            "glyphs = { at = 0x100, stride = 24, planes = [0], x = [0, 1, 2, 3, 4, 5, 6, 200], " +
                bits8 + " }"),
       "t.toml: line 9: glyphs.stride: 24 bytes hold no bit 256 (x[7])"},
      {With(9, "glyphs = { at = 0x100, stride = 8, planes = [0], x = [0, 1, 2, 3, 4, 5, 6], " +
                   bits8 + " }"),
       "t.toml: line 9: glyphs.x: needs 8 offsets, one a column"},
      {With(9,
            "glyphs = { at = 0x100, stride = 8, planes = [0, 1], x = [0, 1, 2, 3, 4, 5, 6, 7], " +
                bits8 + " }"),
       "t.toml: line 9: glyphs.planes: needs 1 offsets, one a bit of the pixels"},
      {With(9, "glyphs = { at = 0x100, stride = 8, planes = [0], x = [0, 1, 2, 3, 4, 5, 6, -1], " +
                   bits8 + " }"),
       "t.toml: line 9: glyphs.x[7]: -1 is out of range (0 to 524287)"},
      {With(9, "glyphs = { at = 0x100, stride = 8, planes = [0], x = [0, 1, 2, 3, 4, 5, 6, 6], " +
                   bits8 + " }"),
       "t.toml: line 9: glyphs: plane 0 of pixel (6, 0) and plane 0 of pixel (7, 0) share bit 6"},
      {With(9, "glyphs = { at = 0x100, stride = 8, planes = [0], " + bits8 + " }"),
       "t.toml: line 9: glyphs.x: missing"},
      {With(9, "glyphs = { at = 0x100, stride = 8 }"),
       "t.toml: line 9: glyphs.codec: missing: give a codec, or planes, x and y"},
      {With(9, "glyphs = { at = 0x100, stride = 8, codec = \"linear-1bpp\", planes = [0] }"),
       "t.toml: line 9: glyphs.planes: give the codec or the bits, not both"},
      {With(9, "glyphs = { at = 0x100, stride = 8, codec = \"gba-8bpp\" }"),
       "t.toml: line 9: glyphs.codec: no codec is called \"gba-8bpp\" (there are linear-1bpp, "
       "gb-2bpp, nes-2bpp, snes-4bpp, gba-4bpp, nds-1bpp, nds-2bpp, nds-4bpp)"},
      {With(9, "glyphs = { at = 0x100, stride = 32, codec = \"gba-4bpp\" }"),
       "t.toml: line 9: glyphs.codec: gba-4bpp has 4 bits a pixel, the font 1"},
      {With(9,
            "glyphs = { at = 0x100, stride = 8, codec = \"linear-1bpp\", tiles = \"diagonal\" }"),
       "t.toml: line 9: glyphs.tiles: must be \"rows\" or \"columns\""},
      {With(9,
            "glyphs = { at = 0x100, stride = 8, tiles = \"rows\", planes = [0], "
            "x = [0, 1, 2, 3, 4, 5, 6, 7], " +
                bits8 + " }"),
       "t.toml: line 9: glyphs.tiles: only with a codec"},
      {With(9, "glyphs = { at = -1, stride = 8, codec = \"linear-1bpp\" }"),
       "t.toml: line 9: glyphs.at: -1 is out of range (0 to 1099511627776)"},
      {With(10, ""), "t.toml: line 4: widths: missing"},
      {With(10, "widths = { form = \"list\" }"),
       "t.toml: line 10: widths.form: must be \"none\", \"table\" or \"record\""},
      {With(10, "widths = { form = \"table\", at = 0x80, bits = 4 }"),
       "t.toml: line 10: widths.nibble_order: missing: \"low-first\" or \"high-first\""},
      {With(10, "widths = { form = \"table\", at = 0x80, bits = 4, nibble_order = \"low\" }"),
       "t.toml: line 10: widths.nibble_order: must be \"low-first\" or \"high-first\""},
      {With(10, "widths = { form = \"table\", at = 0x80, bits = 8, nibble_order = \"low-first\" }"),
       "t.toml: line 10: widths.nibble_order: only with bits = 4"},
      {With(10, "widths = { form = \"table\", at = 0x80, bits = 6 }"),
       "t.toml: line 10: widths.bits: must be 4 or 8"},
      {With(10, "widths = { form = \"table\", bits = 8 }"), "t.toml: line 10: widths.at: missing"},
      {With(10, "widths = { form = \"table\", at = 0x80, bits = 8, advance = 8 }"),
       "t.toml: line 10: widths.advance: not a key of the form \"table\""},
      {With(10, "widths = { form = \"none\", advance = 256 }"),
       "t.toml: line 10: widths.advance: 256 is out of range (0 to 255)"},
      {With(10, "widths = { form = \"record\", offset = 8 }"),
       "t.toml: line 10: widths.offset: byte 8 is past the record's 8 bytes (glyphs.stride)"},
      {With(10, "widths = { form = \"record\", offset = 3 }"),
       "t.toml: line 10: widths.offset: byte 3 of the record holds pixel bits"},
      {With(10, "widths = { form = \"none\" }\n[text]\nbox_width = 0"),
       "t.toml: line 12: text.box_width: 0 is out of range (1 to 4096)"},
      {With(4, "[font]"), "t.toml: line 4: font: must be [[font]] tables"},
      {"name = \"Test\"\n[match]\nmin_size = 1\n",
       "t.toml: line 1: font: missing: a layout needs a [[font]]"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ReadLayoutDescription(text, "t.toml");
      // Adds a failure without leaving the loop, so one text that is wrongly accepted does not
      // hide the results of the cases after it.
      ADD_FAILURE() << "read:\n" << text;
    } catch (const LayoutError& e) {
      // The whole message is compared, so a change of wording in the reader has to be made here
      // too. The spoiled text is printed with a mismatch because the cases have no names.
      EXPECT_EQ(e.what(), message) << text;
    }
  }
}

TEST(LayoutDescription, TextThatIsNotTomlIsRefusedAtItsLine) {
  try {
    ReadLayoutDescription(With(7, "cell = [8, 8"), "t.toml");
    FAIL() << "read text that is not TOML";
  } catch (const LayoutError& e) {
    // rfind from position 0 gives 0 only if the message begins with this text. What follows the
    // line number is left open and printed on failure.
    EXPECT_EQ(std::string(e.what()).rfind("t.toml: line 8: ", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace kestrin
