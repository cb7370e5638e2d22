#include "bitmap/PictureFile.h"

#include "bitmap/Png.h"

namespace kestrin {

bool IsPngName(std::string_view path) {
  constexpr std::string_view kPng = ".png";
  if (path.size() < kPng.size()) return false;
  const std::string_view end = path.substr(path.size() - kPng.size());
  for (std::size_t i = 0; i < kPng.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != kPng[i]) return false;
  }
  return true;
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
