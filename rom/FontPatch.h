// A patch that puts the three fonts into a ROM image file, made without
// reading more of the image than the patch format needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font/FontStore.h"

namespace kestrin {

enum class PatchFormat { Ips, Bps };

// The format a patch file's extension names (.ips or .bps, in any case), or
// nothing for another extension.
std::optional<PatchFormat> PatchFormatOf(const std::string& path);

// The patch that turns the ROM image at romPath into the same image holding
// fonts. Only the font tables are held in memory; for BPS the rest of the
// image streams past once, for the CRC-32s of the image before and after.
// Throws InOutError for an image that cannot be read or is too short.
std::vector<std::uint8_t> MakeFontPatch(const std::string& romPath, const FontSet& fonts,
                                        PatchFormat format);

}  // namespace kestrin
