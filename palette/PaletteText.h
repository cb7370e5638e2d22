// The palette files of pixel artists' programs, in text: JASC-PAL (.pal,
// Paint Shop Pro and most sprite editors) and GIMP palettes (.gpl).
#pragma once

#include <string>
#include <string_view>

#include "palette/Palette.h"

namespace kestrin {

// Read the text of a palette file into palette: its first 16 colours; a file
// with fewer sets those and keeps the rest. A malformed file (a wrong header,
// a value outside 0..255, a short line, fewer colours than a JASC-PAL file
// counts) throws PaletteFileError naming file and the line, and changes
// nothing. A byte-order mark and CRLF line ends are fine.
//
// JASC-PAL: "JASC-PAL", "0100", the number of colours, then one "R G B"
// line for each (a fourth value, the alpha some programs write, is allowed
// and not used).
void DecodeJascPalette(std::string_view text, PaletteColors& palette, const std::string& file);
// GIMP: "GIMP Palette", then "Name:" and "Columns:" lines, "#" comments,
// blank lines and "R G B" lines, each with an optional name after the values.
void DecodeGimpPalette(std::string_view text, PaletteColors& palette, const std::string& file);

// The 16 colours as a JASC-PAL file (CRLF line ends, as Paint Shop Pro
// writes them) and as a GIMP palette called name.
std::string EncodeJascPalette(const PaletteColors& palette);
std::string EncodeGimpPalette(const PaletteColors& palette, std::string_view name);

}  // namespace kestrin
