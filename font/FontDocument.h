// The document the editor works on: the three fonts and the 16 display
// colours, both of which the font file holds. A plain value: the window wraps
// it with change signals and an undo history; batch commands use it alone.
#pragma once

#include <cstring>

#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

struct FontDocument {
  FontSet FontData = {};
  PaletteColors Palette = kDefaultPalette;

  friend bool operator==(const FontDocument& a, const FontDocument& b) {
    return std::memcmp(a.FontData, b.FontData, sizeof a.FontData) == 0 && a.Palette == b.Palette;
  }
};

inline const std::uint8_t* FontDataBytes(const FontSet& fonts) {
  return reinterpret_cast<const std::uint8_t*>(fonts);
}
inline std::uint8_t* FontDataBytes(FontSet& fonts) {
  return reinterpret_cast<std::uint8_t*>(fonts);
}

}  // namespace kestrin
