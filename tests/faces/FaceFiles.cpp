/*
 * Turns a list of glyphs into BDF text or PCF bytes, and compresses bytes into a gzip file. BDF
 * and PCF take their font-wide ascent, descent and box from one shared calculation, so the same
 * glyphs sit on the same baseline in either form. The PCF path fills each table in a buffer of its
 * own and joins them last, because the directory at the front needs every table's size. Nothing is
 * kept between calls.
 */
#include "FaceFiles.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kestrin::test {

namespace {

// Pads with zeros to at least the given digits: 5 with 2 digits gives "05", so a BDF row keeps two
// characters for each byte.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// Starts as the one-pixel box at the origin, so an empty glyph list still gives a box 1 wide and 1
// high.
struct Bounds {
  int left = 0, bottom = 0, right = 1, top = 1;
};

// The union of the glyph boxes and the starting box. Since bottom never rises above 0 and top
// never falls below 1, callers can use -bottom as a descent that is not negative. A single 5 x 7
// glyph at (2, -2) gives left 0, bottom -2, right 7, top 5.
Bounds BoundsOf(const std::vector<BdfGlyph>& glyphs) {
  Bounds b;
  for (const BdfGlyph& g : glyphs) {
    b.left = std::min(b.left, g.xoff);
    b.bottom = std::min(b.bottom, g.yoff);
    b.right = std::max(b.right, g.xoff + g.width);
    b.top = std::max(b.top, g.yoff + g.height);
  }
  return b;
}

// Little-endian bytes, as the PCF tables below declare theirs.
class Bytes {
 public:
  void U8(int v) { data.push_back(static_cast<std::uint8_t>(v)); }
  void U16(int v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((v >> (8 * i)) & 0xFF));
  }
  void Pad() {
    while (data.size() % 4) U8(0);
  }
  // One glyph's metrics, uncompressed: bearings, advance, ascent, descent,
  // attributes.
  void Metrics(int left, int right, int advance, int ascent, int descent) {
    // The mask keeps negative bearings as 16-bit two's complement: -2 becomes 0xFFFE, stored as FE
    // FF. Six values make 12 bytes, so metrics alone never upset the 4-byte alignment.
    for (const int v : {left, right, advance, ascent, descent, 0}) U16(v & 0xFFFF);
  }
  std::vector<std::uint8_t> data;
};

constexpr std::uint32_t kProperties = 1, kAccelerators = 2, kMetrics = 4, kBitmaps = 8,
                        kEncodings = 32;
constexpr std::uint32_t kMostSignificantBitFirst = 8;  // bitmaps; rows padded to a byte

}  // namespace

// Each glyph needs width * height values, each below 2 to the power bpp, or its bits would run
// into the pixel on its left. bpp must divide 8 so that no pixel straddles two bytes.
std::string BdfText(int bpp, const std::vector<BdfGlyph>& glyphs, std::string_view registry,
                    std::string_view encoding) {
  const Bounds b = BoundsOf(glyphs);
  std::string s = "STARTFONT 2.3\nFONT -Test-Test-Medium-R-Normal--12-120-75-75-P-60-" +
                  std::string(registry) + "-" + std::string(encoding) + "\n";
  s += "SIZE 12 75 75 " + std::to_string(bpp) + "\n";
  s += "FONTBOUNDINGBOX " + std::to_string(b.right - b.left) + " " +
       std::to_string(b.top - b.bottom) + " " + std::to_string(b.left) + " " +
       std::to_string(b.bottom) + "\n";
  s += "STARTPROPERTIES 4\nFONT_ASCENT " + std::to_string(b.top) + "\nFONT_DESCENT " +
       std::to_string(-b.bottom) + "\nCHARSET_REGISTRY \"" + std::string(registry) +
       "\"\nCHARSET_ENCODING \"" + std::string(encoding) + "\"\n";
  s += "ENDPROPERTIES\nCHARS " + std::to_string(glyphs.size()) + "\n";
  for (const BdfGlyph& g : glyphs) {
    s += "STARTCHAR g" + std::to_string(g.encoding) + "\nENCODING " + std::to_string(g.encoding) +
         "\nSWIDTH 500 0\nDWIDTH " + std::to_string(g.dwidth) + " 0\nBBX " +
         std::to_string(g.width) + " " + std::to_string(g.height) + " " + std::to_string(g.xoff) +
         " " + std::to_string(g.yoff) + "\nBITMAP\n";
    // Rounds up to whole bytes, as BDF rows end on a byte: 5 pixels at 2 bits are 10 bits, so 2
    // bytes.
    const int bytes = (g.width * bpp + 7) / 8;
    for (int row = 0; row < g.height; ++row) {
      std::vector<std::uint8_t> line(static_cast<std::size_t>(bytes));
      for (int col = 0; col < g.width; ++col) {
        const int bit = col * bpp;  // from the left, the top bits first
        // With bpp 2, column 1 starts at bit 2 and is shifted by 8 - 2 - 2 = 4, landing just below
        // column 0, which was shifted by 6.
        line[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(
            g.values[static_cast<std::size_t>(row * g.width + col)] << (8 - bpp - bit % 8));
      }
      for (const std::uint8_t byte : line) s += Hex(byte, 2);
      s += "\n";
    }
    s += "ENDCHAR\n";
  }
  return s + "ENDFONT\n";
}

// Throws std::invalid_argument for a code above 255. When two glyphs share a code, both are stored
// but the code leads to the later one.
std::vector<std::uint8_t> PcfBytes(const std::vector<BdfGlyph>& glyphs, std::string_view registry,
                                   std::string_view encoding) {
  const Bounds b = BoundsOf(glyphs);
  const int ascent = b.top, descent = -b.bottom;

  // Properties: names and string values in one string table.
  struct Property {
    std::string name;
    bool text;
    int value;
    std::string textValue;
  };
  const std::vector<Property> properties = {
      {"FONT_ASCENT", false, ascent, {}},
      {"FONT_DESCENT", false, descent, {}},
      {"PIXEL_SIZE", false, ascent + descent, {}},
      {"CHARSET_REGISTRY", true, 0, std::string(registry)},
      {"CHARSET_ENCODING", true, 0, std::string(encoding)},
  };
  std::string strings;
  // Returns the offset where the string begins, counted from the start of the string table.
  // FONT_ASCENT takes 11 characters and a NUL, so the next string is at 12.
  auto stringAt = [&strings](const std::string& s) {
    const int at = static_cast<int>(strings.size());
    strings += s;
    strings += '\0';
    return at;
  };
  Bytes props;
  props.U32(0);
  props.U32(static_cast<std::uint32_t>(properties.size()));
  // The string table grows while these entries are written, so its size and bytes can only follow
  // the loop. An entry is 9 bytes, hence the padding after them.
  for (const Property& p : properties) {
    props.U32(static_cast<std::uint32_t>(stringAt(p.name)));
    props.U8(p.text ? 1 : 0);
    props.U32(static_cast<std::uint32_t>(p.text ? stringAt(p.textValue) : p.value));
  }
  props.Pad();
  props.U32(static_cast<std::uint32_t>(strings.size()));
  for (const char c : strings) props.U8(static_cast<unsigned char>(c));
  props.Pad();

  int maxAdvance = 0;
  for (const BdfGlyph& g : glyphs) maxAdvance = std::max(maxAdvance, g.dwidth);
  Bytes accel;
  accel.U32(0);
  for (int i = 0; i < 8; ++i) accel.U8(0);  // no hints
  accel.U32(static_cast<std::uint32_t>(ascent));
  accel.U32(static_cast<std::uint32_t>(descent));
  accel.U32(0);
  accel.Metrics(b.left, b.left, 0, 0, 0);
  accel.Metrics(b.left, b.right, maxAdvance, ascent, descent);

  Bytes metrics;
  metrics.U32(0);
  metrics.U32(static_cast<std::uint32_t>(glyphs.size()));
  // Ascent and descent are measured from the baseline: height 7 with yoff -2 gives 5 and 2.
  for (const BdfGlyph& g : glyphs)
    metrics.Metrics(g.xoff, g.xoff + g.width, g.dwidth, g.yoff + g.height, -g.yoff);

  // Rows of one bit a pixel, the leftmost in the top bit, each padded to a
  // byte; the sizes for the other paddings are given as the format asks.
  Bytes bitmapData;
  std::vector<std::uint32_t> offsets;
  std::uint32_t padded[4] = {};
  for (const BdfGlyph& g : glyphs) {
    // Offsets count from the first bitmap byte, not from the start of the table or file.
    offsets.push_back(static_cast<std::uint32_t>(bitmapData.data.size()));
    const int rowBytes = (g.width + 7) / 8;
    for (int row = 0; row < g.height; ++row)
      for (int byte = 0; byte < rowBytes; ++byte) {
        int bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int col = 8 * byte + bit;
          if (col < g.width && g.values[static_cast<std::size_t>(row * g.width + col)] != 0)
            bits |= 0x80 >> bit;
        }
        bitmapData.U8(bits);
      }
    for (int pad = 0; pad < 4; ++pad) {
      const int unit = 1 << pad;
      // Rounds each row up to 1, 2, 4 and 8 bytes in turn. A 5 x 7 glyph adds 7, 14, 28 and 56;
      // only the first matches the bytes stored here.
      padded[pad] += static_cast<std::uint32_t>(g.height * ((rowBytes + unit - 1) / unit) * unit);
    }
  }
  Bytes bitmaps;
  bitmaps.U32(kMostSignificantBitFirst);
  bitmaps.U32(static_cast<std::uint32_t>(glyphs.size()));
  for (const std::uint32_t offset : offsets) bitmaps.U32(offset);
  for (const std::uint32_t size : padded) bitmaps.U32(size);
  bitmaps.data.insert(bitmaps.data.end(), bitmapData.data.begin(), bitmapData.data.end());
  bitmaps.Pad();

  // One-byte codes 0..255; 0xFFFF marks a code with no glyph.
  std::vector<int> index(256, 0xFFFF);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].encoding > 255) throw std::invalid_argument("a PCF code of one byte");
    index[glyphs[i].encoding] = static_cast<int>(i);
  }
  Bytes encodings;
  encodings.U32(0);
  // First and last low byte, then first and last high byte: a high byte fixed at 0 makes the codes
  // one byte long.
  for (const int v : {0, 255, 0, 0}) encodings.U16(v);
  encodings.U16(glyphs.empty() ? 0 : static_cast<int>(glyphs.front().encoding));  // default char
  for (const int i : index) encodings.U16(i);
  encodings.Pad();

  const std::vector<std::pair<std::uint32_t, const Bytes*>> tables = {{kProperties, &props},
                                                                      {kAccelerators, &accel},
                                                                      {kMetrics, &metrics},
                                                                      {kBitmaps, &bitmaps},
                                                                      {kEncodings, &encodings}};
  Bytes file;
  for (const char c : {'\1', 'f', 'c', 'p'}) file.U8(c);
  file.U32(static_cast<std::uint32_t>(tables.size()));
  // The first table follows the 8-byte header and five 16-byte entries, at 88. Every table's
  // length is a multiple of 4, so all later offsets stay aligned too.
  std::uint32_t offset = static_cast<std::uint32_t>(8 + 16 * tables.size());
  for (const auto& [type, table] : tables) {
    file.U32(type);
    // Must equal the format word that opens the table itself.
    file.U32(type == kBitmaps ? kMostSignificantBitFirst : 0);
    file.U32(static_cast<std::uint32_t>(table->data.size()));
    file.U32(offset);
    offset += static_cast<std::uint32_t>(table->data.size());
  }
  // Same order as the directory loop, or the offsets would point at the wrong tables.
  for (const auto& entry : tables)
    file.data.insert(file.data.end(), entry.second->data.begin(), entry.second->data.end());
  return file.data;
}

void WriteGzip(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  gzFile out = gzopen(path.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + path);
  const int written = gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size()));
  // gzclose comes first in the condition so that the file is closed even after a short write; it
  // also flushes, so its result can reveal a late failure.
  if (gzclose(out) != Z_OK || written != static_cast<int>(bytes.size()))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace kestrin::test
