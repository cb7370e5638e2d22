/*
 * Decodes a picture into a Dib, checks its size if asked, reads it over a copy of the caller's
 * font and counts the chars that differ, so that a throw at any step leaves the caller's font as
 * it was.
 */
#include "ops/SheetImport.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "bitmap/FontSheet.h"
#include "bitmap/PictureFile.h"
#include "bitmap/Png.h"

namespace kestrin {

ImportedSheet ImportSheet(const SheetImport& request) {
  Dib sheet;
  if (IsPngName(request.name))
    LoadPngFromBytes(sheet, request.bytes);
  else
    sheet.LoadFromBytes(request.bytes);
  if (request.exactSize && (sheet.Width() != kFontSheetWidth || sheet.Height() != kFontSheetHeight))
    throw SheetSizeError("a font sheet must be " + std::to_string(kFontSheetWidth) + " x " +
                         std::to_string(kFontSheetHeight) + " pixels; " + request.name + " is " +
                         std::to_string(sheet.Width()) + " x " + std::to_string(sheet.Height()));
  ImportedSheet imported;
  // Copied before the sheet is read, so that what the sheet does not set, such as the widths,
  // comes from request.font.
  std::copy(std::begin(request.font), std::end(request.font), std::begin(imported.font));
  ReadFontSheet(sheet, imported.font, request.palette);
  for (int c = 0; c < kCharCount; ++c)
    if (std::memcmp(imported.font[c].Pixels, request.font[c].Pixels, kPixelCount) != 0)
      ++imported.changed;
  return imported;
}

}  // namespace kestrin
