// Where a glyph's pixels land in a char's cell.
#pragma once

#include "faces/GlyphImage.h"
#include "font/FontStore.h"

namespace kestrin {

constexpr int kDefaultBaseline = 9;  // the row the letters stand on, from the top

// Sets the cell's pixels to the glyph: its pixel (col, row) lands at
// x = left + col, y = baseline - top + row, clipped to the 8 x 12 cell; the
// rest of the cell is 0. The width is left alone. True when ink (a value
// other than 0) fell outside the cell: the glyph is cut.
bool PlaceGlyph(const GlyphImage& glyph, int baseline, CharRecord& record);

}  // namespace kestrin
