// The picture of letters brought in, for the user to look at before they go
// into the font: each new cell beside the font's own cell of its base letter
// (É beside E), with the baseline drawn across both. The command line writes
// it as a file; Import Glyphs shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "faces/GlyphImport.h"
#include "palette/Palette.h"
#include "script/CharTable.h"
#include "script/TextLayout.h"

namespace kestrin {

// One new cell and the cell of its base letter.
struct PreviewPair {
  std::optional<CharRecord> base;  // the font's char for the base letter, when it has one
  CharRecord glyph = {};
  bool cut = false;  // the cell cut the glyph
};

// For each glyph, its cell and the char of font for its base letter
// (BaseLetter; its code through table, or Windows-1252 when it is null), if
// the letter has one and the base letter a code. font is the font as it is
// after the import.
std::vector<PreviewPair> PreviewPairs(const std::vector<ImportedGlyph>& glyphs, const Font& font,
                                      const CharTable* table);

// The picture's layout: cells drawn 4 times over, 6 pairs a row. Pair i's
// place is (x, y) = (8 + 84 * (i % 6), 8 + 64 * (i / 6)): its base letter's
// cell at (x, y), the new cell at (x + 36, y), each 32 x 48 pixels, a pixel
// value v as index v (16 for a value above 15). Under each cell, from
// y + 50, a bar 2 pixels high and 4 pixels long for each column of its width
// (at most 9 columns); round a cut new cell a frame 1 pixel outside it; and
// across the pair, drawn last, the baseline: a line 1 pixel high at
// y + 4 * baseline from x - 2 to x + 69, over the top of the baseline's row.
// A pair with no base letter leaves its place ground. The picture is
// 84 * columns x 64 * rows + 4 pixels for min(count, 6) columns and
// ceil(count / 6) rows, at least one of each.
constexpr int kPreviewZoom = 4;
constexpr int kPreviewPairsPerRow = 6;
constexpr int kPreviewMargin = 8;
constexpr int kPreviewGlyphX = 36;  // from the base letter's cell to the new one
constexpr int kPreviewPitchX = 84, kPreviewPitchY = 64;
constexpr std::uint8_t kPreviewHighValue = 16;  // a pixel value above 15: black
constexpr std::uint8_t kPreviewGround = 17;     // grey 128, 128, 128
constexpr std::uint8_t kPreviewMark = 18;       // red: baseline, width bars, frames

IndexPicture DrawGlyphPreview(std::span<const PreviewPair> pairs, int baseline);

// The colour of a preview picture's index: the palette's for 0..15, then
// black, grey and red for 16, 17 and 18, black beyond.
TColor PreviewColor(std::uint8_t index, const PaletteColors& palette);

// A line to try the new letters in: each of the characters after its base
// letter, when the letter has one with a code (through table, or
// Windows-1252 when it is null): "aąeęlł" for "ąęł".
std::string SampleText(const std::vector<CharacterCode>& characters, const CharTable* table);

}  // namespace kestrin
