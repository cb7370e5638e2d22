// The pixel forms that consoles and their games share, each made into the
// bit offsets of a cell so that one decoder reads them all.
#pragma once

#include <span>
#include <string_view>

#include "layout/Layout.h"

namespace kestrin {

struct NamedCodec {
  std::string_view name;
  int bpp;
  // True for a form of 8 x 8 tiles (a larger cell is cut into tiles, in rows
  // unless told otherwise); false for rows of bits over the whole cell,
  // unless tiles are asked for.
  bool tiled;
};

// linear-1bpp: rows of whole bytes, the leftmost pixel in the top bit.
// gb-2bpp (also SNES 2bpp): a tile row is two bytes, plane 0 then plane 1.
// nes-2bpp: a tile is 8 bytes of plane 0, then 8 of plane 1.
// snes-4bpp: planes 0 and 1 as gb-2bpp, then planes 2 and 3 the same way.
// gba-4bpp: a byte holds two pixels, the left one in the low nibble.
// nds-1bpp, nds-2bpp, nds-4bpp: one stream of bits, row after row, each
// pixel's value most significant bit first.
std::span<const NamedCodec> NamedCodecs();
const NamedCodec* FindNamedCodec(std::string_view name);

// The bits of a width x height cell in the codec. tiles is "rows",
// "columns" or "" for the codec's own default.
GlyphBits NamedCodecBits(const NamedCodec& codec, std::string_view tiles, int width, int height);

}  // namespace kestrin
