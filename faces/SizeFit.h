// The size at which the letters asked for fit the cell: the largest that
// keeps every one inside it and no two alike, so that the user need not try
// sizes until the accents stop being cut.
#pragma once

#include <string>
#include <vector>

#include "faces/GlyphImport.h"

namespace kestrin {

constexpr int kSmallestFitSize = 6;
constexpr int kLargestFitSize = 16;

struct SizeFit {
  bool fits = false;
  // The size chosen; when none fits, the one where the fewest letters stand
  // in the way (of two such, the larger).
  int size = 0;
  GlyphImport import;  // the glyphs at that size
  // When none fits: what stands in the way at that size, cut glyphs first
  // ("É (U+00C9): 2 rows cut at the top", "Ê and Ë come out the same").
  std::vector<std::string> problems;
};

// Renders the characters at each size from kLargestFitSize down to
// kSmallestFitSize (a bitmap face: at each of its strikes, the tallest
// first) with settings otherwise as given, and takes the first at which no
// glyph is cut and no two (with ink) come out the same. A character the
// face has no glyph for ends the search at once, listed in import.missing.
SizeFit FitGlyphSize(FaceFile& face, const std::vector<CharacterCode>& characters,
                     GlyphSettings settings);

}  // namespace kestrin
