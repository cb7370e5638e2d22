// Characters and the font's char codes, through a table file or, without
// one, Windows-1252: which char a letter goes to, and which letter a char
// stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/CharTable.h"

namespace kestrin {

// The one-byte code of c: the table's entry whose text is c alone, or the
// Windows-1252 code when table is null; nothing when there is none.
std::optional<std::uint8_t> CodeOfCharacter(char32_t c, const CharTable* table);

// The one character that code stands for: the table's text when it is one
// character, or the Windows-1252 character when table is null; nothing for a
// code the table has no single character for.
std::optional<char32_t> CharacterOfCode(std::uint8_t code, const CharTable* table);

// "char 0xE9 (é)", or "char 0x0A" for a code with no character that can be
// shown: how messages name a char.
std::string CharCodeName(std::uint8_t code, const CharTable* table);

struct CharacterCode {
  char32_t character;
  std::uint8_t code;
};

struct CharacterCodes {
  std::vector<CharacterCode> coded;  // in order of first appearance
  std::vector<char32_t> uncoded;     // characters with no code
};

// Each distinct character of the UTF-8 text with its code (invalid UTF-8
// reads as U+FFFD, which has none).
CharacterCodes CodesOfCharacters(std::string_view text, const CharTable* table);

}  // namespace kestrin
