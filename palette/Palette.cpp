/*
 * Converts colours between the two layouts by shifting each channel three bits, so a GBA colour's
 * fifteen bits survive a round trip.
 */
#include "palette/Palette.h"

namespace kestrin {

TColor ColorFromGba(GbaColor value) {
  const TColor red = (value & 0x1Fu) * 8;
  const TColor green = ((value >> 5) & 0x1Fu) * 8;
  const TColor blue = ((value >> 10) & 0x1Fu) * 8;
  return red | green << 8 | blue << 16;
}

GbaColor GbaFromColor(TColor color) {
  // Rounds down: red 0xFF gives 31 and comes back as 248, while 0xD8 gives 27 and comes back
  // unchanged.
  return static_cast<GbaColor>((BlueOf(color) >> 3) << 10 | (GreenOf(color) >> 3) << 5 |
                               (RedOf(color) >> 3));
}

void PaletteFromGba(const GbaColor* source, TColor* destination, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) destination[i] = ColorFromGba(source[i]);
}

void PaletteToGba(const TColor* source, GbaColor* destination, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) destination[i] = GbaFromColor(source[i]);
}

}  // namespace kestrin
