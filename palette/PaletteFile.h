// Palette files: Photoshop colour tables (.act), GBA palettes (.rgb),
// JASC-PAL (.pal) and GIMP palettes (.gpl).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "palette/Palette.h"

namespace kestrin {

// In the order of the palette dialogs' filters.
enum class PaletteFormat { Photoshop = 1, Gba = 2, Jasc = 3, Gimp = 4 };

constexpr std::size_t kActFileBytes = 768;
constexpr std::size_t kActReadBytes = 48;
constexpr std::size_t kRgbFileBytes = 32;

// The GBA format for a name ending in "rgb" in any case, JASC-PAL for one
// ending in ".pal", GIMP for ".gpl", else Photoshop.
PaletteFormat PaletteFormatForName(const std::string& path);

// Gives the name the extension of the save dialog's filter (1 ".act",
// 2 ".rgb", 3 ".pal", 4 ".gpl"), replacing the extension of its last path
// component.
std::string ForcePaletteExtension(const std::string& path, PaletteFormat format);

// Decodes file bytes into palette. A Photoshop table shorter than 48 bytes
// changes only the entries its bytes fully cover; a GBA palette shorter than
// 32 bytes throws InOutError ("Read beyond end of file") naming path and
// changes nothing.
void DecodeActPalette(std::span<const std::uint8_t> bytes, PaletteColors& palette);
void DecodeGbaPalette(std::span<const std::uint8_t> bytes, PaletteColors& palette,
                      const std::string& path);

std::array<std::uint8_t, kActFileBytes> EncodeActPalette(const PaletteColors& p);
std::array<std::uint8_t, kRgbFileBytes> EncodeGbaPalette(const PaletteColors& p);

// Reads a palette file over a copy of current, the format chosen by the name,
// and returns it (a short Photoshop table, or a text palette of fewer than 16
// colours, keeps current's other entries). Throws InOutError naming the file
// on a file error, PaletteFileError naming it and the line for a malformed
// text palette.
PaletteColors LoadPaletteFile(const std::string& path, const PaletteColors& current);

// Writes palette to path in the given format (path is used as it is).
void SavePaletteFile(const std::string& path, PaletteFormat format, const PaletteColors& palette);

}  // namespace kestrin
