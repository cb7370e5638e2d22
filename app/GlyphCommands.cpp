// glyphs and fit-widths: new letters from a face file, and widths that fit
// the letters, for build scripts.
#include <optional>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "faces/FaceFile.h"
#include "font/FontFile.h"
#include "script/CharTable.h"
#include "script/Utf8.h"

namespace kestrin {

int RunFitWidths(const std::string& fontPath, int font, int gap, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    // A font whose widths fit already is not written again.
    if (FitAllWidths(document->FontData[font], gap) > 0) SaveFontFile(fontPath, *document);
  });
}

int RunGlyphs(const std::string& fontPath, const std::string& facePath,
              const std::string& characters, const GlyphOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    if (characters.empty()) throw CommandUsage{"no characters given to bring in"};
    const auto document = ReadFontFile(fontPath);
    RequireFile(facePath, "face file");
    std::optional<CharTable> table;
    if (!options.tablePath.empty()) {
      RequireFile(options.tablePath, "table file");
      table = ReadTableFile(options.tablePath, err);
    }
    // Every character is checked before the font changes: all go in or none.
    const CharacterCodes codes = CodesOfCharacters(characters, table ? &*table : nullptr);
    if (!codes.uncoded.empty())
      throw CommandFailure{(table ? options.tablePath + ": no code for "
                                  : std::string("no Windows-1252 code for ")) +
                           CharacterList(codes.uncoded) +
                           (table ? "" : "; give a table file with --table")};
    FaceFile face(facePath);
    const GlyphImport import = RenderGlyphs(face, codes.coded, options.settings);
    if (!import.missing.empty())
      throw CommandFailure{facePath + ": no glyph for " + CharacterList(import.missing)};
    ApplyGlyphs(document->FontData[options.font], import.glyphs);
    SaveFontFile(fontPath, *document);
    // One write for all the warnings: standard error is unbuffered.
    std::string warnings;
    for (const ImportedGlyph& glyph : import.glyphs)
      if (glyph.cut)
        warnings += "kestrin: " + facePath + ": the glyph of " + CharacterList({glyph.character}) +
                    " is cut by the 8 x 12 cell\n";
    err << warnings;
  });
}

}  // namespace kestrin
