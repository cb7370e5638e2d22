// The glyph form chosen by eye, as a font and as a description that reads
// back: every codec and tile order, byte and bit starts.
#include "layout/GlyphProbe.h"

#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"

namespace kestrin {
namespace {

using test::Noise;

// Checks that a glyph form picked by codec, tile order, cell size and start gives the same font by
// each route. A probe goes through ProbeFontLayout straight to a font, or through ProbeDescription
// to text that ReadLayoutDescription must turn back into that font. NaturalStride supplies the
// strides for both later tests, so the first one pins its results to fixed numbers. The last test
// reads real pixels, at byte starts and at starts inside a byte.
TEST(GlyphProbe, NaturalStrideIsEveryBitOfTheTilesOrRows) {
  // Partly used tiles count whole: gba-4bpp at 8 x 12 needs two tiles of 32 bytes, so 64. Plain
  // linear rows are rounded up to bytes, 12 pixels to 2 bytes, times 10 rows is 20. The nds forms
  // round up only once, at the end: 5 x 3 x 2 = 30 bits, so 4 bytes.
  const struct {
    const char* codec;
    const char* tiles;
    int width, height;
    std::uint32_t stride;
  } cases[] = {
      {"gba-4bpp", "", 8, 8, 32},         {"gba-4bpp", "", 8, 12, 64},
      {"gb-2bpp", "columns", 16, 16, 64}, {"snes-4bpp", "", 9, 8, 64},
      {"linear-1bpp", "", 12, 10, 20},    {"linear-1bpp", "rows", 8, 16, 16},
      {"nds-2bpp", "", 5, 3, 4},          {"nds-1bpp", "", 8, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codec);
    // FindNamedCodec gives null for an unknown name, so the table above may hold known codecs
    // only.
    const NamedCodec& codec = *FindNamedCodec(c.codec);
    EXPECT_EQ(NaturalStride(codec, c.tiles, c.width, c.height), c.stride);
    // The stride holds every bit of the cell and no more than a tile's worth.
    FontLayout font = ProbeFontLayout({c.codec, c.tiles, c.width, c.height, 0, c.stride, 1});
    EXPECT_LE(GlyphsEnd(font, 0), c.stride);
  }
  // The answer depends on the tile order as well as the codec: linear-1bpp may start inside a byte
  // as plain rows, but not once it is cut into tiles.
  EXPECT_TRUE(AllowsBitStarts(*FindNamedCodec("linear-1bpp"), ""));
  EXPECT_TRUE(AllowsBitStarts(*FindNamedCodec("nds-4bpp"), ""));
  EXPECT_FALSE(AllowsBitStarts(*FindNamedCodec("linear-1bpp"), "rows"));
  EXPECT_FALSE(AllowsBitStarts(*FindNamedCodec("gba-4bpp"), ""));
  GlyphProbe unknown;
  unknown.codec = "vga-8bpp";
  EXPECT_THROW(ProbeCodec(unknown), LayoutError);
}

TEST(GlyphProbe, TheDescriptionReadsBackAsTheFontTheProbeReads) {
  // The table's offset differs from the glyphs' 0x1230, so a mix-up of the two would show.
  const WidthsCandidate table{.at = 0x2345, .bits = 4, .order = NibbleOrder::HighFirst};
  for (const NamedCodec& codec : NamedCodecs())
    for (const char* tiles : {"", "rows", "columns"})
      for (const auto& [width, height] : {std::pair{8, 8}, {12, 10}, {16, 16}})
        for (const std::uint64_t bit : {std::uint64_t{0x1230 * 8}, std::uint64_t{0x1230 * 8 + 5}}) {
          const bool bitStart = bit % 8 != 0;
          // Forms that must start on a byte have no description for the start at bit 5, so only
          // their byte start is tried.
          if (bitStart && !AllowsBitStarts(codec, tiles)) continue;
          SCOPED_TRACE(std::string(codec.name) + " " + tiles + " " + std::to_string(width) +
                       " bit " + std::to_string(bit));
          // A bit start needs a byte more than the cell's own.
          const GlyphProbe probe{std::string(codec.name),
                                 tiles,
                                 width,
                                 height,
                                 bit,
                                 NaturalStride(codec, tiles, width, height) + (bitStart ? 1 : 0),
                                 100};
          const FontLayout expected = ProbeFontLayout(probe);
          // The quotes in the name check that it is escaped in the text. A null table must come
          // out as widths of form none.
          const std::string text =
              ProbeDescription(probe, "My \"ROM\"", 0x80000, "BPRE", bitStart ? nullptr : &table);
          const GameLayout read = ReadLayoutDescription(text, "probe.toml");
          EXPECT_EQ(read.name, "My \"ROM\"");
          EXPECT_EQ(read.minSize, 0x80000u);
          EXPECT_EQ(read.gameCode, "BPRE");
          ASSERT_EQ(read.fonts.size(), 1u);
          const FontLayout& font = read.fonts[0];
          // Both starts give the same byte: bit 37253 is byte 4656 (0x1230) and 5 bits over. Those
          // 5 bits must then show in the bit offsets compared below.
          EXPECT_EQ(font.glyphs.at, 0x1230u);
          EXPECT_EQ(font.glyphs.stride, probe.stride);
          EXPECT_EQ(font.glyphs.bits, expected.glyphs.bits);
          // A start inside a byte reads back with no codec name, as a font given by planes, x and
          // y does.
          EXPECT_EQ(font.glyphs.codec, bitStart ? "" : codec.name);
          EXPECT_EQ(font.count, 100);
          EXPECT_EQ(font.cellWidth, width);
          EXPECT_EQ(font.cellHeight, height);
          EXPECT_EQ(font.bpp, codec.bpp);
          if (bitStart) {
            EXPECT_EQ(font.widths.form, WidthForm::None);
          } else {
            EXPECT_EQ(font.widths.form, WidthForm::Table);
            EXPECT_EQ(font.widths.at, 0x2345u);
            EXPECT_EQ(font.widths.bits, 4);
            EXPECT_EQ(font.widths.order, NibbleOrder::HighFirst);
          }
        }
}

TEST(GlyphProbe, AGlyphThatStartsInsideAByteReadsAsTheBitsMovedBack) {
  // moved's bit n + shift is image's bit n, counted from the top of byte 0.
  const auto image = Noise(8192, 31);
  for (const char* name : {"nds-1bpp", "nds-2bpp", "nds-4bpp", "linear-1bpp"})
    for (const int shift : {1, 3, 7}) {
      SCOPED_TRACE(std::string(name) + " shift " + std::to_string(shift));
      // The extra byte takes the low bits pushed out of the image's last byte.
      std::vector<std::uint8_t> moved(image.size() + 1, 0);
      for (std::size_t i = 0; i < image.size(); ++i) {
        // With shift 3, 0xB5 leaves 0x16 in its own byte and 0xA0 in the next. The OR joins that
        // with what the byte before left there.
        moved[i] |= static_cast<std::uint8_t>(image[i] >> shift);
        moved[i + 1] |= static_cast<std::uint8_t>(image[i] << (8 - shift));
      }
      const NamedCodec& codec = *FindNamedCodec(name);
      // The byte added to the stride leaves room for the shift: nds-1bpp needs 108 bits in 14
      // bytes, and 7 more bits pass their 112. Both reads use this stride, so every glyph is moved
      // by the same shift.
      GlyphProbe probe{name, "", 12, 9, 64 * 8, NaturalStride(codec, "", 12, 9) + 1, 50};
      const LayoutFont expected = ReadLayoutFont(image, ProbeFontLayout(probe), 0);
      // The expected font has to be read before this, while the probe still starts at byte 64 of
      // the unmoved image.
      probe.bitOffset += static_cast<std::uint64_t>(shift);
      EXPECT_EQ(ReadLayoutFont(moved, ProbeFontLayout(probe), 0), expected);
    }
}

}  // namespace
}  // namespace kestrin
