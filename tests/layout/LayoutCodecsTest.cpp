// Each way of keeping pixels, held to an encoder written here from the
// form's own description, pixel by pixel, with no bit offsets.
#include <gtest/gtest.h>

#include <functional>

#include "LayoutFixtures.h"
#include "layout/GlyphCodec.h"
#include "layout/LayoutFont.h"
#include "layout/NamedCodecs.h"

namespace kestrin {
namespace {

using test::Noise;
using test::OneFont;
using test::RandomChars;

// Sets the bits of pixel (x, y) of value v in a unit (a tile, or the whole
// cell for the row forms) w pixels wide.
using PutPixel = std::function<void(std::uint8_t* unit, int w, int x, int y, int v)>;

void SetBit(std::uint8_t* bytes, int index, int bit) {  // index from the first byte's top bit
  if (bit) bytes[index / 8] |= static_cast<std::uint8_t>(0x80 >> (index % 8));
}

// Rows of whole bytes, leftmost pixel in the top bit.
void Linear1(std::uint8_t* u, int w, int x, int y, int v) {
  SetBit(u, (y * ((w + 7) / 8)) * 8 + x, v & 1);
}
// Game Boy: two bytes a row, low bits then high bits, leftmost pixel in bit 7.
void GameBoy(std::uint8_t* u, int, int x, int y, int v) {
  u[2 * y] |= static_cast<std::uint8_t>((v & 1) << (7 - x));
  u[2 * y + 1] |= static_cast<std::uint8_t>(((v >> 1) & 1) << (7 - x));
}
// NES: eight bytes of low bits, then eight of high bits.
void Nes(std::uint8_t* u, int, int x, int y, int v) {
  u[y] |= static_cast<std::uint8_t>((v & 1) << (7 - x));
  u[8 + y] |= static_cast<std::uint8_t>(((v >> 1) & 1) << (7 - x));
}
// SNES 4 bits: bit planes 0 and 1 as the Game Boy's, then planes 2 and 3.
void Snes4(std::uint8_t* u, int, int x, int y, int v) {
  GameBoy(u, 8, x, y, v & 3);
  GameBoy(u + 16, 8, x, y, v >> 2);
}
// GBA 4 bits: four bytes a row, the left pixel of a byte in its low nibble.
void Gba4(std::uint8_t* u, int, int x, int y, int v) {
  u[4 * y + x / 2] |= static_cast<std::uint8_t>(v << (x % 2 ? 4 : 0));
}
// DS: one stream of bits, pixel after pixel, each value's top bit first.
PutPixel Nds(int bpp) {
  return [bpp](std::uint8_t* u, int w, int x, int y, int v) {
    for (int b = 0; b < bpp; ++b) SetBit(u, (y * w + x) * bpp + b, (v >> (bpp - 1 - b)) & 1);
  };
}
// 1 bit a pixel in strips 8 pixels wide: a strip is a byte a row, top to bottom.
void ColumnStrips(std::uint8_t* u, int, int x, int y, int v) {
  u[(x / 8) * 16 + y] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
}

// Bits scattered every way, as bit offsets define them: bit planes[p] +
// x[i] + y[j] from the top bit of the first byte is bit p of pixel (i, j)
// from the value's top. Columns are shuffled, rows and planes fall at every
// place in a byte.
constexpr std::uint32_t kScatteredPlanes[] = {0, 5203, 10406, 15613};
std::uint32_t ScatteredX(int i) {
  return std::uint32_t(i * 11 % 32 * 5);
}
std::uint32_t ScatteredY(int j) {
  return std::uint32_t(161 * j);
}
void Scattered(std::uint8_t* u, int, int x, int y, int v) {
  for (int p = 0; p < 4; ++p)
    SetBit(u, int(kScatteredPlanes[p] + ScatteredX(x) + ScatteredY(y)), (v >> (3 - p)) & 1);
}
std::string ScatteredBits() {
  std::string x, y;
  for (int i = 0; i < 32; ++i) {
    x += (i ? ", " : "") + std::to_string(ScatteredX(i));
    y += (i ? ", " : "") + std::to_string(ScatteredY(i));
  }
  return "planes = [0, 5203, 10406, 15613], x = [" + x + "], y = [" + y + "]";
}

struct CodecCase {
  const char* name;
  int width, height, bpp;
  int stride;
  std::string glyphs;  // after at and stride
  PutPixel put;
  // 8 x 8 tiles of tileBytes, in rows or columns; 0 for one unit.
  int tileBytes = 0;
  bool columns = false;
};

// The glyph as the form's description gives it, and the bits it owns.
void Reference(const CodecCase& k, const std::uint8_t* pixels, std::uint8_t* glyph) {
  const int across = (k.width + 7) / 8, down = (k.height + 7) / 8;
  for (int y = 0; y < k.height; ++y)
    for (int x = 0; x < k.width; ++x) {
      const int v = pixels[y * k.width + x];
      if (!k.tileBytes) {
        k.put(glyph, k.width, x, y, v);
        continue;
      }
      const int tile = k.columns ? (x / 8) * down + y / 8 : (y / 8) * across + x / 8;
      k.put(glyph + tile * k.tileBytes, 8, x % 8, y % 8, v);
    }
}

const std::vector<CodecCase>& Cases() {
  static const std::vector<CodecCase> cases = {
      {"linear-1bpp 8 x 8", 8, 8, 1, 8, "codec = \"linear-1bpp\"", Linear1},
      {"linear-1bpp 12 x 10, two bytes a row", 12, 10, 1, 23, "codec = \"linear-1bpp\"", Linear1},
      {"linear-1bpp 16 x 16 in tiles", 16, 16, 1, 32, "codec = \"linear-1bpp\", tiles = \"rows\"",
       Linear1, 8},
      {"gb-2bpp 8 x 8", 8, 8, 2, 16, "codec = \"gb-2bpp\"", GameBoy, 16},
      {"gb-2bpp 16 x 16 in rows of tiles", 16, 16, 2, 64, "codec = \"gb-2bpp\", tiles = \"rows\"",
       GameBoy, 16},
      {"gb-2bpp 16 x 16 in columns of tiles", 16, 16, 2, 64,
       "codec = \"gb-2bpp\", tiles = \"columns\"", GameBoy, 16, true},
      {"nes-2bpp 8 x 16", 8, 16, 2, 33, "codec = \"nes-2bpp\"", Nes, 16},
      {"snes-4bpp 16 x 8", 16, 8, 4, 64, "codec = \"snes-4bpp\"", Snes4, 32},
      {"gba-4bpp 8 x 8", 8, 8, 4, 32, "codec = \"gba-4bpp\"", Gba4, 32},
      {"gba-4bpp 16 x 16 by default in rows", 16, 16, 4, 128, "codec = \"gba-4bpp\"", Gba4, 32},
      {"gba-4bpp 12 x 10 in columns, tiles partly used", 12, 10, 4, 130,
       "codec = \"gba-4bpp\", tiles = \"columns\"", Gba4, 32, true},
      {"nds-1bpp 10 x 11", 10, 11, 1, 14, "codec = \"nds-1bpp\"", Nds(1)},
      {"nds-2bpp 9 x 12", 9, 12, 2, 27, "codec = \"nds-2bpp\"", Nds(2)},
      {"nds-4bpp 7 x 5", 7, 5, 4, 18, "codec = \"nds-4bpp\"", Nds(4)},
      {"1 bit a pixel in column strips, by bit offsets", 16, 16, 1, 32,
       "planes = [0], x = [0, 1, 2, 3, 4, 5, 6, 7, 128, 129, 130, 131, 132, 133, 134, 135], "
       "y = [0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120]",
       ColumnStrips},
      {"4 bits a pixel scattered, by bit offsets", 32, 32, 4, 2600, ScatteredBits(), Scattered},
  };
  return cases;
}

TEST(LayoutCodecs, EachFormReadsAndWritesAsItsOwnDescriptionGivesIt) {
  constexpr int kCount = 37;
  constexpr std::size_t kAt = 1001;
  for (const CodecCase& k : Cases()) {
    SCOPED_TRACE(k.name);
    const FontLayout layout = OneFont(
        kCount, k.width, k.height, k.bpp,
        "at = " + std::to_string(kAt) + ", stride = " + std::to_string(k.stride) + ", " + k.glyphs,
        "form = \"none\"");
    const auto image = Noise(kAt + kCount * k.stride + 500, 7);
    const LayoutFont chars = RandomChars(layout, 11);

    // What the image must become: each glyph's own bits replaced, every
    // other bit as it was.
    std::vector<std::uint8_t> expected = image, owned(static_cast<std::size_t>(k.stride));
    const std::vector<std::uint8_t> full(chars.CellPixels(),
                                         static_cast<std::uint8_t>((1 << k.bpp) - 1));
    Reference(k, full.data(), owned.data());
    for (int c = 0; c < kCount; ++c) {
      std::vector<std::uint8_t> glyph(static_cast<std::size_t>(k.stride));
      Reference(k, chars.Glyph(c), glyph.data());
      std::uint8_t* at = expected.data() + kAt + static_cast<std::size_t>(c * k.stride);
      for (int b = 0; b < k.stride; ++b)
        at[b] = static_cast<std::uint8_t>((at[b] & ~owned[b]) | glyph[b]);
    }

    std::vector<std::uint8_t> written = image;
    WriteLayoutFont(written, layout, 0, chars);
    ASSERT_EQ(written, expected);
    EXPECT_EQ(ReadLayoutFont(written, layout, 0).pixels, chars.pixels);
    // Bits too scattered for the decoding tables are read run by run.
    const GlyphCodec runByRun(layout.glyphs.bits, layout.bpp, 0);
    std::vector<std::uint8_t> glyph(chars.CellPixels());
    for (int c = 0; c < kCount; ++c) {
      runByRun.Decode(written.data() + kAt + static_cast<std::size_t>(c * k.stride), glyph.data());
      ASSERT_TRUE(std::equal(glyph.begin(), glyph.end(), chars.Glyph(c))) << "char " << c;
    }

    // A font read and written back leaves the image as it was.
    std::vector<std::uint8_t> again = image;
    WriteLayoutFont(again, layout, 0, ReadLayoutFont(image, layout, 0));
    EXPECT_EQ(again, image);
  }
}

TEST(LayoutCodecs, PixelValuesAreWrittenInTheFontsBitsOnly) {
  const FontLayout layout =
      OneFont(1, 8, 8, 2, "at = 0, stride = 16, codec = \"gb-2bpp\"", "form = \"none\"");
  LayoutFont chars = MakeLayoutFont(layout);
  chars.pixels[0] = 7;  // 3 in 2 bits
  std::vector<std::uint8_t> image(16, 0);
  WriteLayoutFont(image, layout, 0, chars);
  EXPECT_EQ(image[0], 0x80);
  EXPECT_EQ(image[1], 0x80);
  EXPECT_EQ(ReadLayoutFont(image, layout, 0).pixels[0], 3);
}

TEST(LayoutCodecs, EveryNamedCodecIsKnownByItsName) {
  for (const char* name : {"linear-1bpp", "gb-2bpp", "nes-2bpp", "snes-4bpp", "gba-4bpp",
                           "nds-1bpp", "nds-2bpp", "nds-4bpp"})
    EXPECT_NE(FindNamedCodec(name), nullptr) << name;
  EXPECT_EQ(FindNamedCodec("gba-8bpp"), nullptr);
}

}  // namespace
}  // namespace kestrin
