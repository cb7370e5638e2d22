// Find Widths on images of noise with a width table planted, or none.
#include "layout/FindWidths.h"

#include <gtest/gtest.h>

#include "LayoutFixtures.h"

namespace kestrin {
namespace {

using test::Noise;

// A font of count chars whose char c is drawn, when drawn(c), with its
// rightmost pixel in column ink[c] - 1 and noise to its left.
struct Glyphs {
  // The pixels are what FindWidths gets; ink is the known answer, 0 for a blank char.
  LayoutFont font;
  std::vector<int> ink;
};

Glyphs MakeGlyphs(int count, int cell, const std::function<bool(int)>& drawn, unsigned seed) {
  Glyphs g;
  g.font.count = count;
  g.font.cellWidth = cell;
  g.font.cellHeight = 10;
  g.font.bpp = 2;
  g.font.pixels.assign(std::size_t(count) * g.font.CellPixels(), 0);
  g.font.widths.assign(std::size_t(count), 0);
  // A fixed seed gives the same font on every run. Blank chars take no numbers from it, so a
  // change to drawn also changes the glyphs after it.
  std::mt19937 rng(seed);
  for (int c = 0; c < count; ++c) {
    // From 1 to cell, as 0 is kept for blank chars.
    const int ink = drawn(c) ? 1 + int(rng() % unsigned(cell)) : 0;
    g.ink.push_back(ink);
    if (!ink) continue;
    std::uint8_t* glyph = g.font.Glyph(c);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < ink - 1; ++x) glyph[y * cell + x] = std::uint8_t(rng() % 4);
    // One pixel from 1 to 3 in the last column makes the ink width exact, as the noise to its left
    // may be 0 anywhere. With ink 5, noise fills columns 0 to 3 and this pixel is in column 4.
    glyph[int(rng() % 10) * cell + ink - 1] = std::uint8_t(1 + rng() % 3);
  }
  return g;
}

// Writes the ink widths plus add as a table at at; every spoil-th drawn
// char from the first gets a wrong entry.
void Plant(std::vector<std::uint8_t>& image, const Glyphs& g, const WidthsCandidate& table,
           int spoiled) {
  int drawn = 0;
  for (int c = 0; c < g.font.count; ++c) {
    // A blank char's entry is 0 without add; only drawn chars count towards the agreement.
    int value = g.ink[std::size_t(c)] ? g.ink[std::size_t(c)] + table.add : 0;
    // The first spoiled drawn chars get an entry one too large. Blank chars do not use up the
    // count, because && stops before the increment.
    if (g.ink[std::size_t(c)] && drawn++ < spoiled) value += 1;
    if (table.bits == 8) {
      image[table.at + std::size_t(c)] = std::uint8_t(value);
      continue;
    }
    std::uint8_t& byte = image[table.at + std::size_t(c / 2)];
    // Two chars share byte c / 2. Char 3 with the low nibble first goes to the high half of byte
    // 1. The other half is kept, since it may already hold the neighbour's entry. Values must be
    // below 16; the largest planted here is 13.
    const bool low = (c % 2 == 0) == (table.order == NibbleOrder::LowFirst);
    byte = low ? std::uint8_t((byte & 0xF0) | (value & 0x0F))
               : std::uint8_t((byte & 0x0F) | (value & 0x0F) << 4);
  }
}

TEST(FindWidths, InkWidthIsTheRightmostDrawnColumnPlusOne) {
  // Every third char is blank, so a width of 0 is checked as well.
  Glyphs g = MakeGlyphs(
      40, 12, [](int c) { return c % 3 != 0; }, 1);
  EXPECT_EQ(InkWidths(g.font), g.ink);
}

TEST(FindWidths, APlantedTableIsFoundFirstWithItsAgreement) {
  struct Case {
    const char* name;
    int count, cell;
    std::function<bool(int)> drawn;
    WidthsCandidate table;
    int spoiled;
  };
  auto ascii = [](int c) { return c > 32 && c < 127; };
  auto every = [](int) { return true; };
  // Between them the tables cover both entry sizes, both nibble orders, an odd address and both
  // ends of the image. The spoiled entries leave at least 90% agreeing; the closest is 461 of 512,
  // just over.
  const std::vector<Case> cases = {
      {"a byte a char, plus 1", 256, 14, ascii, {0x3001, 8, NibbleOrder::LowFirst, 1}, 3},
      {"nibbles low first", 256, 12, ascii, {0x10000, 4, NibbleOrder::LowFirst, 0}, 0},
      {"nibbles high first, plus 2, at the image's start",
       255,
       8,
       every,
       {0, 4, NibbleOrder::HighFirst, 2},
       10},
      {"a byte a char, at the image's end",
       512,
       16,
       every,
       {(1 << 20) - 512, 8, NibbleOrder::LowFirst, 3},
       51},
      // Every other char blank: no two drawn chars share a byte of nibbles,
      // so every place is tried.
      {"nibbles, every other char drawn",
       128,
       8,
       [](int c) { return c % 2 == 1; },
       {0x4567, 4, NibbleOrder::LowFirst, 1},
       6},
      {"a byte a char, few chars drawn",
       64,
       8,
       [](int c) { return c % 16 == 5; },
       {0x777, 8, NibbleOrder::LowFirst, 0},
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Glyphs g = MakeGlyphs(k.count, k.cell, k.drawn, 2);
    auto image = Noise(1 << 20, 3);
    Plant(image, g, k.table, k.spoiled);
    const auto found = FindWidths(image, g.font);
    ASSERT_FALSE(found.empty());
    WidthsCandidate expected = k.table;
    // Plant leaves the table's own counts unset, so they are worked out here: of the 94 drawn
    // ASCII chars with 3 spoiled, 91 must agree.
    expected.drawn = int(std::count_if(g.ink.begin(), g.ink.end(), [](int w) { return w > 0; }));
    expected.agreeing = expected.drawn - k.spoiled;
    // The whole candidate is compared, but only the first: others may follow it in the list.
    EXPECT_EQ(found[0], expected) << DescribeWidthsCandidate(found[0]);
  }
}

TEST(FindWidths, AgreementBelowTheThresholdIsNotFound) {
  // 95 drawn chars: 86 agreeing is 90.5%, 85 is 89.5%.
  const Glyphs g = MakeGlyphs(
      95, 10, [](int) { return true; }, 4);
  const WidthsCandidate table{0x2000, 8, NibbleOrder::LowFirst, 0};
  for (int spoiled : {9, 10}) {
    auto image = Noise(1 << 16, 5);
    Plant(image, g, table, spoiled);
    const auto found = FindWidths(image, g.font);
    if (spoiled == 9) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].at, 0x2000u);
      EXPECT_EQ(found[0].agreeing, 86);
      // The percentage is cut and not rounded: 86 of 95 is 90.5%.
      EXPECT_EQ(DescribeWidthsCandidate(found[0]), "0x2000: 8 bits, ink width: 90% (86 of 95)");
    } else {
      // gtest evaluates the message only on failure, when found is not empty, so found[0] is there
      // to read.
      EXPECT_TRUE(found.empty()) << DescribeWidthsCandidate(found[0]);
    }
  }
}

TEST(FindWidths, ATableIsFoundAtEveryPlaceWhereNoEntryMayDisagree) {
  // 8 drawn chars must all agree: a single run of entries is looked for,
  // whatever place it starts at.
  const Glyphs g = MakeGlyphs(
      8, 12, [](int) { return true; }, 10);
  for (auto [bits, order] :
       {std::pair{8, NibbleOrder::LowFirst}, std::pair{4, NibbleOrder::HighFirst}}) {
    auto image = Noise(1 << 16, 11);
    std::vector<std::uint64_t> planted;
    for (std::uint64_t i = 0; i < 8; ++i) {
      // The places are 0x101 apart: 0x1000, 0x1101, 0x1202 and so on. Their remainders by 8 run
      // from 0 to 7, and a table of at most 8 bytes does not reach the next.
      planted.push_back(0x1000 + 0x100 * i + i);
      Plant(image, g, {planted.back(), bits, order, 1}, 0);
    }
    const auto found = FindWidths(image, g.font);
    std::vector<std::uint64_t> places;
    for (const WidthsCandidate& candidate : found) places.push_back(candidate.at);
    // The lists must be equal, so the places come in rising order and the noise adds none. One
    // wrong entry in 8 would leave 87.5%, below the threshold.
    EXPECT_EQ(places, planted) << bits << " bits";
  }
}

TEST(FindWidths, NoiseHoldsNoTable) {
  const Glyphs g = MakeGlyphs(
      256, 12, [](int c) { return c >= 32; }, 6);
  EXPECT_TRUE(FindWidths(Noise(1 << 20, 7), g.font).empty());
}

TEST(FindWidths, AFontWithNothingDrawnIsRefused) {
  const Glyphs g = MakeGlyphs(
      16, 8, [](int) { return false; }, 8);
  // With no ink there is nothing to compare a table with, so this is an error and not an empty
  // result.
  EXPECT_THROW(FindWidths(Noise(4096, 9), g.font), LayoutError);
}

// The last two numbers are the agreeing and the drawn chars. The key gives only the place, the
// bits and, for nibbles, their order; add and the counts appear in the description alone.
TEST(FindWidths, ACandidateReadsAsADescriptionKey) {
  EXPECT_EQ(WidthsCandidateKey({0x51B018, 4, NibbleOrder::LowFirst, 1, 250, 256}),
            "widths = { form = \"table\", at = 0x51B018, bits = 4, nibble_order = \"low-first\" }");
  EXPECT_EQ(DescribeWidthsCandidate({0x51B018, 4, NibbleOrder::HighFirst, 1, 250, 256}),
            "0x51B018: 4 bits, high nibble first, ink width + 1: 97% (250 of 256)");
  EXPECT_EQ(WidthsCandidateKey({0x80, 8, NibbleOrder::LowFirst, 0, 1, 1}),
            "widths = { form = \"table\", at = 0x80, bits = 8 }");
}

}  // namespace
}  // namespace kestrin
