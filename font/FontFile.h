// The editor's .kft font file: FontData then Palette, 74560 bytes, no header.
#pragma once

#include <cstddef>
#include <string>

namespace kestrin {

constexpr std::size_t kFontFileBytes = 74560;

// Reads a font file into FontData and Palette. Returns false, changing
// nothing, when there is no such file or it is not 74560 bytes long; a file
// that exists but cannot be read throws InOutError.
bool LoadFontFile(const std::string& path);

// Writes FontData and Palette to path, replacing the file only once the new
// one is completely written.
void SaveFontFile(const std::string& path);

}  // namespace kestrin
