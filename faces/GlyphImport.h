// Letters brought in from a face file: each character's glyph placed in the
// cell of its code, with a fitted width or the glyph's advance. The command
// line and the window's Import Glyphs both go through here.
#pragma once

#include <cstdint>
#include <vector>

#include "faces/CharacterCodes.h"
#include "faces/FaceFile.h"
#include "faces/FitWidth.h"
#include "faces/GlyphPlacement.h"
#include "font/FontStore.h"

namespace kestrin {

struct GlyphSettings {
  int size = 12;                    // pixels, for outline faces: 1..255
  int baseline = kDefaultBaseline;  // 0..12
  int ink = 1;                      // the value of a set pixel of a 1-bit glyph: 1..15
  int gap = kDefaultGap;            // after the fitted width: 0..7
  bool advance = false;             // widths are the glyphs' advances, not fitted
};

struct ImportedGlyph {
  char32_t character = 0;
  std::uint8_t code = 0;
  CharRecord record = {};
  CellCut cut;  // what of its ink fell outside the cell
};

struct GlyphImport {
  std::vector<ImportedGlyph> glyphs;  // in the order asked
  std::vector<char32_t> missing;      // characters the face has no glyph for
};

// Renders each character's glyph into a char of its code. The width is the
// fitted width (settings.gap), or with settings.advance the glyph's advance;
// a glyph with no ink in the cell gets its advance. Widths are kept to
// 0..255. A character the face has no glyph for is listed in missing.
GlyphImport RenderGlyphs(FaceFile& face, const std::vector<CharacterCode>& characters,
                         const GlyphSettings& settings);

// Puts the glyphs into font, each in the char of its code.
void ApplyGlyphs(Font& font, const std::vector<ImportedGlyph>& glyphs);

}  // namespace kestrin
