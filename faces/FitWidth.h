// Fitted widths: a char as wide as its ink plus a gap, so that freshly drawn
// or imported letters read well without setting each width by hand.
#pragma once

#include <optional>

#include "font/FontStore.h"

namespace kestrin {

constexpr int kDefaultGap = 1;
constexpr int kWidestGap = 7;

// 1 + the rightmost column holding a pixel value other than 0, plus gap
// (0..7); nothing for a char with no such pixel (a space keeps the width
// that was set by hand).
std::optional<int> FittedWidth(const CharRecord& record, int gap);

// Sets the char's width to its fitted width; false when it has no ink or the
// width is that already.
bool FitWidth(CharRecord& record, int gap);

// FitWidth on every char of font; the number of widths changed.
int FitAllWidths(Font& font, int gap);

}  // namespace kestrin
