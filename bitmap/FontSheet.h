// The whole-font sheet: the 256 chars of one font as an 8-bit picture of
// 16 x 16 cells of 8 x 12 pixels, char c in cell column c mod 16
// and cell row c div 16. Pixel values travel unchanged in both directions;
// widths are not part of the sheet. A colour sheet (16, 24 or 32 bits per
// pixel, as grey and RGB pictures are read) is taken by exact palette colour.
#pragma once

#include <memory>

#include "bitmap/Dib.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

constexpr int kFontSheetWidth = 128;
constexpr int kFontSheetHeight = 192;

enum class SheetDirection { FontToSheet, SheetToFont };

// A colour sheet with a colour that is none of the palette's.
class SheetColourError : public DibError {
 public:
  using DibError::DibError;
};

// Moves all 256 chars of font (its first record) to or from sheet. An empty
// reference first gets a new sheet of 8 bits per pixel, 128 x 192, whose
// colour table holds palette in entries 0..15 and grey levels after them; the
// caller owns it.
//
// A sheet that cannot hold the font (fewer rows than 192 - "Scanline index
// out of bounds (%d)" with its height -, narrower than 128, empty, or not 8
// bits per pixel, where a colour sheet is read: 1 or 4 bits, and any colour
// sheet when the font goes to it) is refused with a DibError before any char
// or row changes. So is a colour sheet with a pixel, in the part read, whose
// colour is none of the palette's (SheetColourError): "pixel (37, 101) has colour #010203, which
// is none of the font's 16 colours; ...", the first such pixel row by row.
// A colour that two palette entries share is the lower index; the top byte
// of the palette's colours and any alpha of the picture are ignored.
void TransferFontSheet(CharRecord* font, std::unique_ptr<Dib>& sheet, SheetDirection direction,
                       const PaletteColors& palette);

}  // namespace kestrin
