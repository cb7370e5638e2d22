/*
 * A single left-to-right scan serves both public splitters, which differ only in whether a typed
 * backslash and 'n' also counts as a break.
 */
#include "font/TextLines.h"

namespace kestrin {
namespace {

// Splits at the real line breaks and, when escapes is set, at backslash + 'n'.
std::vector<std::string_view> Split(std::string_view text, bool escapes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t breakLength = 0;
    if (text[i] == '\n') {
      breakLength = 1;
    } else if (text[i] == '\r') {
      // Taking "\r\n" as one break of length 2 keeps its '\n' from being met next and adding an
      // empty line.
      breakLength = i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    } else if (escapes && text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      breakLength = 2;
    }
    if (breakLength == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    i += breakLength;
    start = i;
  }
  // After a final break start equals text.size(), which substr accepts, giving an empty view: for
  // "a\n", start is 2.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  return Split(text, false);
}

std::vector<std::string_view> SplitRenderArgument(std::string_view argument) {
  return Split(argument, true);
}

}  // namespace kestrin
