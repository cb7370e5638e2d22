#include "faces/GlyphPlacement.h"

#include <algorithm>

namespace kestrin {

bool PlaceGlyph(const GlyphImage& glyph, int baseline, CharRecord& record) {
  std::fill(std::begin(record.Pixels), std::end(record.Pixels), std::uint8_t{0});
  bool cut = false;
  for (int row = 0; row < glyph.rows; ++row) {
    const int y = baseline - glyph.top + row;
    for (int col = 0; col < glyph.width; ++col) {
      const std::uint8_t value = glyph.At(col, row);
      if (value == 0) continue;
      const int x = glyph.left + col;
      if (x < 0 || x >= kCellWidth || y < 0 || y >= kCellHeight) {
        cut = true;
        continue;
      }
      record.Pixels[kRecordColumns * y + x] = value;
    }
  }
  return cut;
}

}  // namespace kestrin
