// Export: one font as a sheet picture (BMP or PNG) or a BDF font, as bytes
// for the caller to write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font/FontStore.h"
#include "palette/Palette.h"
#include "script/CharTable.h"

namespace kestrin {

struct FontExport {
  const Font& font;
  const PaletteColors& palette;  // the sheet's colours
  // A BDF font's characters come through it; null for Windows-1252.
  const CharTable* table = nullptr;
  // The file to be written: a BDF font for ".bdf", a PNG for ".png", else
  // a BMP, in any case. A BDF font takes its family from it.
  std::string name = {};
};

struct ExportedFont {
  std::vector<std::uint8_t> bytes;  // the whole file
};

// A font that BDF cannot hold is a BdfError naming request.name.
ExportedFont ExportFont(const FontExport& request);

}  // namespace kestrin
