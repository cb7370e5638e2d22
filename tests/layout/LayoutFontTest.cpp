// Widths in each form, several fonts of one form, and the refusals of
// reading and writing.
#include "layout/LayoutFont.h"

#include <gtest/gtest.h>

#include "LayoutFixtures.h"

namespace kestrin {
namespace {

using test::Noise;
using test::OneFont;
using test::RandomChars;

// Checks how a font's chars and widths are read from and written into the bytes of an image, at
// the places a layout gives. The layouts come from short texts passed to OneFont, and most tests
// run them on noise, so a byte taken from or put in the wrong place shows as a difference. The
// expected places are worked out here, apart from the code under test. The refusals check the
// exception, often its exact message, and that a refused write leaves the image as it was.
constexpr const char* kGlyphs = "at = 0x40, stride = 9, codec = \"linear-1bpp\"";

// One form of storing widths: the text that describes it to the layout, and a function that finds
// the same bits independently. A mask of 0xFF means a whole byte, 0x0F or 0xF0 one nibble.
struct WidthCase {
  const char* name;
  std::string widths;
  // Where char c's width lies: its byte and its bits there.
  std::function<std::pair<std::size_t, std::uint8_t>(int c)> place;
};

TEST(LayoutFont, WidthsAreReadFromAndWrittenIntoTheirOwnBitsInEachForm) {
  constexpr int kCount = 7;  // odd: the last nibble's partner belongs to no char
  const std::vector<WidthCase> cases = {
      {"a byte a char", "form = \"table\", at = 0x10, bits = 8",
       [](int c) {
         return std::pair{std::size_t(0x10 + c), std::uint8_t{0xFF}};
       }},
      {"nibbles, low first", "form = \"table\", at = 0x10, bits = 4, nibble_order = \"low-first\"",
       [](int c) {
         return std::pair{std::size_t(0x10 + c / 2), std::uint8_t(c % 2 ? 0xF0 : 0x0F)};
       }},
      {"nibbles, high first",
       "form = \"table\", at = 0x10, bits = 4, nibble_order = \"high-first\"",
       [](int c) {
         return std::pair{std::size_t(0x10 + c / 2), std::uint8_t(c % 2 ? 0x0F : 0xF0)};
       }},
      {"a byte of each record", "form = \"record\", offset = 8",
       [](int c) {
         // An 8 x 8 glyph at one bit a pixel fills bytes 0 to 7 of its 9-byte record, so offset 8
         // is the spare byte. Char 1 has its width at 0x40 + 9 + 8 = 0x51.
         return std::pair{std::size_t(0x40 + 9 * c + 8), std::uint8_t{0xFF}};
       }},
  };
  for (const WidthCase& k : cases) {
    SCOPED_TRACE(k.name);
    const FontLayout layout = OneFont(kCount, 8, 8, 1, kGlyphs, k.widths);
    // The 16 bytes after the last record belong to nothing, so a write that runs on past the font
    // is seen too.
    const auto image = Noise(0x40 + 9 * kCount + 16, 3);
    const LayoutFont read = ReadLayoutFont(image, layout, 0);
    for (int c = 0; c < kCount; ++c) {
      const auto [byte, mask] = k.place(c);
      const int shift = mask == 0xF0 ? 4 : 0;
      EXPECT_EQ(read.widths[std::size_t(c)], (image[byte] & mask) >> shift) << "char " << c;
    }

    LayoutFont chars = RandomChars(layout, 5);
    std::vector<std::uint8_t> expected = image;
    for (int c = 0; c < kCount; ++c) {
      const auto [byte, mask] = k.place(c);
      const int shift = mask == 0xF0 ? 4 : 0;
      // Only the char's own bits change: with 0xAB in the byte, mask 0xF0 and width 5, the result
      // is 0x5B. Working on expected, not image, lets two chars that share a byte both stay in it.
      expected[byte] = static_cast<std::uint8_t>((expected[byte] & ~mask) |
                                                 ((chars.widths[std::size_t(c)] << shift) & mask));
    }
    // The glyphs' own bytes are the glyph codec's to check; here they are
    // kept as they are.
    chars.pixels = read.pixels;
    std::vector<std::uint8_t> written = image;
    WriteLayoutFont(written, layout, 0, chars);
    EXPECT_EQ(written, expected);
  }
}

TEST(LayoutFont, AFontWithoutWidthsHasItsAdvanceOrItsCellWidth) {
  const auto image = Noise(0x40 + 9 * 4, 4);
  // The advance of 5 differs from the cell width of 6, so the two results can't be mistaken for
  // each other.
  const FontLayout given = OneFont(4, 6, 8, 1, kGlyphs, "form = \"none\", advance = 5");
  EXPECT_EQ(ReadLayoutFont(image, given, 0).widths, std::vector<std::uint8_t>(4, 5));
  const FontLayout cell = OneFont(4, 6, 8, 1, kGlyphs, "form = \"none\"");
  EXPECT_EQ(ReadLayoutFont(image, cell, 0).widths, std::vector<std::uint8_t>(4, 6));
}

TEST(LayoutFont, EachInstanceIsItsFirstMovedByTheStep) {
  const FontLayout layout = OneFont(3, 8, 8, 1, kGlyphs, "form = \"table\", at = 0x10, bits = 8",
                                    "instances = 2\ninstance_step = 0x100\n");
  auto image = Noise(0x200, 6);
  const LayoutFont second = RandomChars(layout, 8);
  const auto before = image;
  WriteLayoutFont(image, layout, 1, second);
  EXPECT_EQ(ReadLayoutFont(image, layout, 1), second);
  // The first instance's bytes, and all before the second's, are untouched.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x110, image.begin()));
  EXPECT_EQ(ReadLayoutFont(image, layout, 0), ReadLayoutFont(before, layout, 0));
}

TEST(LayoutFont, ReadingAndWritingRefuseBeforeTouchingTheImage) {
  const FontLayout layout = OneFont(4, 8, 8, 1, kGlyphs, "form = \"table\", at = 0x10, bits = 8",
                                    "instances = 2\ninstance_step = 0x100\n");
  auto image = Noise(0x100 + 0x40 + 9 * 3 + 7, 9);  // one byte short of the second instance
  const auto before = image;
  EXPECT_NO_THROW(ReadLayoutFont(image, layout, 0));
  try {
    ReadLayoutFont(image, layout, 1);
    FAIL() << "read past the image";
  } catch (const LayoutError& e) {
    // The last record of instance 1 starts at 0x100 + 0x40 + 9 * 3 = 347 and needs just its 8
    // glyph bytes, not the whole stride, which gives 355. The message counts instances from 1, the
    // calls from 0.
    EXPECT_STREQ(e.what(),
                 "font \"Main\" (2 of 2): glyphs.at: the glyphs end at byte 355, past the ROM's "
                 "354 bytes");
  }
  EXPECT_THROW(WriteLayoutFont(image, layout, 1, MakeLayoutFont(layout)), LayoutError);
  // An instance number outside 0 to 1 is the caller's error and has another exception type than a
  // layout that doesn't fit the image.
  EXPECT_THROW(ReadLayoutFont(image, layout, 2), std::out_of_range);
  EXPECT_THROW(WriteLayoutFont(image, layout, -1, MakeLayoutFont(layout)), std::out_of_range);

  LayoutFont wrongShape = MakeLayoutFont(layout);
  // The count and both vectors grow together, so the font agrees with itself and differs only from
  // the layout.
  wrongShape.count = 5;
  wrongShape.pixels.resize(5 * 64);
  wrongShape.widths.resize(5);
  try {
    WriteLayoutFont(image, layout, 0, wrongShape);
    FAIL() << "wrote chars of another shape";
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(), "font \"Main\" holds 4 chars of 8 x 8, not 5 of 8 x 8");
  }
  EXPECT_EQ(image, before);
}

TEST(LayoutFont, AWidthTablePastTheImageIsNamed) {
  const FontLayout layout = OneFont(
      4, 8, 8, 1, kGlyphs, "form = \"table\", at = 0x200, bits = 4, nibble_order = \"low-first\"");
  try {
    // Four nibbles take two bytes, 0x200 and 0x201, so the table ends at 0x202 = 514. An image of
    // 0x201 bytes is one short, and one of 0x202 fits exactly.
    CheckFontFitsRom(layout, 0x201);
    FAIL() << "the table does not fit";
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(),
                 "font \"Main\": widths.at: the widths end at byte 514, past the ROM's 513 bytes");
  }
  EXPECT_NO_THROW(CheckFontFitsRom(layout, 0x202));
}

}  // namespace
}  // namespace kestrin
