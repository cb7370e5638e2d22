/*
 * Sends each load or save to the PNG or the BMP code by the path's ending alone; the file's
 * contents play no part in the choice.
 */
#include "bitmap/PictureFile.h"

#include "bitmap/Png.h"
#include "platform/FileNames.h"

namespace kestrin {

bool IsPngName(std::string_view path) {
  return EndsWithIgnoringCase(path, ".png");
}

void LoadPictureFile(Dib& dib, const std::string& path) {
  if (IsPngName(path))
    LoadPngFromFile(dib, path);
  else
    dib.LoadFromFile(path);
}

void SavePictureFile(const Dib& dib, const std::string& path) {
  if (IsPngName(path))
    SavePngToFile(dib, path);
  else
    dib.SaveToFile(path);
}

}  // namespace kestrin
