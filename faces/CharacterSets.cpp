/*
 * Finds a one-byte character set by name and converts between its codes and Unicode. Codes below
 * 0x80 map to themselves both ways; the rest go through the set's upper table, indexed by code -
 * 0x80.
 */
#include "faces/CharacterSets.h"

#include "platform/FileNames.h"

namespace kestrin {

namespace {

// A registry or encoding name, ASCII letters compared without regard to case.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // With equal lengths, ending with b means being b.
  return a.size() == b.size() && EndsWithIgnoringCase(a, b);
}

}  // namespace

const CharacterSet* FindCharacterSet(std::string_view registry, std::string_view encoding) {
  for (const CharacterSet& set : CharacterSets()) {
    // The second test drops the "CP" of the set's encoding, so "CP1250" is compared as "1250".
    if (SameIgnoringCase(registry, set.registry) && SameIgnoringCase(encoding, set.encoding))
      return &set;
    // WINDOWS-1250 for MICROSOFT-CP1250.
    if (SameIgnoringCase(set.registry, "MICROSOFT") && SameIgnoringCase(registry, "WINDOWS") &&
        encoding == std::string_view(set.encoding).substr(2))
      return &set;
  }
  return nullptr;
}

std::optional<char32_t> CharacterInSet(const CharacterSet& set, std::uint8_t code) {
  if (code < 0x80) return code;
  if (const char16_t c = set.upper[code - 0x80]) return c;
  return std::nullopt;
}

std::optional<std::uint8_t> CodeInSet(const CharacterSet& set, char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  // An empty slot holds 0 and cannot match here, as c is at least 0x80.
  for (int i = 0; i < 128; ++i)
    if (set.upper[i] == c) return static_cast<std::uint8_t>(0x80 + i);
  return std::nullopt;
}

}  // namespace kestrin
