// The Edit menu's commands on one whole char. Each works in place on the
// record it is given and says whether it changed anything, so the window
// records only real changes.
#pragma once

#include "font/FontStore.h"

namespace kestrin {

// Sets the width and every pixel to 0.
bool ClearChar(CharRecord& record);

// The flips turn only the columns inside the char's width (all of the cell
// from width 8 on). They return false, changing nothing, for a width of 0 or
// 1, and false also when the turned columns read the same both ways.
bool FlipHorisontal(CharRecord& record);
bool FlipVertical(CharRecord& record);

// The moves shift the whole cell by one pixel, wrapping round at the edges,
// whatever the width. The width byte never changes.
bool MoveUp(CharRecord& record);
bool MoveDown(CharRecord& record);
bool MoveLeft(CharRecord& record);
bool MoveRight(CharRecord& record);

}  // namespace kestrin
