// A char as the ROM stores it: 24 bytes, 2 bits per pixel, in three bands of
// four rows, each band a plane of bit 0 then a plane of bit 1; within a plane
// byte p holds column 2p in bits 0..3 and column 2p + 1 in bits 4..7, one bit
// per row from the top.
#pragma once

#include <cstdint>
#include <span>

#include "font/FontStore.h"

namespace kestrin {

constexpr int kCharTileBytes = 24;

enum class RomDirection { ToRom, FromRom };

// ToRom encodes the 96 pixel values (modulo 4) into the tile, clearing it
// first; FromRom decodes the tile into all 96 pixel bytes (0..3).
void ConvertCharTile(std::span<std::uint8_t, kCharTileBytes> tile,
                     std::span<std::uint8_t, kPixelCount> pixels, RomDirection direction);

}  // namespace kestrin
