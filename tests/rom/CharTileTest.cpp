/*
 * Checks ConvertCharTile, which packs 8 by 12 pixels of two bits each into a tile of two bit
 * planes and unpacks them again. Hand-worked tiles pin the layout down, and a slow reference
 * encoder and decoder confirm it on random data. Encode and Decode take both buffers by value, so
 * a test can fill the destination with stale data and see that nothing of it survives.
 */
#include "rom/CharTile.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>

namespace kestrin {
namespace {

using Tile = std::array<std::uint8_t, kCharTileBytes>;
using Pixels = std::array<std::uint8_t, kPixelCount>;

// The layout stated pixel by pixel, as plainly as it can be said: the
// plane-0 byte is 8 * (y / 4) + x / 2, the plane-1 byte four further on, and
// the bit 4 * (x % 2) + y % 4.
Tile ReferenceEncode(const Pixels& pixels) {
  Tile tile{};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) {
      // Pixel (7, 11) gives byte 8 * 2 + 3 = 19 and bit 4 * 1 + 3 = 7, so a value of 3 there sets
      // 0x80 in bytes 19 and 23.
      const int byte = 8 * (y / 4) + x / 2, bit = 4 * (x % 2) + y % 4;
      const int v = pixels[8 * y + x];
      // Only the two low bits of a value count; higher ones are dropped without an error.
      if (v & 1) tile[byte] |= static_cast<std::uint8_t>(1 << bit);
      if (v & 2) tile[byte + 4] |= static_cast<std::uint8_t>(1 << bit);
    }
  return tile;
}

Pixels ReferenceDecode(const Tile& tile) {
  Pixels pixels{};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) {
      const int byte = 8 * (y / 4) + x / 2, bit = 4 * (x % 2) + y % 4;
      // The shift binds tighter than the or, so the plane-1 bit alone moves up to become the 2 of
      // the value.
      pixels[8 * y + x] =
          static_cast<std::uint8_t>(((tile[byte] >> bit) & 1) | ((tile[byte + 4] >> bit) & 1) << 1);
    }
  return pixels;
}

Tile Encode(Pixels pixels, Tile tile = {}) {
  ConvertCharTile(tile, pixels, RomDirection::ToRom);
  return tile;
}

Pixels Decode(Tile tile, Pixels pixels = {}) {
  ConvertCharTile(tile, pixels, RomDirection::FromRom);
  return pixels;
}

// Tiles are compared as text so that a failure prints readable bytes. Two digits, a space and the
// closing null fill buf exactly.
std::string Hex(const Tile& t) {
  std::string s;
  char buf[4];
  for (auto b : t) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    s += buf;
  }
  return s;
}

TEST(CharTileTest, WorkedExamples) {
  struct Case {
    const char* name;
    std::map<std::pair<int, int>, int> pixels;  // (column, row) -> value; the rest 0
    int every;                                  // value of every other pixel
    std::map<int, int> tile;                    // byte -> value; the rest 0 (or FF)
  };
  std::map<std::pair<int, int>, int> row0, column0;
  for (int x = 0; x < 8; ++x) row0[{x, 0}] = 1;
  for (int y = 0; y < 12; ++y) column0[{0, y}] = 2;
  // In the last case the values count modulo 4: 5 acts as 1, 14 as 2, 15 as 3 and 200 as 0. So 14
  // in column 1 sets only bit 4 of byte 4, and 15 in column 2 sets bit 0 of bytes 1 and 5.
  const Case cases[] = {
      {"(0,0)=1", {{{0, 0}, 1}}, 0, {{0, 0x01}}},
      {"(1,0)=2", {{{1, 0}, 2}}, 0, {{4, 0x10}}},
      {"(7,11)=3", {{{7, 11}, 3}}, 0, {{19, 0x80}, {23, 0x80}}},
      {"row 0 all 1", row0, 0, {{0, 0x11}, {1, 0x11}, {2, 0x11}, {3, 0x11}}},
      {"column 0 all 2", column0, 0, {{4, 0x0F}, {12, 0x0F}, {20, 0x0F}}},
      {"every pixel 3", {}, 3, {}},
      {"values above 3",
       {{{0, 0}, 5}, {{1, 0}, 14}, {{2, 0}, 15}, {{3, 0}, 200}},
       0,
       {{0, 0x01}, {1, 0x01}, {4, 0x10}, {5, 0x01}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pixels pixels;
    pixels.fill(static_cast<std::uint8_t>(c.every));
    for (auto [at, v] : c.pixels) pixels[8 * at.second + at.first] = static_cast<std::uint8_t>(v);
    Tile expected;
    // With every pixel 3, both planes are full, so each byte of the tile is FF.
    expected.fill(c.every == 3 ? 0xFF : 0x00);
    for (auto [byte, v] : c.tile) expected[byte] = static_cast<std::uint8_t>(v);
    // Encoding clears whatever the tile held before.
    Tile stale;
    stale.fill(0x5A);
    EXPECT_EQ(Hex(Encode(pixels, stale)), Hex(expected));
  }
}

TEST(CharTileTest, DecodeA5InByteZero) {
  Tile tile{};
  tile[0] = 0xA5;
  Pixels stale;
  stale.fill(77);  // decoding overwrites values above 3
  Pixels expected{};
  // 0xA5 is 1010 0101 in binary. The low half, read from its lowest bit, gives rows 0 to 3 of
  // column 0; the high half gives the same rows of column 1.
  const int column0[4] = {1, 0, 1, 0}, column1[4] = {0, 1, 0, 1};
  for (int y = 0; y < 4; ++y) {
    expected[8 * y] = static_cast<std::uint8_t>(column0[y]);
    expected[8 * y + 1] = static_cast<std::uint8_t>(column1[y]);
  }
  EXPECT_EQ(Decode(tile, stale), expected);
}

TEST(CharTileTest, AgreesWithThePlainLayoutOnRandomCharsAndRoundTrips) {
  // The fixed seed repeats the same characters on each run, so a failing round can be found again.
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    Pixels pixels;
    // Drawn from the whole byte range, so values above 3 are covered too.
    for (auto& p : pixels) p = static_cast<std::uint8_t>(byte(rng));
    const Tile tile = Encode(pixels);
    ASSERT_EQ(Hex(tile), Hex(ReferenceEncode(pixels)));

    Pixels low;  // encoding then decoding keeps each value modulo 4
    for (int i = 0; i < kPixelCount; ++i) low[i] = pixels[i] & 3;
    ASSERT_EQ(Decode(tile), low);

    Tile random;
    for (auto& b : random) b = static_cast<std::uint8_t>(byte(rng));
    ASSERT_EQ(Decode(random), ReferenceDecode(random));
    // The 96 pixels of two bits fill the tile's 192 bits with none to spare, so any tile, not just
    // an encoded one, must come back unchanged.
    ASSERT_EQ(Hex(Encode(Decode(random))), Hex(random));
  }
}

}  // namespace
}  // namespace kestrin
