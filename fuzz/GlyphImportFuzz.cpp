// A random face file through FreeType into a font, with random settings and
// characters: it is read or refused with a FaceError, and every char that
// comes out holds what a char can (values up to 15, only the glyph's ink or a
// grey face's own values), with the width asked for.
#include <cstdlib>
#include <cstring>
#include <string>

#include "faces/FaceError.h"
#include "faces/GlyphImport.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Eight bytes of settings and characters, then the face.
  if (size < 8) return 0;
  GlyphSettings settings;
  settings.size = 1 + data[0] % 40;
  settings.baseline = data[1] % (kCellHeight + 1);
  settings.ink = 1 + data[2] % 15;
  settings.gap = data[3] % (kWidestGap + 1);
  settings.advance = data[4] & 1;
  // Characters from the printable ASCII and Latin-1 range that seed faces hold.
  const std::vector<CharacterCode> characters = {{static_cast<char32_t>(0x20 + data[5] % 0xE0), 1},
                                                 {static_cast<char32_t>(0x20 + data[6] % 0xE0), 2},
                                                 {static_cast<char32_t>(0x20 + data[7] % 0xE0), 3}};
  GlyphImport import;
  try {
    FaceFile face(std::vector<std::uint8_t>(data + 8, data + size), "fuzz input");
    import = RenderGlyphs(face, characters, settings);
  } catch (const FaceError&) {
    return 0;
  }
  if (import.glyphs.size() + import.missing.size() != characters.size()) std::abort();
  Font font{};
  ApplyGlyphs(font, import.glyphs);
  for (std::size_t i = 0; i < import.glyphs.size(); ++i) {
    const ImportedGlyph& glyph = import.glyphs[i];
    if (glyph.code < 1 || glyph.code > 3) std::abort();
    bool ink = false;
    for (const std::uint8_t value : glyph.record.Pixels) {
      if (value > 15) std::abort();
      ink = ink || value != 0;
    }
    if (!settings.advance && ink &&
        glyph.record.Width != FittedWidth(glyph.record, settings.gap).value_or(-1))
      std::abort();
    if (std::memcmp(&font[glyph.code], &glyph.record, sizeof(CharRecord)) != 0) std::abort();
  }
  return 0;
}
