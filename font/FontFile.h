// The editor's .kft font file: FontData then Palette, 74560 bytes, no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/FontDocument.h"

namespace kestrin {

constexpr std::size_t kFontFileBytes = 74560;

// The document held by a font file's bytes; false, changing nothing, when
// they are not exactly 74560 bytes.
bool DecodeFontFile(std::span<const std::uint8_t> bytes, FontDocument& document);
// The 74560 bytes of the font file of document.
std::vector<std::uint8_t> EncodeFontFile(const FontDocument& document);

// Reads a font file into document. Returns false, changing nothing, when
// there is no such file or it is not 74560 bytes long; a file that exists but
// cannot be read throws InOutError.
bool LoadFontFile(const std::string& path, FontDocument& document);

// Writes document to path, replacing the file only once the new one is
// completely written.
void SaveFontFile(const std::string& path, const FontDocument& document);

}  // namespace kestrin
