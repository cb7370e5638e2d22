// Windows-1252, the code page the game's fonts follow when no table file
// says otherwise.
#pragma once

#include <cstdint>
#include <optional>

namespace kestrin {

// The Windows-1252 code of c, or nothing when the code page has none. The
// five slots that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) come from U+0081, U+008D, U+008F, U+0090 and U+009D, as on Windows.
std::optional<std::uint8_t> Cp1252Code(char32_t c);

// The character that a Windows-1252 code stands for (the inverse of Cp1252Code).
char32_t Cp1252Character(std::uint8_t code);

}  // namespace kestrin
