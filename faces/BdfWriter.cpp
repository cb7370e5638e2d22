/*
 * Turns a font into BDF text in memory, then hands it to the file layer in one piece. EncodeBdf
 * checks the pixel values of every char before it writes a line, and RowBits relies on that check
 * when it packs them. Codes are turned into characters through the same table for glyph names and
 * for error messages.
 */
#include "faces/BdfWriter.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <span>

#include "faces/CharacterCodes.h"
#include "platform/FileIo.h"
#include "platform/Utf8Path.h"

namespace kestrin {

namespace {

constexpr int kBdfBitsPerPixel = 2;
constexpr int kBdfHighestValue = (1 << kBdfBitsPerPixel) - 1;
constexpr int kAscent = 9, kDescent = 3;  // FONT_ASCENT + FONT_DESCENT = the cell's 12 rows
static_assert(kAscent + kDescent == kCellHeight);
// SWIDTH in thousandths of the 12-point size at 75 dpi: 1000 * 72 / (12 * 75)
// per pixel.
constexpr int kScalableUnitsPerPixel = 80;

// Appends one line and its newline. With no values the format is copied as it stands, so a percent
// sign in it is not special. Otherwise snprintf cuts the line at 159 characters; the FONT line,
// the only one with text from outside, fits because XlfdField keeps at most 64 bytes.
void Line(std::string& out, const char* format, auto... values) {
  if constexpr (sizeof...(values) == 0) {
    out += format;
  } else {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, values...);
    out += buffer;
  }
  out += '\n';
}

// The family as an XLFD field takes it: no dashes and nothing but plain
// letters, digits, spaces and underscores, and not too long for its line.
std::string XlfdField(std::string_view text) {
  std::string field;
  // This goes byte by byte, so a UTF-8 letter of two bytes becomes two underscores. A dash must go
  // too, since dashes separate the fields of the FONT line.
  for (const char c : text.substr(0, 64)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '_';
    field += plain ? c : '_';
  }
  return field.empty() ? "Kestrin" : field;
}

// The 16 bits of one row: pixel x in bits 15 - 2x and 14 - 2x.
unsigned RowBits(const CharRecord& record, int y) {
  unsigned bits = 0;
  // Pixels 3, 0, 1 and then zeros give 0xC000 | 0x0400 = 0xC400. A value above 3 would spill into
  // the pixel to its left.
  for (int x = 0; x < kCellWidth; ++x)
    bits |= unsigned{record.Pixels[kRecordColumns * y + x]} << (14 - kBdfBitsPerPixel * x);
  return bits;
}

}  // namespace

std::string EncodeBdf(const Font& font, const CharTable* table, std::string_view family) {
  for (int code = 0; code < kCharCount; ++code)
    for (int i = 0; i < kPixelCount; ++i)
      if (const int value = font[code].Pixels[i]; value > kBdfHighestValue)
        throw BdfError(CharCodeName(static_cast<std::uint8_t>(code), table) +
                       " has the pixel value " + std::to_string(value) + " at column " +
                       std::to_string(i % kRecordColumns) + ", row " +
                       std::to_string(i / kRecordColumns) + "; a BDF font of 2 bits a pixel " +
                       "holds the values 0 to 3");

  int widths = 0;
  for (const CharRecord& record : font) widths += record.Width;
  // Adding half the divisor rounds to the nearest tenth: widths that sum to 1500 give (15000 +
  // 128) / 256 = 59, that is 5.9 pixels.
  const int averageWidth = (widths * 10 + kCharCount / 2) / kCharCount;  // in tenths of a pixel

  std::string out;
  out.reserve(40000);
  Line(out, "STARTFONT 2.3");
  Line(out, "FONT -Kestrin-%s-Medium-R-Normal--12-120-75-75-P-%d-ISO10646-1",
       XlfdField(family).c_str(), averageWidth);
  Line(out, "SIZE 12 75 75 %d", kBdfBitsPerPixel);
  Line(out, "FONTBOUNDINGBOX %d %d 0 %d", kCellWidth, kCellHeight, -kDescent);
  Line(out, "STARTPROPERTIES 4");
  Line(out, "FONT_ASCENT %d", kAscent);
  Line(out, "FONT_DESCENT %d", kDescent);
  Line(out, "CHARSET_REGISTRY \"ISO10646\"");
  Line(out, "CHARSET_ENCODING \"1\"");
  Line(out, "ENDPROPERTIES");
  Line(out, "CHARS %d", kCharCount);
  std::set<char32_t> taken;  // a reader finds a character's glyph by it: once only
  for (int code = 0; code < kCharCount; ++code) {
    const CharRecord& record = font[code];
    const auto c = CharacterOfCode(static_cast<std::uint8_t>(code), table);
    // insert reports false for a character already taken, so of two codes with the same character
    // the lower keeps it and the later one is written under its code with ENCODING -1.
    if (c && taken.insert(*c).second) {
      Line(out, *c > 0xFFFF ? "STARTCHAR u%06X" : "STARTCHAR uni%04X", unsigned{*c});
      Line(out, "ENCODING %u", unsigned{*c});
    } else {
      Line(out, "STARTCHAR code%02X", code);
      Line(out, "ENCODING -1 %d", code);
    }
    Line(out, "SWIDTH %d 0", record.Width * kScalableUnitsPerPixel);
    Line(out, "DWIDTH %d 0", record.Width);
    // Each glyph's box is the whole cell, whatever its width, so ink to the right of the advance
    // is kept.
    Line(out, "BBX %d %d 0 %d", kCellWidth, kCellHeight, -kDescent);
    Line(out, "BITMAP");
    for (int y = 0; y < kCellHeight; ++y) Line(out, "%04X", RowBits(record, y));
    Line(out, "ENDCHAR");
  }
  Line(out, "ENDFONT");
  return out;
}

void SaveBdfFile(const std::string& path, const Font& font, const CharTable* table) {
  std::string text;
  try {
    // Encoding comes before writing, so a font that BDF cannot hold leaves the file at path
    // untouched.
    text = EncodeBdf(font, table, Utf8Name(Utf8Path(path).stem()));
  } catch (const BdfError& e) {
    throw BdfError(path + ": " + e.what());
  }
  WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kestrin
