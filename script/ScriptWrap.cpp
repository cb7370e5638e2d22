#include "script/ScriptWrap.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "script/ScriptLines.h"

namespace kestrin {
namespace {

// Measures each game line as it goes by, keeping only its spaces: where
// each stands and the steps before it; at the line's end it picks the breaks.
struct Wrapper {
  std::string_view text;
  const std::array<std::int64_t, 256>& step;  // a char's width plus the spacing
  int spacing;
  std::int64_t boxWidth;
  std::vector<std::size_t>& breaks;  // byte offsets of the spaces to replace

  struct Space {
    std::size_t index;           // its place among the line's items
    std::int64_t before, after;  // the steps of the items before it, and with it
    std::size_t at;              // its byte in the text
  };
  std::int64_t sum = 0;
  std::size_t items = 0;
  std::vector<Space> spaces;

  void LineStart(std::size_t, std::size_t) {
    sum = 0;
    items = 0;
    spaces.clear();
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    const std::int64_t before = sum;
    sum += step[code];
    if (text[begin] == ' ' && end - begin == 1) spaces.push_back({items, before, sum, begin});
    ++items;
  }
  // Over a run of plain chars, the sums are kept in registers.
  const unsigned char* Run(const unsigned char* p, const unsigned char* end,
                           const ScriptEncoding& encoding, const unsigned char* textBegin) {
    std::int64_t s = sum;
    std::size_t n = items;
    int code;
    while (p < end && (code = encoding.SimpleCode(*p)) >= 0) {
      const std::int64_t before = s;
      s += step[static_cast<std::size_t>(code)];
      if (*p == ' ') spaces.push_back({n, before, s, static_cast<std::size_t>(p - textBegin)});
      ++n;
      ++p;
    }
    sum = s;
    items = n;
    return p;
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    if (codes.size() == 1) return Char(codes[0], begin, end);
    for (const std::uint8_t c : codes) sum += step[c];
    items += codes.size();
  }
  void Blank(std::uint16_t width, std::size_t, std::size_t) {
    sum += width + std::int64_t{spacing};
    ++items;
  }
  void Unknown(char32_t, std::size_t) {}

  void LineEnd(LineEnd, std::size_t) {
    // The line so far runs from item first, with the steps start before it.
    std::size_t first = 0;
    std::int64_t start = 0;
    const auto widthTo = [&](std::size_t index, std::int64_t steps) {
      return index > first ? steps - start - spacing : 0;
    };
    std::size_t next = 0;  // the first space not yet passed
    while (widthTo(items, sum) > boxWidth) {
      // A space at the line's very start would leave an empty line.
      while (next < spaces.size() && spaces[next].index <= first) ++next;
      if (next == spaces.size()) break;  // one word: it stays whole
      // The last space whose line fits; else the first, so that a word wider
      // than the box stands alone.
      std::size_t chosen = next;
      while (chosen + 1 < spaces.size() &&
             widthTo(spaces[chosen + 1].index, spaces[chosen + 1].before) <= boxWidth)
        ++chosen;
      breaks.push_back(spaces[chosen].at);
      first = spaces[chosen].index + 1;
      start = spaces[chosen].after;
      next = chosen + 1;
    }
  }
};

std::string_view OwnLineEnd(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos || text[at] == '\n') return "\n";
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

}  // namespace

WrapResult WrapScript(const Font& font, std::string_view text, const ScriptEncoding& encoding,
                      std::int64_t boxWidth, int spacing, std::optional<std::string_view> newline) {
  if (spacing < 0)
    throw std::invalid_argument("Spacing must not be negative, not " + std::to_string(spacing));
  if (boxWidth < 0)
    throw std::invalid_argument("Box width must not be negative, not " + std::to_string(boxWidth));
  std::array<std::int64_t, 256> step{};
  for (int c = 0; c < 256; ++c) step[c] = font[c].Width + std::int64_t{spacing};
  std::vector<std::size_t> breaks;
  Wrapper wrapper{text, step, spacing, boxWidth, breaks, 0, 0, {}};
  ScanScript(text, encoding, wrapper);

  const std::string_view lineEnd = newline ? *newline : OwnLineEnd(text);
  WrapResult result;
  result.breaks = breaks.size();
  result.text.reserve(text.size() + breaks.size() * lineEnd.size());
  std::size_t copied = 0;
  for (const std::size_t at : breaks) {
    result.text.append(text.substr(copied, at - copied));
    result.text.append(lineEnd);
    copied = at + 1;
  }
  result.text.append(text.substr(copied));
  return result;
}

}  // namespace kestrin
