// The Edit menu's commands on one whole char. Each works in place on the
// record it is given; the window picks the current char and redraws.
#pragma once

#include "font/FontStore.h"

namespace kestrin {

// Copies the whole record, width included, into CopyBuffer.
void CopyChar(const CharRecord& record);
// Copies CopyBuffer over the record, width included.
void PasteChar(CharRecord& record);
// Sets the width and every pixel to 0.
void ClearChar(CharRecord& record);

// The flips turn only the columns inside the char's width (all of the cell
// from width 8 on). They return false, changing nothing, for a width of 0 or 1.
bool FlipHorisontal(CharRecord& record);
bool FlipVertical(CharRecord& record);

// The moves shift the whole cell by one pixel, wrapping round at the edges,
// whatever the width. The width byte never changes.
void MoveUp(CharRecord& record);
void MoveDown(CharRecord& record);
void MoveLeft(CharRecord& record);
void MoveRight(CharRecord& record);

}  // namespace kestrin
