// Import of a whole-font sheet: the 256 chars' pixels from a picture file's
// bytes, all or none.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "font/FontStore.h"
#include "palette/Palette.h"

namespace kestrin {

struct SheetImport {
  std::span<const std::uint8_t> bytes;  // the picture file's
  std::string name;                     // its name: a PNG for ".png", else a BMP
  const Font& font;                     // the font as it is
  const PaletteColors& palette;         // a colour sheet is taken by these colours
  // Only a sheet of exactly kFontSheetWidth x kFontSheetHeight: the command
  // line's rule, since a part of a larger sheet would import wrongly.
  bool exactSize = false;
};

// A sheet of another size than exactSize asks for; the message names it.
class SheetSizeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImportedSheet {
  Font font;        // request.font with the sheet's pixels; the widths stay
  int changed = 0;  // chars whose pixels differ from request.font's
};

// A picture that does not read, or a sheet that cannot hold the font, throws
// DibError (ReadFontSheet) before anything changes; see SheetSizeError.
ImportedSheet ImportSheet(const SheetImport& request);

}  // namespace kestrin
