// One font as a BDF 2.3 font of 2 bits a pixel, the exchange format of
// bitmap-font editors, which FreeType reads too.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/CharTable.h"

namespace kestrin {

// A font that BDF cannot hold as it is; the message names the char.
class BdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The BDF text of font: SIZE 12 75 75 2, FONTBOUNDINGBOX 8 12 0 -3,
// FONT_ASCENT 9, FONT_DESCENT 3, registry ISO10646-1, then a glyph for each
// of the 256 codes: ENCODING the code's character (through table, or
// Windows-1252 when it is null; -1 and the code for a code with none, or for
// a character an earlier code has already taken), DWIDTH its width, BBX 8 12
// 0 -3 and 12 rows of 4 hex digits, 2 bits a pixel, the leftmost pixel in the
// top bits. family names the font in its FONT line. A pixel value above 3
// throws BdfError naming the char.
std::string EncodeBdf(const Font& font, const CharTable* table, std::string_view family);

// Writes EncodeBdf's text to path, whole or not at all; BdfError and
// InOutError messages name path.
void SaveBdfFile(const std::string& path, const Font& font, const CharTable* table);

}  // namespace kestrin
