/*
 * Keeps the editor's current state in globals, which ResetFontStore sets to zero.
 */
#include "font/FontStore.h"

#include <cstring>

namespace kestrin {

Font FontData[kFontCount] = {};
std::int32_t CurFont = 0;
std::uint8_t CurChar = 0;
std::uint8_t CurColor = 0;
std::uint8_t CellWidth = 0;
std::uint8_t CellHeight = 0;
CharRecord CopyBuffer = {};

CharRecord& CurrentChar() {
  // CurFont must be 0..2; CurChar, a byte, fits the 256 chars.
  return FontData[CurFont][CurChar];
}

void ResetFontStore() {
  std::memset(FontData, 0, sizeof(FontData));
  CurFont = 0;
  CurChar = 0;
  CurColor = 0;
  CellWidth = 0;
  CellHeight = 0;
  CopyBuffer = {};
}

}  // namespace kestrin
