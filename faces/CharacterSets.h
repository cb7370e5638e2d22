// The character sets of bitmap faces (BDF, PCF) other than Unicode: which
// character each code of such a face stands for, so that its glyphs are found
// by character all the same. Our own tables, so that no system converter is
// needed (Windows has none).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrin {

// One character set of one byte a code; codes 0x00..0x7F are ASCII in all.
struct CharacterSet {
  const char* registry;  // CHARSET_REGISTRY as X11 font names write it: "ISO8859"
  const char* encoding;  // CHARSET_ENCODING: "2"
  char16_t upper[128];   // the characters of codes 0x80..0xFF; 0 for a code with none

  // "ISO8859-2", as a face's name gives it.
  std::string Name() const { return std::string(registry) + "-" + encoding; }
};

// ISO 8859 parts 2 to 16, KOI8-R, KOI8-U and MICROSOFT-CP1250 to CP1258.
std::span<const CharacterSet> CharacterSets();

// The set that a face's registry and encoding name, in any case; a Windows
// code page is also found as WINDOWS-1250. Null for any other.
const CharacterSet* FindCharacterSet(std::string_view registry, std::string_view encoding);

// The character that code stands for in set, or nothing.
std::optional<char32_t> CharacterInSet(const CharacterSet& set, std::uint8_t code);

// The code of c in set, or nothing when set has none.
std::optional<std::uint8_t> CodeInSet(const CharacterSet& set, char32_t c);

}  // namespace kestrin
