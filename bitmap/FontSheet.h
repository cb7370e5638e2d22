// The whole-font sheet: the 256 chars of one font as an 8-bit picture of
// 16 x 16 cells of 8 x 12 pixels, char c in cell column c mod 16
// and cell row c div 16. Pixel values travel unchanged in both directions;
// widths are not part of the sheet. A colour sheet (16, 24 or 32 bits per
// pixel, as grey and RGB pictures are read) is taken by exact palette colour.
#pragma once

#include <cstdint>

#include "bitmap/Dib.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

constexpr int kFontSheetWidth = 128;
constexpr int kFontSheetHeight = 192;

// A colour sheet with a colour that is none of the palette's.
class SheetColourError : public DibError {
 public:
  using DibError::DibError;
};

// The sheet of font: a new picture of 8 bits per pixel, 128 x 192, whose
// colour table holds palette in entries 0..15 and grey levels after them.
Dib WriteFontSheet(const Font& font, const PaletteColors& palette);

// Reads all 256 chars' pixels of font from sheet; their widths stay.
//
// A sheet that cannot hold the font (fewer rows than 192 - "Scanline index
// out of bounds (%d)" with its height -, narrower than 128, empty, or of 1
// or 4 bits per pixel) is refused with a DibError before any char changes.
// So is a colour sheet (16, 24 or 32 bits) with a pixel, in the part read,
// whose colour is none of the palette's (SheetColourError): "pixel (37, 101)
// has colour #010203, which is none of the font's 16 colours; ...", the
// first such pixel row by row. A colour that two palette entries share is
// the lower index; the top byte of the palette's colours and any alpha of
// the picture are ignored.
void ReadFontSheet(const Dib& sheet, Font& font, const PaletteColors& palette);

// The palette index of a colour sheet's pixel (x, y): the first entry of
// exactly its colour, or SheetColourError naming the pixel as above.
std::uint8_t SheetPixelIndex(const Dib& sheet, const PaletteColors& palette, int x, int y);

}  // namespace kestrin
