/*
 * These tests fix the conversion between 24-bit colours and 15-bit GBA colours, for single values
 * and for arrays, and the palette the program starts with. A GBA colour holds red in its low five
 * bits, then green, then blue, and bit 15 is ignored. Going to GBA drops the low three bits of
 * each channel and coming back multiplies by eight, so a GBA colour survives the round trip but
 * for bit 15, while a 24-bit colour keeps only its top five bits a channel.
 */
#include "palette/Palette.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(PaletteTest, ColorFromGbaSpreadsEachChannelTimesEight) {
  struct Case {
    GbaColor gba;
    int red, green, blue;
  };
  // 0x6B3B traced: the low five bits are 27, the next five 25 and the next 26, and times eight
  // that is 216, 200, 208. Full intensity gives 248, not 255. 0xFFFF and 0x8000 differ from 0x7FFF
  // and 0x0000 only in bit 15 and must give the same colours.
  for (Case c : {Case{0x7FFF, 248, 248, 248}, Case{0xFFFF, 248, 248, 248}, Case{0x8000, 0, 0, 0},
                 Case{0x03E0, 0, 248, 0}, Case{0x7C00, 0, 0, 248}, Case{0x001F, 248, 0, 0},
                 Case{0x6B3B, 216, 200, 208}, Case{0x0000, 0, 0, 0}}) {
    SCOPED_TRACE(c.gba);
    EXPECT_EQ(ColorFromGba(c.gba),
              MakeColor(static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                        static_cast<std::uint8_t>(c.blue)));
  }
}

TEST(PaletteTest, GbaFromColorKeepsTheTopFiveBitsOfEachChannel) {
  struct Case {
    TColor color;
    GbaColor gba;
  };
  // Channels are cut, not rounded: 7 is below one step of eight and becomes 0. The last case has
  // bits in the top byte, which must not spill into the result.
  for (Case c : {Case{MakeColor(255, 255, 255), 0x7FFF}, Case{MakeColor(255, 0, 0), 0x001F},
                 Case{MakeColor(216, 200, 208), 0x6B3B}, Case{0, 0}, Case{MakeColor(7, 7, 7), 0},
                 Case{0xAB000000u | MakeColor(255, 0, 0), 0x001F}}) {
    SCOPED_TRACE(c.color);
    EXPECT_EQ(GbaFromColor(c.color), c.gba);
  }
}

TEST(PaletteTest, RoundTripsBothWays) {
  // The counter is wider than GbaColor on purpose: a 16-bit one would wrap from 0xFFFF to 0 and
  // the loop would not end.
  for (unsigned v = 0; v <= 0xFFFF; ++v)
    ASSERT_EQ(GbaFromColor(ColorFromGba(static_cast<GbaColor>(v))), v & 0x7FFF) << v;
  // For 0xFF123456 the result is 0x00103050: the top byte goes, and each channel falls to a
  // multiple of eight.
  for (TColor c : {MakeColor(255, 255, 255), MakeColor(13, 77, 250), 0xFF123456u})
    EXPECT_EQ(ColorFromGba(GbaFromColor(c)), c & 0x00F8F8F8u) << c;
}

TEST(PaletteTest, ArrayConversionsWriteExactlyCountEntries) {
  const GbaColor gba[3] = {0x7FFF, 0x001F, 0x03E0};
  // The start values 1, 2, 3 mark entries not yet written. A count of zero or less must leave
  // them, and a count of 2 must leave the third.
  TColor colors[3] = {1, 2, 3};
  for (std::int32_t count : {0, -1, -100}) {
    PaletteFromGba(gba, colors, count);
    EXPECT_EQ(colors[0], 1u);
  }
  PaletteFromGba(gba, colors, 2);
  EXPECT_EQ(colors[0], MakeColor(248, 248, 248));
  EXPECT_EQ(colors[1], MakeColor(248, 0, 0));
  EXPECT_EQ(colors[2], 3u);

  // The way back uses the colours just converted, so the first two GBA values must return exactly,
  // while the 9s mark what has to stay untouched.
  GbaColor back[3] = {9, 9, 9};
  PaletteToGba(colors, back, 0);
  EXPECT_EQ(back[0], 9);
  PaletteToGba(colors, back, 2);
  EXPECT_EQ(back[0], 0x7FFF);
  EXPECT_EQ(back[1], 0x001F);
  EXPECT_EQ(back[2], 9);
}

TEST(PaletteTest, StartUpColours) {
  // White, black, red, a light pinkish grey and twelve black, as red, green
  // and blue; a TColor holds them as 0x00BBGGRR.
  constexpr int kStartUp[kPaletteSize][3] = {
      {255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {216, 200, 208}};
  // The rows that kStartUp leaves out are zero by the rules of initialisation, which gives the
  // twelve black entries. The grey 216, 200, 208 packs to 0x00D0C8D8, with blue in the high place.
  PaletteColors expected{};
  for (int i = 0; i < kPaletteSize; ++i)
    expected[static_cast<std::size_t>(i)] =
        static_cast<TColor>(kStartUp[i][0] | kStartUp[i][1] << 8 | kStartUp[i][2] << 16);
  EXPECT_EQ(kDefaultPalette, expected);
}

}  // namespace
}  // namespace kestrin
