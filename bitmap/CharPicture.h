// Taking the current char from a picture by colour (paste and load of one
// char): the picture is drawn onto the char's 8-bit display bitmap, whose
// colour table turns each colour into a pixel value, and that bitmap's pixels
// become the char's.
#pragma once

#include "bitmap/Dib.h"
#include "font/FontStore.h"

namespace kestrin {

// Fills charDib with 0, draws picture onto it at (0, 0) by nearest colour,
// copies its top-left CellWidth x CellHeight pixels (no more than the record's
// 8 x 12) into record's pixel rows and sets record's width to CellWidth.
// An empty picture, or a charDib that is not 8 bits per pixel, throws DibError
// and changes nothing. The caller redraws and marks the font modified.
void CopyPictureIntoChar(const Dib& picture, Dib& charDib, CharRecord& record);

}  // namespace kestrin
