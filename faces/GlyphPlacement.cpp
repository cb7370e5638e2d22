/*
 * Copies a glyph's ink into a cleared cell and, in the same pass, measures how far it reaches past
 * each edge.
 */
#include "faces/GlyphPlacement.h"

#include <algorithm>

namespace kestrin {

CellCut PlaceGlyph(const GlyphImage& glyph, int baseline, CharRecord& record) {
  std::fill(std::begin(record.Pixels), std::end(record.Pixels), std::uint8_t{0});
  CellCut cut;
  for (int row = 0; row < glyph.rows; ++row) {
    const int y = baseline - glyph.top + row;
    for (int col = 0; col < glyph.width; ++col) {
      const std::uint8_t value = glyph.At(col, row);
      if (value == 0) continue;
      const int x = glyph.left + col;
      const bool inside = x >= 0 && x < kCellWidth && y >= 0 && y < kCellHeight;
      // Within an edge the distance is 0 or less and changes nothing; ink at y = -2 makes top 2,
      // at y = 13 bottom 2.
      cut.top = std::max(cut.top, -y);
      cut.bottom = std::max(cut.bottom, y - (kCellHeight - 1));
      cut.left = std::max(cut.left, -x);
      cut.right = std::max(cut.right, x - (kCellWidth - 1));
      if (inside) record.Pixels[kRecordColumns * y + x] = value;
    }
  }
  return cut;
}

}  // namespace kestrin
