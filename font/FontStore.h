// A char record and a font as the editor and its font file store them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrin {

constexpr int kFontCount = 3;
constexpr int kCharCount = 256;
constexpr int kRecordColumns = 8;  // a record row is always 8 bytes
constexpr int kRecordRows = 12;
constexpr int kPixelCount = kRecordColumns * kRecordRows;  // 96

// The char cell the editor shows and edits: the whole record.
constexpr int kCellWidth = kRecordColumns;
constexpr int kCellHeight = kRecordRows;

// One char: its width, then 12 rows of 8 pixel values, top row first.
// Pixel (x, y) is Pixels[8 * y + x], byte 1 + 8y + x of the record.
struct CharRecord {
  std::uint8_t Width;
  std::uint8_t Pixels[kPixelCount];

  bool operator==(const CharRecord&) const = default;
};
static_assert(sizeof(CharRecord) == 97);

using Font = CharRecord[kCharCount];
// The three fonts: font f, char c is fonts[f][c], at byte f * 24832 + c * 97.
using FontSet = Font[kFontCount];

constexpr std::size_t kFontBytes = sizeof(Font);                 // 24832
constexpr std::size_t kFontDataBytes = kFontCount * kFontBytes;  // 74496
static_assert(kFontBytes == 24832 && kFontDataBytes == 74496);
static_assert(sizeof(FontSet) == kFontDataBytes);

}  // namespace kestrin
