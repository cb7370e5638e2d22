#include "layout/NamedCodecs.h"

#include <array>

namespace kestrin {

namespace {

constexpr std::array kCodecs = {
    NamedCodec{"linear-1bpp", 1, false}, NamedCodec{"gb-2bpp", 2, true},
    NamedCodec{"nes-2bpp", 2, true},     NamedCodec{"snes-4bpp", 4, true},
    NamedCodec{"gba-4bpp", 4, true},     NamedCodec{"nds-1bpp", 1, false},
    NamedCodec{"nds-2bpp", 2, false},    NamedCodec{"nds-4bpp", 4, false},
};

// One unit of the codec, a tile or a whole cell: its bits and its size in bits.
struct Unit {
  GlyphBits bits;
  std::uint32_t size = 0;
};

Unit MakeUnit(const NamedCodec& codec, int width, int height) {
  const std::string_view name = codec.name;
  const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
  Unit unit;
  auto& [planes, x, y] = unit.bits;
  x.resize(w);
  y.resize(h);
  if (name == "linear-1bpp") {
    const std::uint32_t row = (w + 7) / 8 * 8;
    planes = {0};
    for (std::uint32_t i = 0; i < w; ++i) x[i] = i;
    for (std::uint32_t j = 0; j < h; ++j) y[j] = j * row;
    unit.size = h * row;
  } else if (name.starts_with("nds-")) {
    const auto bpp = static_cast<std::uint32_t>(codec.bpp);
    for (std::uint32_t p = 0; p < bpp; ++p) planes.push_back(p);
    for (std::uint32_t i = 0; i < w; ++i) x[i] = i * bpp;
    for (std::uint32_t j = 0; j < h; ++j) y[j] = j * w * bpp;
    unit.size = w * h * bpp;
  } else {
    // The 8 x 8 tiles. Most significant plane first, as the bits are listed.
    std::uint32_t rowBits = 0;
    if (name == "gb-2bpp") {
      planes = {8, 0};
      rowBits = 16;
    } else if (name == "nes-2bpp") {
      planes = {64, 0};
      rowBits = 8;
    } else if (name == "snes-4bpp") {
      planes = {136, 128, 8, 0};
      rowBits = 16;
    } else {  // gba-4bpp: the low nibble is the left pixel, its top bit the value's
      planes = {0, 1, 2, 3};
      rowBits = 32;
    }
    for (std::uint32_t i = 0; i < 8; ++i)
      x[i] = name == "gba-4bpp" ? (i / 2) * 8 + (i % 2 == 0 ? 4 : 0) : i;
    for (std::uint32_t j = 0; j < 8; ++j) y[j] = j * rowBits;
    unit.size = 64 * static_cast<std::uint32_t>(codec.bpp);  // every bit a pixel's
  }
  return unit;
}

}  // namespace

std::span<const NamedCodec> NamedCodecs() {
  return kCodecs;
}

const NamedCodec* FindNamedCodec(std::string_view name) {
  for (const NamedCodec& codec : kCodecs)
    if (codec.name == name) return &codec;
  return nullptr;
}

GlyphBits NamedCodecBits(const NamedCodec& codec, std::string_view tiles, int width, int height) {
  const bool tiled = tiles.empty() ? codec.tiled : true;
  const bool columns = tiles == "columns";
  const int unitWidth = tiled ? 8 : width, unitHeight = tiled ? 8 : height;
  const Unit unit = MakeUnit(codec, unitWidth, unitHeight);
  // The units lie in rows (or columns) of a grid; a unit's place adds to
  // the column's offset and the row's, so the cell keeps one x and one y a
  // pixel, as a GfxLayout of several tiles does.
  const auto across = static_cast<std::uint32_t>((width + unitWidth - 1) / unitWidth);
  const auto down = static_cast<std::uint32_t>((height + unitHeight - 1) / unitHeight);
  const std::uint32_t columnStep = (columns ? down : 1) * unit.size;
  const std::uint32_t rowStep = (columns ? 1 : across) * unit.size;
  GlyphBits bits;
  bits.planes = unit.bits.planes;
  for (int i = 0; i < width; ++i)
    bits.x.push_back(unit.bits.x[static_cast<std::size_t>(i % unitWidth)] +
                     static_cast<std::uint32_t>(i / unitWidth) * columnStep);
  for (int j = 0; j < height; ++j)
    bits.y.push_back(unit.bits.y[static_cast<std::size_t>(j % unitHeight)] +
                     static_cast<std::uint32_t>(j / unitHeight) * rowStep);
  return bits;
}

}  // namespace kestrin
