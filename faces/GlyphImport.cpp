/*
 * Renders a face's glyphs into char records, apart from the font, which changes only when
 * ApplyGlyphs copies them in.
 */
#include "faces/GlyphImport.h"

#include <algorithm>

namespace kestrin {

GlyphImport RenderGlyphs(FaceFile& face, const std::vector<CharacterCode>& characters,
                         const GlyphSettings& settings) {
  // The size must be set before any glyph is rendered.
  face.UseSize(settings.size);
  GlyphImport result;
  result.glyphs.reserve(characters.size());
  for (const CharacterCode& cc : characters) {
    const unsigned index = face.GlyphIndex(cc.character);
    if (index == 0) {
      result.missing.push_back(cc.character);
      continue;
    }
    const GlyphImage image = face.Render(cc.character, index, settings.ink);
    ImportedGlyph glyph;
    glyph.character = cc.character;
    glyph.code = cc.code;
    glyph.cut = PlaceGlyph(image, settings.baseline, glyph.record);
    const int advance = std::clamp(image.advance, 0, 255);
    std::optional<int> fitted;
    // The fitted width is measured on the record PlaceGlyph has filled. A glyph without ink there,
    // such as a space, falls back to the face's advance, clamped to fit a byte.
    if (!settings.advance) fitted = FittedWidth(glyph.record, settings.gap);
    glyph.record.Width = static_cast<std::uint8_t>(fitted.value_or(advance));
    result.glyphs.push_back(glyph);
  }
  return result;
}

// If two glyphs share a code, the later one stays.
void ApplyGlyphs(Font& font, const std::vector<ImportedGlyph>& glyphs) {
  for (const ImportedGlyph& glyph : glyphs) font[glyph.code] = glyph.record;
}

}  // namespace kestrin
