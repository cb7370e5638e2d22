/*
 * Maps characters to one-byte codes and back, with a null table choosing Windows-1252 throughout.
 * The table works on UTF-8 text, so characters are encoded or decoded on the way, and anything
 * that is not exactly one code or one character gives nothing. CharCodeName and CodesOfCharacters
 * build on these two lookups.
 */
#include "faces/CharacterCodes.h"

#include <unordered_set>

#include "script/Cp1252.h"
#include "script/Utf8.h"

namespace kestrin {

std::optional<std::uint8_t> CodeOfCharacter(char32_t c, const CharTable* table) {
  if (!table) return Cp1252Code(c);
  const auto codes = table->CodesOf(ToUtf8(c));
  // A character the table spells with several codes has no single char to go to.
  if (!codes || codes->size() != 1) return std::nullopt;
  return codes->front();
}

std::optional<char32_t> CharacterOfCode(std::uint8_t code, const CharTable* table) {
  if (!table) return Cp1252Character(code);
  const auto text = table->TextOf(code);
  if (!text || text->empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = DecodeUtf8(*text, pos);
  // Text of more than one character, or bytes that are not UTF-8, stand for
  // no one character.
  if (pos != text->size() || (c == kReplacementCharacter && *text != ToUtf8(c)))
    return std::nullopt;
  return c;
}

std::string CharCodeName(std::uint8_t code, const CharTable* table) {
  static const char kHex[] = "0123456789ABCDEF";
  // The high four bits pick the first digit and the low four the second: 0xE9 gives E, then 9.
  std::string name = std::string("char 0x") + kHex[code >> 4] + kHex[code & 15];
  const auto c = CharacterOfCode(code, table);
  if (c && IsVisibleCharacter(*c)) name += " (" + ToUtf8(*c) + ")";
  return name;
}

CharacterCodes CodesOfCharacters(std::string_view text, const CharTable* table) {
  CharacterCodes result;
  std::unordered_set<char32_t> seen;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = DecodeUtf8(text, pos);
    // Repeats are dropped before the lookup, so a character without a code is also listed once.
    if (!seen.insert(c).second) continue;
    if (const auto code = CodeOfCharacter(c, table))
      result.coded.push_back({c, *code});
    else
      result.uncoded.push_back(c);
  }
  return result;
}

}  // namespace kestrin
