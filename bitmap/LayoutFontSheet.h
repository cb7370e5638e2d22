// The sheet of a font of any layout: its chars as an 8-bit picture of 16
// cells a row, each cell the layout's, char c in cell column c mod 16 and
// cell row c div 16; a last row that the chars do not fill is left at 0.
// Pixel values are the picture's indices; widths are not part of the sheet.
// A colour sheet is taken by exact palette colour, as FontSheet.h does.
#pragma once

#include "bitmap/Dib.h"
#include "layout/LayoutFont.h"
#include "palette/Palette.h"

namespace kestrin {

// The sheet's size for the font, in pixels.
int LayoutSheetWidth(const LayoutFont& font);
int LayoutSheetHeight(const LayoutFont& font);

// The sheet of font, its colour table holding palette in entries 0..15 and
// grey levels after them. Throws DibError when the sheet would be taller
// than a picture may be (kMaxDibSide).
Dib WriteLayoutFontSheet(const LayoutFont& font, const PaletteColors& palette);

// Reads every char's pixels of font from sheet; their widths stay. Refused
// with a DibError before any char changes: a sheet not exactly the font's
// size, an 8-bit sheet other than 8 bits a pixel, a colour that is none of
// the palette's (SheetColourError), or a pixel value past the font's bit
// depth, naming the first such pixel row by row.
void ReadLayoutFontSheet(const Dib& sheet, LayoutFont& font, const PaletteColors& palette);

}  // namespace kestrin
