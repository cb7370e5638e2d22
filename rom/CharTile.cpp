#include "rom/CharTile.h"

namespace kestrin {

namespace {

// A plane byte holds two columns of four rows; spreading one column's four
// row bits over it and back is done through small tables so that a whole
// tile costs a few dozen lookups.
struct Tables {
  // Decode: plane byte -> the 8 bits of column 2p (low) and 2p + 1 (high),
  // per row r of the band: bit r of the low nibble and bit r of the high one.
  std::uint8_t rowPair[256][4];
  constexpr Tables() : rowPair{} {
    for (int b = 0; b < 256; ++b)
      for (int r = 0; r < 4; ++r)
        rowPair[b][r] = static_cast<std::uint8_t>(((b >> r) & 1) | ((b >> (4 + r)) & 1) << 1);
  }
};
constexpr Tables kTables;

}  // namespace

void ConvertCharTile(std::span<std::uint8_t, kCharTileBytes> tile,
                     std::span<std::uint8_t, kPixelCount> pixels, RomDirection direction) {
  for (int band = 0; band < 3; ++band) {
    std::uint8_t* plane0 = tile.data() + 8 * band;
    std::uint8_t* plane1 = plane0 + 4;
    std::uint8_t* rows = pixels.data() + 32 * band;  // 4 rows of 8
    for (int p = 0; p < 4; ++p) {
      std::uint8_t* left = rows + 2 * p;  // column 2p of the band's first row
      if (direction == RomDirection::ToRom) {
        unsigned lo = 0, hi = 0;
        for (int r = 0; r < 4; ++r) {
          const unsigned a = left[8 * r], b = left[8 * r + 1];
          lo |= (a & 1u) << r | (b & 1u) << (4 + r);
          hi |= ((a >> 1) & 1u) << r | ((b >> 1) & 1u) << (4 + r);
        }
        plane0[p] = static_cast<std::uint8_t>(lo);
        plane1[p] = static_cast<std::uint8_t>(hi);
      } else {
        const std::uint8_t* bits0 = kTables.rowPair[plane0[p]];
        const std::uint8_t* bits1 = kTables.rowPair[plane1[p]];
        for (int r = 0; r < 4; ++r) {
          // Each pair holds the column 2p bit in bit 0 and the 2p + 1 bit in bit 1.
          left[8 * r] = static_cast<std::uint8_t>((bits0[r] & 1) | (bits1[r] & 1) << 1);
          left[8 * r + 1] = static_cast<std::uint8_t>((bits0[r] >> 1) | (bits1[r] >> 1) << 1);
        }
      }
    }
  }
}

}  // namespace kestrin
