/*
 * Renders characters from a face into glyphs for a font, returning early with a partly filled
 * result when a step fails. Codes come first, then the baseline, then the rendering at a given or
 * fitted size; the notes come last.
 */
#include "ops/GlyphsImport.h"

#include "faces/GlyphNotes.h"
#include "faces/SizeFit.h"

namespace kestrin {

ImportedGlyphs ImportGlyphs(const GlyphsImport& request) {
  ImportedGlyphs result;
  result.settings = request.settings;
  // Every character is checked before the face is read: all go in or none.
  const CharacterCodes codes = CodesOfCharacters(request.characters, request.table);
  if (!codes.uncoded.empty()) {
    result.uncoded = codes.uncoded;
    return result;
  }
  result.baseline = BaselineOfFont(request.font, request.table);
  // This must precede the rendering below, which takes its baseline from result.settings.
  if (request.ownBaseline) result.settings.baseline = result.baseline.row;
  FaceFile& face = request.face();
  GlyphImport import;
  if (request.fitSize) {
    SizeFit fit = FitGlyphSize(face, codes.coded, result.settings);
    // With glyphs missing, the requested size stays and fits keeps its default of true, so missing
    // alone makes Ready false.
    if (fit.import.missing.empty()) {
      result.settings.size = fit.size;
      result.fits = fit.fits;
      result.problems = std::move(fit.problems);
    }
    import = std::move(fit.import);
  } else {
    import = RenderGlyphs(face, codes.coded, result.settings);
  }
  if (!import.missing.empty()) {
    result.missing = std::move(import.missing);
    return result;
  }
  result.glyphs = std::move(import.glyphs);
  if (!result.fits) return result;  // the closest size's glyphs, to be seen
  result.cutNotes = CutNotes(result.glyphs);
  result.alikeNotes = AlikeNotes(result.glyphs);
  for (std::string& note : FontAlikeNotes(result.glyphs, request.font, request.table))
    result.alikeNotes.push_back(std::move(note));
  return result;
}

}  // namespace kestrin
