// The lines of a UTF-8 text file (a script, a table file, a codes file), as
// every reader of them counts them: a byte-order mark at the start is
// skipped, and "\n", "\r\n" and a lone "\r" each end one line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "script/Utf8.h"

namespace kestrin {

// The bytes of the byte-order mark at the start of text: 3 or 0.
constexpr std::size_t ByteOrderMarkLength(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The bytes of the line end at text[at]: 2 for "\r\n", 1 for a lone "\r" or
// "\n", 0 for any other byte or past the end.
constexpr std::size_t LineEndLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// The number of line ends in text [from, to); "\r\n" is one (to may fall
// between its two bytes).
constexpr std::size_t LineEndsIn(std::string_view text, std::size_t from, std::size_t to) {
  std::size_t n = 0;
  for (std::size_t i = from; i < to; ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
  return n;
}

// Calls visit(line, number) for each line, without its line end; number is
// 1-based. A break at the very end starts no further line. A visit that
// returns a bool stops the walk by returning false.
template <class Visit>
void ForEachTextLine(std::string_view text, Visit&& visit) {
  std::size_t at = ByteOrderMarkLength(text);
  std::size_t number = 0;
  // Each line end is looked for with one search for each byte: the next
  // "\r" is kept until passed (most files have none), and a "\n" is looked
  // for only up to it. (find_first_of compares every byte with each of the
  // two, which makes a large file's lines take several times as long.)
  std::size_t cr = text.find('\r', at);
  while (at < text.size()) {
    if (cr < at) cr = text.find('\r', at);
    const std::size_t limit = std::min(cr, text.size());
    const std::size_t end = std::min(text.substr(0, limit).find('\n', at), limit);
    const std::string_view line = text.substr(at, end - at);
    if constexpr (std::is_same_v<decltype(visit(line, number)), bool>) {
      if (!visit(line, ++number)) return;
    } else {
      visit(line, ++number);
    }
    if (end == text.size()) break;
    at = end + LineEndLength(text, end);
  }
}

// Where line number (1-based) of text stands, as ForEachTextLine counts it,
// without its line end: [begin, end). Nothing for a line the text does not
// have.
struct LineBytes {
  std::size_t begin = 0, end = 0;
};
inline std::optional<LineBytes> TextLineBytes(std::string_view text, std::size_t number) {
  std::optional<LineBytes> found;
  if (number == 0) return found;
  ForEachTextLine(text, [&](std::string_view line, std::size_t n) {
    if (n < number) return true;
    const auto begin = static_cast<std::size_t>(line.data() - text.data());
    found = LineBytes{begin, begin + line.size()};
    return false;
  });
  return found;
}

}  // namespace kestrin
