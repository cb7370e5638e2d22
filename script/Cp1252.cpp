#include "script/Cp1252.h"

#include <array>

namespace kestrin {
namespace {

// Windows-1252 codes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The way back, straight from the character: every character of 0x80..0x9F
// is at most U+2122, and no slot holds code 0, so 0 means none.
constexpr char32_t kHighestHighControl = 0x2122;
constexpr std::array<std::uint8_t, kHighestHighControl + 1> kHighControlCodes = [] {
  std::array<std::uint8_t, kHighestHighControl + 1> codes{};
  for (int i = 0; i < 32; ++i) codes[kHighControls[i]] = static_cast<std::uint8_t>(0x80 + i);
  return codes;
}();

}  // namespace

std::optional<std::uint8_t> Cp1252Code(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
  if (c <= kHighestHighControl && kHighControlCodes[c] != 0) return kHighControlCodes[c];
  return std::nullopt;
}

char32_t Cp1252Character(std::uint8_t code) {
  return code >= 0x80 && code < 0xA0 ? kHighControls[code - 0x80] : code;
}

}  // namespace kestrin
