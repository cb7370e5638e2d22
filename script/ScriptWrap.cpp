#include "script/ScriptWrap.h"

#include <stdexcept>
#include <vector>

#include "script/ScriptLines.h"

namespace kestrin {
namespace {

// Collects each game line's items and, at its end, picks where it breaks.
struct Wrapper {
  std::string_view text;
  const Font& font;
  int spacing;
  std::int64_t boxWidth;
  std::vector<std::size_t>& breaks;  // byte offsets of the spaces to replace

  // prefix[i]: the steps (width plus spacing) of the items before item i.
  std::vector<std::int64_t> prefix{0};
  std::vector<std::size_t> spaceItems;  // items that are a space ...
  std::vector<std::size_t> spaceBytes;  // ... and where each stands

  void LineStart(std::size_t, std::size_t) {
    prefix.assign(1, 0);
    spaceItems.clear();
    spaceBytes.clear();
  }
  void Add(std::int64_t width) { prefix.push_back(prefix.back() + width + spacing); }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    if (end - begin == 1 && text[begin] == ' ') {
      spaceItems.push_back(prefix.size() - 1);
      spaceBytes.push_back(begin);
    }
    Add(font[code].Width);
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    if (codes.size() == 1) return Char(codes[0], begin, end);
    for (const std::uint8_t c : codes) Add(font[c].Width);
  }
  void Blank(std::uint16_t width, std::size_t, std::size_t) { Add(width); }
  void Unknown(char32_t, std::size_t) {}

  // The width of items [a, b).
  std::int64_t Width(std::size_t a, std::size_t b) const {
    return b > a ? prefix[b] - prefix[a] - spacing : 0;
  }

  void LineEnd(LineEnd, std::size_t) {
    const std::size_t items = prefix.size() - 1;
    std::size_t start = 0;
    std::size_t next = 0;  // the first space not yet passed
    while (Width(start, items) > boxWidth) {
      while (next < spaceItems.size() && spaceItems[next] <= start) ++next;
      if (next == spaceItems.size()) break;  // one word: it stays whole
      // The last space whose line fits; else the first, so that a word wider
      // than the box stands alone.
      std::size_t chosen = next;
      while (chosen + 1 < spaceItems.size() && Width(start, spaceItems[chosen + 1]) <= boxWidth)
        ++chosen;
      breaks.push_back(spaceBytes[chosen]);
      start = spaceItems[chosen] + 1;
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
  std::vector<std::size_t> breaks;
  Wrapper wrapper{text, font, spacing, boxWidth, breaks, {0}, {}, {}};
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
