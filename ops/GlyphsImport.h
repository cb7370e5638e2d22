// Import Glyphs: letters from a face file drawn into the chars of their
// codes, with what a user should know of them before the game shows them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "faces/FaceFile.h"
#include "faces/FontBaseline.h"
#include "faces/GlyphImport.h"
#include "script/CharTable.h"

namespace kestrin {

struct GlyphsImport {
  // The face, opened by the caller when first asked for: only once every
  // character has a code.
  std::function<FaceFile&()> face;
  std::string characters = {};       // UTF-8
  const Font& font;                  // the font the glyphs go into, as it is
  const CharTable* table = nullptr;  // the codes; null for Windows-1252
  GlyphSettings settings = {};
  bool ownBaseline = false;  // the font's own baseline rather than settings.baseline
  bool fitSize = false;      // the largest size that fits rather than settings.size
};

struct ImportedGlyphs {
  // Characters with no code; when there are any, nothing else was done.
  std::vector<char32_t> uncoded;
  // The font's own baseline; used when ownBaseline was asked for.
  FontBaseline baseline;
  GlyphSettings settings;  // as used: the baseline and size chosen
  // With fitSize and every glyph there: whether a size fits; settings.size
  // is the one chosen, or when none fits the closest, and problems says what
  // stands in the way there.
  bool fits = true;
  std::vector<std::string> problems;
  // Characters the face has no glyph for; when there are any, glyphs is empty.
  std::vector<char32_t> missing;
  std::vector<ImportedGlyph> glyphs;  // what changes, in the order asked
  // The notes on the glyphs (English, as the faces code words them): cut
  // glyphs ("É (U+00C9): 2 rows cut at the top"), then letters alike.
  std::vector<std::string> cutNotes;
  std::vector<std::string> alikeNotes;

  // The glyphs can come in: every character has a code and a glyph, and
  // with fitSize a size fits.
  bool Ready() const { return uncoded.empty() && missing.empty() && fits; }
};

// A face that cannot be rendered throws its FaceError.
ImportedGlyphs ImportGlyphs(const GlyphsImport& request);

}  // namespace kestrin
