#include "faces/CharacterSets.h"

namespace kestrin {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

const CharacterSet* FindCharacterSet(std::string_view registry, std::string_view encoding) {
  for (const CharacterSet& set : CharacterSets()) {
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
  for (int i = 0; i < 128; ++i)
    if (set.upper[i] == c) return static_cast<std::uint8_t>(0x80 + i);
  return std::nullopt;
}

}  // namespace kestrin
