// Where and how a game keeps its fonts: a layout, read from a small TOML
// description (LayoutDescription.h) or built in (BuiltInLayouts.h).
//
// The description's keys (numbers may be written in hex, 0x...):
//
//   name = "..."                     what the layout is called
//   [match]                          how a ROM image is recognised
//   min_size = 0x800000                the least size of the image, in bytes
//   game_code = "AXYE"                 optional: 4 chars of the GBA header at 0xAC
//   [text]                           optional: the game's text box, every key optional
//   box_width = 208                    pixels, 1 to 4096
//   spacing = 0                        pixels between chars, 0 to 8
//   lines_per_box = 2                  1 to 64
//   [[font]]                         once a font (at least one)
//   name = "Main"
//   count = 512                        chars, 1 to 65536
//   first_code = 0                     optional: the code of char 0 (0 when left out);
//                                      codes end by 65535
//   cell = [16, 16]                    width and height in pixels, 1 to 32 each
//   bpp = 4                            bits a pixel: 1, 2 or 4
//   instances = 3                      optional: fonts of this one form, 1 to 256 (1)
//   instance_step = 0x1884             with instances: bytes from one to the next;
//                                      every "at" below is that of the first
//   glyphs = { at = 0x123400, stride = 128, ... }
//     at                                 ROM offset of glyph 0
//     stride                             bytes from one glyph to the next, 1 to 65536
//     codec = "gba-4bpp"                 a named codec (NamedCodecs.h), with
//     tiles = "rows"                       optionally "rows" or "columns": the cell
//                                          is cut into 8 x 8 tiles stored in that order
//     planes = [..], x = [..], y = [..]  or the bits, as MAME's GfxLayout gives
//                                        them: bit planes[p] + x[i] + y[j] of the
//                                        glyph, counted from the most significant
//                                        bit of its first byte, is plane p of
//                                        pixel (i, j); planes[0] is the value's most
//                                        significant bit; one x a column, one y a row
//   widths = { form = "none", advance = 8 }   every char as wide as advance
//                                             (the cell's width when left out)
//   widths = { form = "table", at = 0x122000, bits = 8 }
//   widths = { form = "table", at = ..., bits = 4, nibble_order = "low-first" }
//                                      a table of a width a char; with 4 bits,
//                                      "low-first" or "high-first" says which
//                                      nibble of a byte holds the even char
//   widths = { form = "record", offset = 5 }  a byte at this offset of each
//                                             glyph's record of stride bytes
//
// A layout read from a description has every key checked; the offsets are
// checked against a ROM image only once one is known (CheckLayoutFitsRom).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrin {

// A description that cannot be read, or a layout that does not fit a ROM.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bit offsets of a glyph's pixels, as MAME's GfxLayout gives them.
struct GlyphBits {
  std::vector<std::uint32_t> planes;  // bpp of them, most significant first
  std::vector<std::uint32_t> x;       // one a column
  std::vector<std::uint32_t> y;       // one a row

  bool operator==(const GlyphBits&) const = default;
};

struct GlyphPlacement {
  std::uint64_t at = 0;
  std::uint32_t stride = 0;
  std::string codec;  // the named codec, or "" when the bits were given
  std::string tiles;  // "rows", "columns", or "" (a named codec's own default)
  GlyphBits bits;     // always set: given, or made from the codec
};

enum class WidthForm { None, Table, Record };
enum class NibbleOrder { LowFirst, HighFirst };

struct WidthPlacement {
  WidthForm form = WidthForm::None;
  int advance = 0;                            // None: every char's width
  std::uint64_t at = 0;                       // Table: ROM offset of char 0's entry
  int bits = 8;                               // Table: 4 or 8
  NibbleOrder order = NibbleOrder::LowFirst;  // Table of 4 bits
  std::uint32_t offset = 0;                   // Record: the width byte inside each glyph's record
};

struct FontLayout {
  std::string name;
  int count = 0;
  int firstCode = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int bpp = 0;
  int instances = 1;
  std::uint64_t instanceStep = 0;
  GlyphPlacement glyphs;
  WidthPlacement widths;
};

// The text box a layout gives its game; each part may be left out.
struct LayoutTextBox {
  std::optional<int> boxWidth;
  std::optional<int> spacing;
  std::optional<int> linesPerBox;
};

struct GameLayout {
  std::string name;
  std::string fileName;     // the description's file name, for messages
  std::string description;  // the TOML text it was read from
  std::uint64_t minSize = 0;
  std::string gameCode;  // "" matches any game
  std::optional<LayoutTextBox> text;
  std::vector<FontLayout> fonts;
};

// The first byte past the glyphs of a font's instance, and past its width
// table (for a table form; 0 otherwise).
std::uint64_t GlyphsEnd(const FontLayout& font, int instance);
std::uint64_t WidthTableEnd(const FontLayout& font, int instance);
// Bytes of a width table of count chars.
std::uint64_t WidthTableBytes(const FontLayout& font);

// Throws LayoutError naming the font, the key and both sizes when a font of
// the layout (or one instance of it) reaches past a ROM image of romSize
// bytes.
void CheckInstanceFitsRom(const FontLayout& font, int instance, std::uint64_t romSize);
void CheckFontFitsRom(const FontLayout& font, std::uint64_t romSize);
void CheckLayoutFitsRom(const GameLayout& layout, std::uint64_t romSize);

}  // namespace kestrin
