// The built-in layout against the ROM code the editor has always used.
#include "layout/BuiltInLayouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "LayoutFixtures.h"
#include "layout/LayoutFont.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::Noise;

// Both calls to at() throw if the list is empty, so a lost layout fails the test instead of
// reading past the end.
const FontLayout& GameFont() {
  return BuiltInLayouts().at(0).fonts.at(0);
}

TEST(BuiltInLayout, DescribesThreeFontsOf256CharsOf8By12AtTheirOffsets) {
  const GameLayout& game = BuiltInLayouts().at(0);
  EXPECT_EQ(game.minSize, kRomMinimumSize);
  ASSERT_EQ(game.fonts.size(), 1u);
  const FontLayout& font = GameFont();
  EXPECT_EQ(font.instances, kFontCount);
  EXPECT_EQ(font.instanceStep, kRomFontStride);
  EXPECT_EQ(font.count, kCharCount);
  EXPECT_EQ(font.cellWidth, kCellWidth);
  EXPECT_EQ(font.cellHeight, kCellHeight);
  EXPECT_EQ(font.bpp, 2);
  // The width table comes first and the glyphs follow it directly, hence the different offsets
  // here and for widths.at below.
  EXPECT_EQ(font.glyphs.at, kRomFontBase + kRomWidthTableBytes);
  EXPECT_EQ(font.glyphs.stride, std::uint32_t{kCharTileBytes});
  EXPECT_EQ(font.widths.at, kRomFontBase);
  // The minimum size is just where the last font's glyphs end, so an image of that size holds all
  // three fonts with nothing to spare.
  EXPECT_EQ(GlyphsEnd(font, kFontCount - 1), kRomMinimumSize);
  // The description is kept for showing, and reads back as the same layout.
  EXPECT_NE(game.description.find("planes = [32, 0]"), std::string::npos);
}

TEST(BuiltInLayout, EveryPixelBitIsWhereTheTileCodecPutsIt) {
  // The tile's rule: plane p's byte is 8 (y div 4) + (x div 2) + 4p, its bit
  // 4 (x mod 2) + (y mod 4), bit 0 being the least significant; plane 1 is
  // the value's high bit.
  const GlyphBits& bits = GameFont().glyphs.bits;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      for (int plane = 0; plane < 2; ++plane) {
        const int byte = 8 * (y / 4) + x / 2 + 4 * plane;
        const int bit = 4 * (x % 2) + y % 4;
        // The layout counts bits from the most significant one of byte 0, the tile rule from the
        // least, hence 7 - bit. Pixel (1, 0) in plane 1 is byte 4, bit 4, so 8 * 4 + 7 - 4 = 35:
        // 32 from the plane and 3 from the column and row.
        const std::uint32_t fromTop = static_cast<std::uint32_t>(8 * byte + 7 - bit);
        const std::size_t listed = plane == 1 ? 0 : 1;  // most significant plane first
        EXPECT_EQ(bits.planes[listed] + bits.x[std::size_t(x)] + bits.y[std::size_t(y)], fromTop)
            << "pixel (" << x << ", " << y << ") plane " << plane;
      }
}

TEST(BuiltInLayout, ReadsAndWritesTheFontsExactlyAsTheRomCodeDoes) {
  // The 77 bytes past the minimum let the comparison at the end also see a stray write after the
  // fonts.
  const auto image = Noise(kRomMinimumSize + 77, 21);
  struct Fonts {
    FontSet set;
  };
  // Kept on the heap; fonts only borrows the set and is good as long as held lives.
  const auto held = std::make_unique<Fonts>();
  FontSet* fonts = &held->set;
  // The span has a fixed size, so the copy must hold exactly kRomFontTablesBytes bytes.
  std::vector<std::uint8_t> tables(image.begin() + kRomFontBase,
                                   image.begin() + kRomFontBase + kRomFontTablesBytes);
  DecodeRomFonts(
      std::span<const std::uint8_t, kRomFontTablesBytes>(tables.data(), kRomFontTablesBytes),
      *fonts);
  for (int f = 0; f < kFontCount; ++f) {
    // The 0 picks the layout's only font description, and f one of its three instances in the
    // image.
    const LayoutFont font = ReadLayoutFont(image, BuiltInLayouts().at(0), 0, f);
    for (int c = 0; c < kCharCount; ++c) {
      ASSERT_EQ(font.widths[std::size_t(c)], (*fonts)[f][c].Width) << "font " << f << " char " << c;
      ASSERT_EQ(std::memcmp(font.Glyph(c), (*fonts)[f][c].Pixels, kPixelCount), 0)
          << "font " << f << " char " << c;
    }
  }

  // Other fonts written both ways give the same image, byte for byte.
  const auto noise = Noise(kFontDataBytes, 22);
  std::vector<LayoutFont> written;
  for (int f = 0; f < kFontCount; ++f) {
    LayoutFont font = MakeLayoutFont(GameFont());
    for (int c = 0; c < kCharCount; ++c) {
      // The noise is read as if it were a row of CharRecords: the first byte gives the width and
      // the next kPixelCount bytes the pixels.
      const std::uint8_t* record = noise.data() + (f * kCharCount + c) * sizeof(CharRecord);
      (*fonts)[f][c].Width = record[0] & 0x0F;
      // Both sets get the same masked values, widths from 0 to 15 and pixels from 0 to 3: a byte
      // of 0xB7 gives a width of 7 or a pixel of 3.
      font.widths[std::size_t(c)] = record[0] & 0x0F;
      for (int p = 0; p < kPixelCount; ++p) {
        (*fonts)[f][c].Pixels[p] = record[1 + p] & 3;
        font.Glyph(c)[p] = record[1 + p] & 3;
      }
    }
    written.push_back(std::move(font));
  }
  // Both start as the same image and are compared whole, so a byte changed by just one of the
  // writers shows wherever it is.
  std::vector<std::uint8_t> byRomCode = image, byLayout = image;
  EncodeRomFonts(*fonts, std::span<std::uint8_t, kRomFontTablesBytes>(
                             byRomCode.data() + kRomFontBase, kRomFontTablesBytes));
  for (int f = 0; f < kFontCount; ++f)
    WriteLayoutFont(byLayout, GameFont(), f, written[std::size_t(f)]);
  EXPECT_TRUE(byLayout == byRomCode);
  // The layout has a single font description, so index 1 is out of range.
  EXPECT_THROW(ReadLayoutFont(image, BuiltInLayouts().at(0), 1, 0), std::out_of_range);
}

TEST(BuiltInLayout, MatchesAnImageLongEnoughForTheFonts) {
  // All zeros, so the match rests on the length alone. The pointers are compared, as MatchLayout
  // must return the built-in layout itself and not a copy.
  std::vector<std::uint8_t> image(kRomMinimumSize);
  EXPECT_EQ(MatchLayout(image), &BuiltInLayouts().at(0));
  EXPECT_NO_THROW(CheckLayoutFitsRom(*MatchLayout(image), image.size()));
  // One byte short is enough: there is no match, and the check names the third instance, whose
  // glyphs are the last in the image.
  image.pop_back();
  EXPECT_EQ(MatchLayout(image), nullptr);
  try {
    CheckLayoutFitsRom(BuiltInLayouts().at(0), image.size());
    FAIL() << "the fonts do not fit";
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(),
                 "font \"Font\" (3 of 3): glyphs.at: the glyphs end at byte 5372320, past the "
                 "ROM's 5372319 bytes");
  }
}

TEST(BuiltInLayout, ALayoutNamingTheGameCodeComesBeforeOneMatchingBySize) {
  auto layout = [](const char* name, std::uint64_t minSize, const char* code) {
    GameLayout game;
    game.name = name;
    game.minSize = minSize;
    game.gameCode = code;
    return game;
  };
  // The size fits all three, and the one without a code comes first, so taking the first that fits
  // would give \"any\" and not \"this\".
  const std::vector<GameLayout> layouts = {layout("any", 0x100, ""), layout("other", 0x100, "BXYE"),
                                           layout("this", 0x100, "AXYE")};
  std::vector<std::uint8_t> image(0x100, 0);
  // The game code's place in a GBA header. Four bytes are copied, without the literal's closing
  // zero.
  std::memcpy(image.data() + 0xAC, "AXYE", 4);
  EXPECT_EQ(MatchLayout(image, layouts)->name, "this");
  // No layout names this code, so the one with an empty code is taken; those naming another code
  // are passed over although their size fits.
  std::memcpy(image.data() + 0xAC, "CXYE", 4);
  EXPECT_EQ(MatchLayout(image, layouts)->name, "any");
  // One byte below every minSize, so not even the layout without a code fits.
  image.resize(0xFF);
  EXPECT_EQ(MatchLayout(image, layouts), nullptr);
}

}  // namespace
}  // namespace kestrin
