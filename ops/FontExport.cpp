/*
 * Turns one font into the bytes of a file, with the format chosen by the ending of request.name;
 * BMP is the fallback for an unknown ending.
 */
#include "ops/FontExport.h"

#include "bitmap/FontSheet.h"
#include "bitmap/PictureFile.h"
#include "bitmap/Png.h"
#include "faces/BdfWriter.h"
#include "platform/FileNames.h"
#include "platform/Utf8Path.h"

namespace kestrin {

ExportedFont ExportFont(const FontExport& request) {
  ExportedFont exported;
  if (EndsWithIgnoringCase(request.name, ".bdf")) {
    std::string text;
    try {
      text = EncodeBdf(request.font, request.table, Utf8Name(Utf8Path(request.name).stem()));
    } catch (const BdfError& e) {
      // The encoder is given only the stem, so the full name is added here.
      throw BdfError(request.name + ": " + e.what());
    }
    exported.bytes.assign(text.begin(), text.end());
    return exported;
  }
  const Dib sheet = WriteFontSheet(request.font, request.palette);
  exported.bytes = IsPngName(request.name) ? SavePngToBytes(sheet) : sheet.SaveToBytes();
  return exported;
}

}  // namespace kestrin
