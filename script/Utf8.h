// UTF-8 as scripts, table files and codes files hold it, and the way
// characters are named in messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kestrin {

constexpr char32_t kReplacementCharacter = U'\uFFFD';  // stands for invalid UTF-8
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// The bytes with every invalid sequence turned into U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// True when bytes are all valid UTF-8 (a U+FFFD written as such is valid).
bool IsValidUtf8(std::string_view bytes);

// "U+00E9", "U+1F600": how a character is named in messages.
std::string CodePointName(char32_t c);

// False for a character that shows nothing or would break a message's line
// (controls, the space, the no-break space, the soft hyphen): messages name
// those by their code point.
constexpr bool IsVisibleCharacter(char32_t c) {
  return !(c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD);
}

// Valid UTF-8 text with each control character (U+0000..U+001F,
// U+007F..U+009F) written as its code point name, "U+0000": a message never
// carries a raw control to a terminal or a window.
std::string WithControlsNamed(std::string_view text);

// "ż (U+017C), ł (U+0142)": characters as messages list them.
std::string CharacterList(const std::vector<char32_t>& characters);

// Gathers distinct characters in order of first appearance.
class UnknownCharList {
 public:
  void Add(char32_t c) {
    if (seen_.insert(c).second) list_.push_back(c);
  }
  bool Empty() const { return list_.empty(); }
  const std::vector<char32_t>& List() const { return list_; }
  std::vector<char32_t> Take() {
    seen_.clear();
    return std::move(list_);
  }

 private:
  std::vector<char32_t> list_;
  std::unordered_set<char32_t> seen_;
};

}  // namespace kestrin
