// What a user should know of letters brought in before the game shows it:
// glyphs the cell cuts, and letters that come out the same as each other or
// as a char the font has.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "faces/GlyphImport.h"
#include "script/CharTable.h"

namespace kestrin {

// "2 rows cut at the top", "1 row cut at the top and 3 columns cut at the
// right"; empty when nothing is cut.
std::string CutText(const CellCut& cut);

// The glyphs with the same cell (pixels and width) as another, as groups of
// their indices in order, each group in the order of its first glyph. A glyph
// with no ink in the cell (a space) is in none: blanks are alike by nature.
std::vector<std::vector<std::size_t>> AlikeGroups(const std::vector<ImportedGlyph>& glyphs);

// "É (U+00C9): 2 rows cut at the top", one for each glyph cut, in order.
std::vector<std::string> CutNotes(const std::vector<ImportedGlyph>& glyphs);

// "É, È, Ê and Ë come out the same", one for each group of AlikeGroups.
std::vector<std::string> AlikeNotes(const std::vector<ImportedGlyph>& glyphs);

// "Î comes out the same as char 0xEF (ï) of the font", one for each glyph
// with ink whose cell another char of font has, the chars the glyphs go
// into not counted (so font may be as it is before the import or after it);
// the chars named through table, or Windows-1252 when it is null.
std::vector<std::string> FontAlikeNotes(const std::vector<ImportedGlyph>& glyphs, const Font& font,
                                        const CharTable* table);

// A character as a note names it: itself, or its code point for one that
// shows nothing (a space or a control character).
std::string ShownCharacter(char32_t c);

}  // namespace kestrin
