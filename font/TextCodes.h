// Text to char codes: the game's fonts are indexed by Windows-1252 codes, so
// UTF-8 text is read character by character and each character is looked up
// in that code page. Characters without a code are replaced and listed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kestrin {

constexpr std::uint8_t kDefaultReplacementCode = '?';
constexpr char32_t kReplacementCharacter = U'\uFFFD';  // stands for invalid UTF-8

// One line of text as char codes, one byte per character.
using CodeLine = std::vector<std::uint8_t>;

struct EncodedText {
  std::vector<CodeLine> lines;
  // The distinct characters that had no code, in order of first appearance.
  // Invalid UTF-8 shows up here as U+FFFD.
  std::vector<char32_t> unknown;
};

// Reads the character that starts at text[pos] and moves pos past it. Bytes
// that are not valid UTF-8 (stray continuation bytes, cut-off or overlong
// sequences, surrogates, values above U+10FFFF) read as one U+FFFD for each
// longest run that could have begun a valid sequence, as the Unicode
// Standard recommends; pos always moves by at least one byte.
// pos must be less than text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends c as UTF-8; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
std::string ToUtf8(char32_t c);

// "U+00E9", "U+1F600": how a character is named in messages.
std::string CodePointName(char32_t c);

// The Windows-1252 code of c, or nothing when the code page has none. The
// five slots that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) come from U+0081, U+008D, U+008F, U+0090 and U+009D, as on Windows.
std::optional<std::uint8_t> Cp1252Code(char32_t c);

// The character that a Windows-1252 code stands for (the inverse of Cp1252Code).
char32_t Cp1252Character(std::uint8_t code);

// Gathers distinct characters in order of first appearance.
class UnknownCharList {
 public:
  void Add(char32_t c) {
    if (seen_.insert(c).second) list_.push_back(c);
  }
  bool Empty() const { return list_.empty(); }
  std::vector<char32_t> Take() {
    seen_.clear();
    return std::move(list_);
  }

 private:
  std::vector<char32_t> list_;
  std::unordered_set<char32_t> seen_;
};

// Splits text into lines as SplitLines does and encodes each.
EncodedText EncodeText(std::string_view text, std::uint8_t replacement = kDefaultReplacementCode);

// Encodes lines that are already split (SplitRenderArgument's result, say).
// A line break left inside an element still ends a line there.
EncodedText EncodeLines(std::span<const std::string_view> lines,
                        std::uint8_t replacement = kDefaultReplacementCode);

}  // namespace kestrin
