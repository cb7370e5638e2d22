// The lines of a small UTF-8 settings file (a table file, a codes file): a
// byte-order mark at the start is skipped and "\n", "\r\n" and "\r" end lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "script/Utf8.h"

namespace kestrin {

// Calls visit(line, number) for each line, without its line end; number is
// 1-based. A break at the very end starts no further line.
template <class Visit>
void ForEachTextLine(std::string_view text, Visit&& visit) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    ++number;
    visit(text.substr(0, end), number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(
        end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
  }
}

}  // namespace kestrin
