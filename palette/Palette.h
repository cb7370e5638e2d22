// The 16 display colours of pixel values 0..15 and the conversions between
// window colours and the GBA's 15-bit colours.
#pragma once

#include <array>
#include <cstdint>

namespace kestrin {

// 0x00BBGGRR: red in bits 0..7, green in 8..15, blue in 16..23.
using TColor = std::uint32_t;
// Red in bits 0..4, green in 5..9, blue in 10..14; bit 15 carries nothing.
using GbaColor = std::uint16_t;

constexpr int kPaletteSize = 16;

// The colours of pixel values 0..15.
using PaletteColors = std::array<TColor, kPaletteSize>;

constexpr PaletteColors kDefaultPalette = {0xFFFFFF, 0x000000, 0x0000FF, 0xD0C8D8, 0, 0, 0, 0,
                                           0,        0,        0,        0,        0, 0, 0, 0};

constexpr TColor MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}
constexpr std::uint8_t RedOf(TColor c) {
  return static_cast<std::uint8_t>(c);
}
constexpr std::uint8_t GreenOf(TColor c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueOf(TColor c) {
  return static_cast<std::uint8_t>(c >> 16);
}

// Each 5-bit channel c becomes c * 8 (31 gives 248); bit 15 is ignored.
TColor ColorFromGba(GbaColor value);
// Each channel keeps its top five bits; the top byte is ignored.
GbaColor GbaFromColor(TColor color);

// destination[i] = conversion of source[i] for i < count; nothing for count <= 0.
void PaletteFromGba(const GbaColor* source, TColor* destination, std::int32_t count);
void PaletteToGba(const TColor* source, GbaColor* destination, std::int32_t count);

}  // namespace kestrin
