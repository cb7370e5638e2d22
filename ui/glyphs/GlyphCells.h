// The preview of glyphs brought in: each char's cell as it will be, in the
// palette's colours.
#pragma once

#include <QImage>
#include <vector>

#include "faces/GlyphImport.h"
#include "palette/Palette.h"

namespace kestrin {

// A picture 2 + 16 * 28 pixels wide and 2 + 40 pixels high a row of cells
// (one row at least) on a grey ground. Each cell is drawn 3 times over, 16
// cells a row, cell i at (2 + 28 * (i % 16), 2 + 40 * (i / 16)); one pixel
// under it a red bar 2 pixels high and as long as its width (3 pixels a
// column, at most 28), and round a cut one a red frame.
constexpr int kGlyphCellZoom = 3;
constexpr int kGlyphCellsPerRow = 16;
constexpr int kGlyphCellPitchX = 28, kGlyphCellPitchY = 40, kGlyphCellMargin = 2;
constexpr QRgb kGlyphCellGround = 0xFF808080, kGlyphCellMark = 0xFFFF0000;

QImage DrawGlyphCells(const std::vector<ImportedGlyph>& glyphs, const PaletteColors& palette);

}  // namespace kestrin
