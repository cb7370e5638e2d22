// The three fonts being edited and the selection, process-wide, as plain
// memory that every part of the editor reads and writes in place.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrin {

constexpr int kFontCount = 3;
constexpr int kCharCount = 256;
constexpr int kRecordColumns = 8;  // a record row is always 8 bytes
constexpr int kRecordRows = 12;
constexpr int kPixelCount = kRecordColumns * kRecordRows;  // 96

// One char: its width, then 12 rows of 8 pixel values, top row first.
// Pixel (x, y) is Pixels[8 * y + x], byte 1 + 8y + x of the record.
struct CharRecord {
  std::uint8_t Width;
  std::uint8_t Pixels[kPixelCount];
};
static_assert(sizeof(CharRecord) == 97);

using Font = CharRecord[kCharCount];

constexpr std::size_t kFontBytes = sizeof(Font);                 // 24832
constexpr std::size_t kFontDataBytes = kFontCount * kFontBytes;  // 74496
static_assert(kFontBytes == 24832 && kFontDataBytes == 74496);

// Font f, char c: FontData[f][c], at byte f * 24832 + c * 97.
extern Font FontData[kFontCount];

extern std::int32_t CurFont;     // 0..2
extern std::uint8_t CurChar;     // wraps modulo 256
extern std::uint8_t CurColor;    // the value painting stores
extern std::uint8_t CellWidth;   // 8 once the window exists
extern std::uint8_t CellHeight;  // 12 once the window exists
extern CharRecord CopyBuffer;    // Edit > Copy keeps one whole char here

inline std::uint8_t* FontDataBytes() {
  return reinterpret_cast<std::uint8_t*>(FontData);
}

// The record of CurChar in CurFont.
CharRecord& CurrentChar();

// Puts the store back to its state at program start (tests use it).
void ResetFontStore();

}  // namespace kestrin
