// The row a font's own letters stand on, so that new letters can be placed on
// it rather than on a row the user has to guess.
#pragma once

#include "faces/GlyphPlacement.h"
#include "font/FontStore.h"
#include "script/CharTable.h"

namespace kestrin {

// The fewest letters a font must have drawn for its baseline to be told.
constexpr int kFewestBaselineLetters = 5;

struct FontBaseline {
  int row = kDefaultBaseline;  // the baseline: the font's own, or 9
  bool own = false;            // told from the font's letters
  int letters = 0;             // the letters it was told from
};

// The row under the ink of most of the font's letters without descenders:
// of the chars for a c e m n o r s u v w x z and A to Z (by their codes
// through table, or Windows-1252 when it is null) that hold ink, the most
// common lowest row with ink, plus one; of two as common, the higher, as a
// letter with a tail (J, Q) reaches lower than the rest. With fewer than
// kFewestBaselineLetters such letters drawn, row 9 and not own.
FontBaseline BaselineOfFont(const Font& font, const CharTable* table);

}  // namespace kestrin
