// The font file of a document of any layout, and the reading of either form.
//
// A document of the built-in game's layout is written as the editor's .kft
// has always been (FontFile.h: 74560 bytes, no header). A document of any
// other layout is written in a form that carries its layout, so that it
// opens without the description file:
//
//   8 bytes   "KFTLAYT1"
//   4 bytes   the description's length D, little-endian
//   D bytes   the layout description (TOML, UTF-8) the document was made with
//   4 bytes   the number of fonts F: every instance of every font, in order
//   F times:  4 bytes count, 1 byte cell width, 1 byte cell height, 1 byte
//             bits a pixel (each must be the layout's), then the pixels
//             packed bpp bits each, char by char, row by row, the first
//             pixel in a byte's most significant bits, the last byte padded
//             with 0 bits; then count widths, a byte each
//   64 bytes  the 16 display colours, 4 bytes each, little-endian (as .kft)
//
// Nothing follows. Reading is strict: every size is checked against the
// layout, and a file with bytes missing or left over is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "font/FontDocument.h"
#include "layout/Layout.h"
#include "layout/LayoutFont.h"
#include "palette/Palette.h"

namespace kestrin {

inline constexpr char kLayoutFontFileSignature[] = "KFTLAYT1";
constexpr std::size_t kLayoutFontFileSignatureBytes = 8;

// A font file that cannot be read: "<file>: invalid font file: <problem>".
class FontFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A document of any layout as a plain value.
struct LayoutDocument {
  GameLayout layout;
  std::string description;        // the layout's TOML text
  std::vector<LayoutFont> fonts;  // every instance of every font, in order
  PaletteColors palette = kDefaultPalette;

  bool operator==(const LayoutDocument& other) const {
    return description == other.description && fonts == other.fonts && palette == other.palette;
  }
};

// Whether bytes begin with the signature of the form that carries a layout.
bool IsLayoutFontFile(std::span<const std::uint8_t> bytes);

// Whether the layout is the built-in game's, whose documents are written in
// the .kft form of FontFile.h.
bool IsBuiltInGameLayout(const GameLayout& layout);

// The number of fonts a document of the layout holds: every instance of
// every font.
int LayoutFontCount(const GameLayout& layout);

// Empty fonts of the layout, with the default palette.
LayoutDocument MakeLayoutDocument(const GameLayout& layout);

// The document of the built-in game's layout that a FontDocument holds, and
// back (the layout must be the built-in game's: std::invalid_argument
// otherwise).
LayoutDocument FromFontDocument(const FontDocument& document);
void ToFontDocument(const LayoutDocument& document, FontDocument& out);

// The bytes of the font file: the .kft form for the built-in game's layout,
// the form above for any other. Throws LayoutError when a font is not of its
// layout's shape or holds a pixel value past its bit depth, which the form
// could not keep.
std::vector<std::uint8_t> EncodeLayoutFontFile(const LayoutDocument& document);

// Reads either form: one that begins with the signature, or a .kft of
// exactly 74560 bytes, whose fonts are the built-in game's. fileName names
// the file in the FontFileError thrown for anything else.
LayoutDocument DecodeLayoutFontFile(std::span<const std::uint8_t> bytes,
                                    const std::string& fileName);

// The same from and to a file; InOutError for a file that cannot be read or
// written. Saving replaces the file only once the new one is complete.
LayoutDocument LoadLayoutFontFile(const std::string& path);
void SaveLayoutFontFile(const std::string& path, const LayoutDocument& document);

}  // namespace kestrin
