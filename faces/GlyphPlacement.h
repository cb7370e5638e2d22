// Where a glyph's pixels land in a char's cell.
#pragma once

#include "faces/GlyphImage.h"
#include "font/FontStore.h"

namespace kestrin {

constexpr int kDefaultBaseline = 9;  // the row the letters stand on, from the top

// How far a glyph's ink reaches out of the cell on each side: rows above row
// 0 and below row 11, columns left of column 0 and right of column 7, each
// counted from the cell's edge to the farthest pixel of ink. All 0: not cut.
struct CellCut {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;

  bool Any() const { return top > 0 || bottom > 0 || left > 0 || right > 0; }
  explicit operator bool() const { return Any(); }
  bool operator==(const CellCut&) const = default;
};

// Sets the cell's pixels to the glyph: its pixel (col, row) lands at
// x = left + col, y = baseline - top + row, clipped to the 8 x 12 cell; the
// rest of the cell is 0. The width is left alone. Returns what of its ink (a
// value other than 0) fell outside the cell.
CellCut PlaceGlyph(const GlyphImage& glyph, int baseline, CharRecord& record);

}  // namespace kestrin
