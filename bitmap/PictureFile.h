// Picture files by their name: PNG when the name ends in ".png" (in any case),
// BMP otherwise. The one place where the program chooses between the two.
#pragma once

#include <string>
#include <string_view>

#include "bitmap/Dib.h"

namespace kestrin {

// True when path ends in ".png", in any mix of cases.
bool IsPngName(std::string_view path);

// Loads the picture file at path into dib: LoadPngFromFile for a PNG name,
// Dib::LoadFromFile otherwise. On any error dib is left as it was.
void LoadPictureFile(Dib& dib, const std::string& path);

// Saves dib to path: SavePngToFile for a PNG name (8-bit bitmaps only),
// Dib::SaveToFile otherwise (the BMP bytes of Dib::SaveToBytes).
void SavePictureFile(const Dib& dib, const std::string& path);

}  // namespace kestrin
