// The whole-font sheet: the 256 chars of one font as an 8-bit picture of
// 16 x 16 cells of 8 x 12 pixels, char c in cell column c mod 16
// and cell row c div 16. Pixel values travel unchanged in both directions;
// widths are not part of the sheet.
#pragma once

#include <memory>

#include "bitmap/Dib.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

enum class SheetDirection { FontToSheet, SheetToFont };

// Moves all 256 chars of font (its first record) to or from sheet. An empty
// reference first gets a new sheet of 8 bits per pixel, 128 x 192, whose
// colour table holds palette in entries 0..15 and grey levels after them; the
// caller owns it.
//
// A sheet that cannot hold the font (not 8 bits per pixel, fewer rows than
// 192 - "Scanline index out of bounds (%d)" with its height -, narrower than
// 128, or empty) is refused with a DibError before any char or row changes.
void TransferFontSheet(CharRecord* font, std::unique_ptr<Dib>& sheet, SheetDirection direction,
                       const PaletteColors& palette);

}  // namespace kestrin
