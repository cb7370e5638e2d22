// Taking a char from a picture by colour (paste and load of one char): the
// picture is drawn onto an 8 x 12 bitmap whose colour table holds the
// palette, which turns each colour into a pixel value, and that bitmap's
// pixels become the char's.
#pragma once

#include "bitmap/Dib.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

// The colour table of the editor's display bitmaps: the palette in entries
// 0..15, every later entry black.
ColorTable DisplayColors(const PaletteColors& palette);

// An 8-bit bitmap of one char with the display colours.
Dib CharDib(const CharRecord& record, const PaletteColors& palette);

// An 8-bit bitmap of width x height pixel values (rows top first) with the
// display colours of palette: how a text picture is written out.
Dib ValuesDib(int width, int height, const std::uint8_t* values, const PaletteColors& palette);

// Draws picture at (0, 0) by nearest colour onto an 8 x 12 bitmap of value 0
// with the display colours of palette, and returns record with those pixels
// and width 8. An empty picture throws DibError ("Invalid DIB.").
CharRecord CharFromPicture(const Dib& picture, const PaletteColors& palette);

}  // namespace kestrin
