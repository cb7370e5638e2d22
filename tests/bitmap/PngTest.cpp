/*
 * Tests the conversion between PNG bytes and a Dib in both directions. One table pairs pictures
 * that must load with the pixels they should give, another pairs bytes that must be refused with
 * the error message, and each table feeds a parameterised test. The writer is tested by looking at
 * fixed offsets in its output, by reading the result back, and by giving it bitmaps it must
 * refuse.
 */
#include "bitmap/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <random>

#include "PngMaker.h"

namespace kestrin {
namespace {

using test::Deflate;
using test::IhdrData;
using test::MakePng;
using test::PngChunk;
using test::PngFields;
using test::PngOfChunks;

// The colour a 32-bit picture holds at a pixel, as 0xRRGGBB.
std::uint32_t Rgb(const Dib& dib, int x, int y) {
  const RgbQuad c = dib.PixelColor(x, y);
  return static_cast<std::uint32_t>(c.Red) << 16 | c.Green << 8 | c.Blue;
}

struct AcceptedPng {
  std::string name;
  PngFields fields;
  int bits;
  // Indexed: the raw index of every pixel. Otherwise: 0xRRGGBB of every pixel.
  std::vector<std::uint32_t> expected;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const AcceptedPng& p, std::ostream* os) {
  *os << p.name;
}

std::vector<AcceptedPng> AcceptedPngs() {
  const int kGrey = PNG_COLOR_TYPE_GRAY, kGreyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA,
            kRgb = PNG_COLOR_TYPE_RGB, kRgba = PNG_COLOR_TYPE_RGB_ALPHA,
            kIndexed = PNG_COLOR_TYPE_PALETTE;
  // The inner braces follow PngFields: width, height, bit depth, colour type, interlaced, palette,
  // samples. After them come the bits a pixel expected in the Dib and the expected pixels, one for
  // each pixel even where several samples make one.
  std::vector<AcceptedPng> cases = {
      // Indices past the palette stay as they are.
      {"Indexed1",
       {3, 2, 1, kIndexed, false, {0x102030}, {0, 1, 0, 1, 1, 0}},
       8,
       {0, 1, 0, 1, 1, 0}},
      {"Indexed2",
       {5, 1, 2, kIndexed, false, {0xFF0000, 0x00FF00, 0x0000FF}, {3, 2, 1, 0, 3}},
       8,
       {3, 2, 1, 0, 3}},
      {"Indexed4OddWidth",
       {5, 2, 4, kIndexed, false, {1, 2, 3, 4, 5}, {15, 0, 4, 5, 9, 1, 2, 3, 14, 7}},
       8,
       {15, 0, 4, 5, 9, 1, 2, 3, 14, 7}},
      {"Indexed8",
       {4, 1, 8, kIndexed, false, std::vector<std::uint32_t>(200, 0x123456), {0, 199, 200, 255}},
       8,
       {0, 199, 200, 255}},
      // Low-bit grey spreads over 0..255.
      {"Grey1", {4, 1, 1, kGrey, false, {}, {0, 1, 1, 0}}, 32, {0, 0xFFFFFF, 0xFFFFFF, 0}},
      {"Grey2", {4, 1, 2, kGrey, false, {}, {0, 1, 2, 3}}, 32, {0, 0x555555, 0xAAAAAA, 0xFFFFFF}},
      {"Grey4", {2, 1, 4, kGrey, false, {}, {1, 14}}, 32, {0x111111, 0xEEEEEE}},
      {"Grey8", {3, 1, 8, kGrey, false, {}, {0, 0x7F, 0xFE}}, 32, {0, 0x7F7F7F, 0xFEFEFE}},
      // 16-bit channels keep their top byte.
      {"Grey16", {2, 1, 16, kGrey, false, {}, {0x12FF, 0xFF00}}, 32, {0x121212, 0xFFFFFF}},
      // Alpha is ignored.
      {"GreyAlpha8",
       {2, 1, 8, kGreyAlpha, false, {}, {0x40, 0, 0x80, 0xFF}},
       32,
       {0x404040, 0x808080}},
      {"GreyAlpha16", {1, 1, 16, kGreyAlpha, false, {}, {0xABCD, 0x0001}}, 32, {0xABABAB}},
      {"Rgb8", {2, 1, 8, kRgb, false, {}, {1, 2, 3, 0xFD, 0xFE, 0xFF}}, 32, {0x010203, 0xFDFEFF}},
      {"Rgb16", {1, 1, 16, kRgb, false, {}, {0x1122, 0x3344, 0x55FF}}, 32, {0x113355}},
      {"Rgba8", {2, 1, 8, kRgba, false, {}, {9, 8, 7, 0, 1, 2, 3, 0x80}}, 32, {0x090807, 0x010203}},
      {"Rgba16", {1, 1, 16, kRgba, false, {}, {0xA000, 0xB0FF, 0xC0C0, 0}}, 32, {0xA0B0C0}},
  };

  // Interlaced: every pass lands on its own pixels (sides not multiples of 8).
  std::mt19937 random(7);
  for (auto [name, type, depth] :
       {std::tuple{"InterlacedIndexed4", kIndexed, 4}, std::tuple{"InterlacedGrey2", kGrey, 2},
        std::tuple{"InterlacedRgb8", kRgb, 8}, std::tuple{"InterlacedRgba16", kRgba, 16}}) {
    AcceptedPng c{name, {11, 9, depth, type, true, {}, {}}, type == kIndexed ? 8 : 32, {}};
    // Two colours for indices up to 15, so indices past the palette are tried with interlacing
    // too.
    if (type == kIndexed) c.fields.palette = {0xFFFFFF, 0x808080};
    const int channels = type == kRgb ? 3 : type == kRgba ? 4 : 1;
    // The largest sample at this depth, 3 at 2 bits and 65535 at 16. It serves as the mask for
    // random values and as the divisor when grey is spread.
    const unsigned most = (1u << depth) - 1;
    for (int i = 0; i < 11 * 9; ++i) {
      std::uint32_t rgb = 0;
      for (int ch = 0; ch < channels; ++ch) {
        const auto v = static_cast<std::uint16_t>(random() & most);
        c.fields.samples.push_back(v);
        // The byte the reader should give: at 2 bits a 2 becomes 2 * 255 / 3 = 170 (0xAA), and at
        // 16 bits 0x12FF becomes 0x12.
        const std::uint32_t byte = depth == 16 ? v >> 8u : depth == 8 ? v : v * 255u / most;
        // Channel 3 is alpha: it is stored in the samples but kept out of the expected colour.
        if (ch < 3) rgb = rgb << 8 | byte;
      }
      // Copies the single grey byte into all three channels: 0xAA becomes 0xAAAAAA.
      if (type == kGrey) rgb *= 0x010101;
      // An indexed picture expects the stored index itself, so the rgb worked out above is not
      // used for it.
      c.expected.push_back(type == kIndexed ? c.fields.samples.back() : rgb);
    }
    cases.push_back(c);
  }

  // The largest side accepted.
  AcceptedPng wide{"Width16384", {kMaxDibSide, 1, 1, kIndexed, false, {0}, {}}, 8, {}};
  // Pixels 0, 3, 6 and so on are 1, the others 0. With one palette entry, index 1 also lies past
  // the palette.
  for (int x = 0; x < kMaxDibSide; ++x) wide.fields.samples.push_back(x % 3 == 0);
  wide.expected.assign(wide.fields.samples.begin(), wide.fields.samples.end());
  cases.push_back(wide);
  return cases;
}

class PngAcceptedTest : public ::testing::TestWithParam<AcceptedPng> {};

TEST_P(PngAcceptedTest, ReadsEveryPixel) {
  const AcceptedPng& p = GetParam();
  Dib dib;
  LoadPngFromBytes(dib, MakePng(p.fields));
  // Depth and size are asserted first because the loops below index the expected pixels by them.
  ASSERT_EQ(dib.BitCount(), p.bits);
  ASSERT_EQ(dib.Width(), p.fields.width);
  ASSERT_EQ(dib.Height(), p.fields.height);
  for (int y = 0; y < dib.Height(); ++y)
    for (int x = 0; x < dib.Width(); ++x) {
      const std::uint32_t want = p.expected[static_cast<std::size_t>(y) * dib.Width() + x];
      if (p.bits == 8) {
        ASSERT_EQ(dib.PixelValue(x, y), want) << "at " << x << "," << y;
      } else {
        ASSERT_EQ(Rgb(dib, x, y), want) << "at " << x << "," << y;
        // A 32-bit pixel takes 4 bytes, so pixel 1 has its last byte at 7. It must be 0 even when
        // the PNG had alpha there.
        ASSERT_EQ(dib.ScanLine(y)[4 * x + 3], 0) << "unused byte at " << x << "," << y;
      }
    }
  if (p.bits == 8) {
    // The palette, then black.
    for (std::size_t i = 0; i < 256; ++i) {
      const std::uint32_t want = i < p.fields.palette.size() ? p.fields.palette[i] : 0;
      const RgbQuad c = dib.Colors()[i];
      // RgbQuad is filled blue first: 0x102030 gives {0x30, 0x20, 0x10, 0}.
      EXPECT_EQ(c, (RgbQuad{static_cast<std::uint8_t>(want), static_cast<std::uint8_t>(want >> 8),
                            static_cast<std::uint8_t>(want >> 16), 0}))
          << "entry " << i;
    }
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PngAcceptedTest, ::testing::ValuesIn(AcceptedPngs()),
                         [](const auto& param) { return param.param.name; });

struct RefusedPng {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::string message;  // ending in "..." : the message starts so
};

void PrintTo(const RefusedPng& p, std::ostream* os) {
  *os << p.name;
}

// A picture of noise, so that its compressed data is about as long as its pixels.
std::vector<std::uint8_t> NoisePng() {
  PngFields f{64, 64, 8, PNG_COLOR_TYPE_RGB, false, {}, {}};
  // A fixed seed gives the same noise in every run, so the cuts and damage below hit the same
  // bytes.
  std::mt19937 random(3);
  for (int i = 0; i < 64 * 64 * 3; ++i)
    f.samples.push_back(static_cast<std::uint16_t>(random() & 0xFF));
  return MakePng(f);
}

std::vector<RefusedPng> RefusedPngs() {
  const auto noise = NoisePng();
  // Takes the bytes by value, so noise stays whole for the other cases.
  auto cut = [](std::vector<std::uint8_t> b, std::size_t size) {
    b.resize(size);
    return b;
  };
  // Noise: signature, IHDR (25 bytes), then IDAT with its data from byte 41.
  auto badCrc = noise;
  // IHDR's data takes bytes 16 to 28 and its CRC bytes 29 to 32, so this flips a bit of the CRC
  // and leaves the header's values alone.
  badCrc[30] ^= 1;  // IHDR's CRC
  const auto iend = PngChunk("IEND", {});

  const auto grey1 = IhdrData(1, 1, 8, PNG_COLOR_TYPE_GRAY);
  // The 0 is the row's filter type, the 0x55 its only pixel.
  const auto oneGreyPixel = PngChunk("IDAT", Deflate({0, 0x55}));
  auto corruptData = oneGreyPixel;
  // The data starts at byte 8, after 4 bytes of length and 4 of type.
  corruptData[8] ^= 0xFF;  // the zlib header
  // Wraps the damaged data in a new chunk with a matching CRC, so that the decompression has to
  // fail and not the CRC check.
  corruptData =
      PngChunk("IDAT", std::vector<std::uint8_t>(corruptData.begin() + 8, corruptData.end() - 4));

  // 16384 x 16384 RGBA announced, a few bytes given.
  const auto huge = IhdrData(kMaxDibSide, kMaxDibSide, 8, PNG_COLOR_TYPE_RGB_ALPHA);
  // The pixels announced would take 16384 * 16384 * 4 bytes, 1 GiB, while this unpacks to 1000.
  const auto fewBytes = PngChunk("IDAT", Deflate(std::vector<std::uint8_t>(1000, 0)));

  const std::string tooLarge = "Invalid PNG (";
  // Of the cuts, 8 leaves the bare signature, 20 ends inside IHDR's data, and size - 12 drops just
  // the empty IEND chunk: a picture with all its pixels is still refused without its end. Headers
  // libpng would not write are put together from chunks, while the one 16385 wide can come from
  // MakePng.
  return {
      {"Empty", {}, "Invalid PNG."},
      {"Bmp", {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}, "Invalid PNG."},
      {"SignatureDamaged",
       [&] {
         auto b = noise;
         b[3] = 'g';
         return b;
       }(),
       "Invalid PNG."},
      {"CutInSignature", cut(noise, 5), "Invalid PNG."},
      {"CutAfterSignature", cut(noise, 8), "Stream read error"},
      {"CutInHeader", cut(noise, 20), "Stream read error"},
      {"CutInPixelData", cut(noise, noise.size() / 2), "Stream read error"},
      {"CutBeforeEnd", cut(noise, noise.size() - 12), "Stream read error"},
      {"HeaderCrc", badCrc, "Invalid PNG (IHDR: CRC error)."},
      {"CorruptPixelData", PngOfChunks({PngChunk("IHDR", grey1), corruptData, iend}),
       "Invalid PNG (..."},
      {"PixelDataMissing", PngOfChunks({PngChunk("IHDR", grey1), iend}), "Invalid PNG (..."},
      {"PaletteMissing",
       PngOfChunks(
           {PngChunk("IHDR", IhdrData(1, 1, 8, PNG_COLOR_TYPE_PALETTE)), oneGreyPixel, iend}),
       "Invalid PNG (..."},
      {"BitDepth3", PngOfChunks({PngChunk("IHDR", IhdrData(1, 1, 3, 0)), oneGreyPixel, iend}),
       "Invalid PNG (..."},
      {"WidthZero", PngOfChunks({PngChunk("IHDR", IhdrData(0, 1, 8, 0)), oneGreyPixel, iend}),
       "Invalid PNG (..."},
      {"Width16385",
       MakePng({kMaxDibSide + 1,
                1,
                1,
                PNG_COLOR_TYPE_GRAY,
                false,
                {},
                std::vector<std::uint16_t>(kMaxDibSide + 1, 1)}),
       "Invalid PNG (16385 x 1 pixels; at most 16384 on a side)."},
      {"Height20000", PngOfChunks({PngChunk("IHDR", IhdrData(1, 20000, 8, 0)), oneGreyPixel, iend}),
       "Invalid PNG (1 x 20000 pixels; at most 16384 on a side)."},
      {"WidthBeyond31Bits",
       PngOfChunks({PngChunk("IHDR", IhdrData(0x80000000u, 1, 8, 0)), oneGreyPixel, iend}),
       "Invalid PNG (..."},
      // Refused before the gigabyte is allocated.
      {"HugeWithFewBytes", PngOfChunks({PngChunk("IHDR", huge), fewBytes, iend}),
       "Invalid PNG (Not enough image data)."},
      {"HugeWithFewBytesCut", PngOfChunks({PngChunk("IHDR", huge), fewBytes}), "Stream read error"},
  };
}

class PngRefusedTest : public ::testing::TestWithParam<RefusedPng> {};

TEST_P(PngRefusedTest, GivesItsMessageAndKeepsTheBitmap) {
  const RefusedPng& p = GetParam();
  // Gives the bitmap a size, a pixel and a colour of its own, so that a load which fails halfway
  // and leaves traces is noticed.
  Dib dib;
  dib.SetWidth(3);
  dib.SetHeight(2);
  dib.ScanLine(1)[2] = 77;
  dib.Colors()[5] = RgbQuad{1, 2, 3, 0};
  try {
    LoadPngFromBytes(dib, p.bytes);
    FAIL() << "accepted";
  } catch (const DibError& e) {
    const std::string m = e.what();
    // "Invalid PNG (" has 13 characters. With ")." at the end and a length above 16, at least two
    // characters of libpng's or the reader's own reason must stand between the brackets.
    if (p.message.ends_with("..."))
      EXPECT_TRUE(m.starts_with(p.message.substr(0, p.message.size() - 3)) && m.ends_with(").") &&
                  m.size() > p.message.size())
          << m;
    else
      EXPECT_EQ(m, p.message);
  }
  // Reached after the expected error only, since FAIL returns from the test and an exception of
  // another type leaves it.
  EXPECT_EQ(dib.BitCount(), 8);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.ScanLine(1)[2], 77);
  EXPECT_EQ(dib.Colors()[5], (RgbQuad{1, 2, 3, 0}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngRefusedTest, ::testing::ValuesIn(RefusedPngs()),
                         [](const auto& param) { return param.param.name; });

TEST(PngWriteTest, EightBitBitmapMakesAnIndexedPngThatReadsBackTheSame) {
  Dib dib;
  dib.SetWidth(13);  // rows padded in the bitmap, not in the PNG
  dib.SetHeight(5);
  std::mt19937 random(11);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) dib.ScanLine(y)[x] = static_cast<std::uint8_t>(random());
  // Reserved stays 0, as a PLTE entry has just three bytes and could not bring another value back.
  for (auto& c : dib.Colors())
    c = RgbQuad{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                static_cast<std::uint8_t>(random()), 0};

  const std::vector<std::uint8_t> png = SavePngToBytes(dib);
  // IHDR: 8 bits, indexed, not interlaced; then a PLTE of all 256 entries.
  ASSERT_GT(png.size(), 41u);
  // IHDR's data starts at byte 16 with 8 bytes of width and height, which puts the depth at 24,
  // the colour type at 25 and the interlace method at 28.
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png[28], 0);
  // IHDR ends with its CRC at byte 32, so the next chunk has its length at 33 to 36 and its type
  // at 37 to 40.
  EXPECT_EQ(std::string(png.begin() + 37, png.begin() + 41), "PLTE");
  // 256 entries of 3 bytes are 768, which fits the two low bytes of the big-endian length.
  EXPECT_EQ((png[35] << 8) | png[36], 768);

  Dib back;
  LoadPngFromBytes(back, png);
  // The round trip must keep depth and size before the pixels can be compared one by one.
  ASSERT_EQ(back.BitCount(), 8);
  ASSERT_EQ(back.Width(), 13);
  ASSERT_EQ(back.Height(), 5);
  EXPECT_EQ(back.Colors(), dib.Colors());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) ASSERT_EQ(back.PixelValue(x, y), dib.PixelValue(x, y));
}

TEST(PngWriteTest, OnlyNonEmptyEightBitBitmapsAreWritten) {
  // Never given a width or height, so there are no pixels to write.
  Dib empty;
  EXPECT_THROW(SavePngToBytes(empty), DibError);
  Dib deep;
  // This one has a pixel, so the depth is the reason for the refusal, and the message must name
  // it.
  deep.SetBitCount(32);
  deep.SetWidth(1);
  deep.SetHeight(1);
  try {
    SavePngToBytes(deep);
    FAIL();
  } catch (const DibError& e) {
    EXPECT_STREQ(e.what(), "Invalid DIB bit count (32).");
  }
}

}  // namespace
}  // namespace kestrin
