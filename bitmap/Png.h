// PNG pictures for the bitmap, read and written with libpng. Beside the Dib's
// own BMP form, so that sheets and chars can be exchanged as PNG files too.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bitmap/Dib.h"

namespace kestrin {

// Reads a PNG (the whole file's bytes) into dib. On any error dib is left as
// it was.
//
// - An indexed picture (1, 2, 4 or 8 bits) becomes an 8-bit bitmap that keeps
//   its raw indices, its palette in the colour table and black in the entries
//   past the palette, as an 8-bit BMP is kept; an index beyond the palette
//   keeps its value and draws black.
// - Every other picture (grey, grey with alpha, RGB, RGBA, 8 or 16 bits a
//   channel, low-bit grey) becomes a 32-bit bitmap (blue, green, red, unused):
//   grey is spread to the three channels, 16-bit channels keep their top 8
//   bits, alpha and transparency are ignored. Such a picture is drawn by
//   nearest colour, as a 24- or 32-bit BMP is.
// - Interlaced pictures are read. Ancillary chunks (gamma, colour profiles,
//   text) are skipped.
//
// Errors are DibError:
// - "Invalid PNG." when the bytes do not start with the PNG signature;
// - "Stream read error" when the file ends early (cut short);
// - "Invalid PNG (<width> x <height> pixels; at most 16384 on a side)." for a
//   picture larger than kMaxDibSide, before anything is allocated;
// - "Invalid PNG (Not enough image data)." when the compressed pixel data is
//   too short to hold the picture it announces (also checked before
//   allocating, so that a small file cannot make us allocate a large picture);
// - "Invalid PNG (<libpng's reason>)." for any other damage: a CRC error, a
//   bad header, corrupt compressed data, a missing palette.
void LoadPngFromBytes(Dib& dib, std::span<const std::uint8_t> bytes);

// Reads the PNG file at path; a file that cannot be read raises the file
// layer's InOutError naming the file.
void LoadPngFromFile(Dib& dib, const std::string& path);

// An 8-bit indexed PNG of an 8-bit bitmap: its pixels as palette indices and
// its 256 colour-table entries as the palette. Throws DibError: "Invalid DIB
// bit count (%d)." for a bitmap of another bit count, "Invalid DIB." for an
// empty one (a PNG has at least one pixel).
std::vector<std::uint8_t> SavePngToBytes(const Dib& dib);

// A true-colour PNG of width x height pixels given as rows of red, green and
// blue bytes, top row first (a game's screen). Throws DibError "Invalid DIB."
// when the bytes are not exactly that many pixels.
std::vector<std::uint8_t> SaveRgbPngToBytes(int width, int height,
                                            std::span<const std::uint8_t> rgb);

// Writes SavePngToBytes() through the file layer's atomic replacement.
void SavePngToFile(const Dib& dib, const std::string& path);

}  // namespace kestrin
