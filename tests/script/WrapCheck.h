// Holds a wrapped game line to libunibreak's own answers: it broke only
// where Unicode's rules allow, dropped the whole run of spaces there and no
// other byte, and broke greedily.
#pragma once

#include <gtest/gtest.h>
#include <linebreak.h>

#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"
#include "script/TextLayout.h"

namespace kestrin {

// allowed[i]: libunibreak lets a line of text break before byte i.
inline std::vector<char> AllowedBreaks(std::string_view text, const char* language) {
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  std::vector<char> after(text.size());
  std::vector<char> allowed(text.size() + 1, 0);
  if (text.empty()) return allowed;
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), language,
                      after.data());
  for (std::size_t i = 1; i < text.size(); ++i) allowed[i] = after[i - 1] == LINEBREAK_ALLOWBREAK;
  return allowed;
}

struct WrapMeasure {
  const Font& font;
  const ScriptEncoding& encoding;
  std::int64_t box;
  int spacing;

  std::int64_t Width(std::string_view line) const {
    const ScriptText read = ReadScriptText(line, encoding);
    return read.lines.empty() ? 0 : LineWidth(font, read.lines[0], spacing);
  }
};

// line is one game line of the text, wrapped the same line with each break
// written as marker; ruled is line as the rules read it, its tokens as
// letters, byte for byte (empty: line itself). Returns the number of breaks
// that dropped no space.
inline std::size_t ExpectWrappedByTheRules(std::string_view line, std::string_view wrapped,
                                           std::string_view marker, const char* language,
                                           const WrapMeasure& measure,
                                           std::string_view ruled = {}) {
  SCOPED_TRACE(::testing::PrintToString(std::string(wrapped)));
  const std::vector<char> allowed = AllowedBreaks(ruled.empty() ? line : ruled, language);
  const auto trimmed = [&line](std::size_t begin, std::size_t end) {
    while (end > begin && line[end - 1] == ' ') --end;
    return line.substr(begin, end - begin);
  };
  std::size_t at = 0, withoutSpace = 0;
  std::size_t from = 0;  // in wrapped
  for (;;) {
    const std::size_t mark = wrapped.find(marker, from);
    const std::string_view part =
        wrapped.substr(from, mark == std::string_view::npos ? std::string_view::npos : mark - from);
    // The part is the text as it was.
    if (line.substr(at, part.size()) != part) {
      ADD_FAILURE() << "not the text at byte " << at << ": " << ::testing::PrintToString(part);
      return withoutSpace;
    }
    const std::size_t begin = at;
    at += part.size();
    // Too wide only with nowhere to break inside.
    if (measure.Width(part) > measure.box) {
      for (std::size_t p = begin + 1; p < at; ++p)
        EXPECT_FALSE(allowed[p] && !trimmed(begin, p).empty())
            << ::testing::PrintToString(std::string(part)) << " may break at byte " << p - begin;
    }
    if (mark == std::string_view::npos) break;
    from = mark + marker.size();

    // A break: no line it makes ends or begins with a space; it stands
    // where the rules allow one.
    EXPECT_FALSE(part.empty() || part.back() == ' ') << "before byte " << at;
    const std::size_t spaces = at;
    while (at < line.size() && line[at] == ' ') ++at;
    if (at == spaces) ++withoutSpace;
    EXPECT_TRUE(allowed[at]) << "no break allowed before byte " << at;
    // Greedy: the part with what comes up to the next place would not fit
    // (spaces at the line's end count: the game draws them).
    std::size_t next = at + 1;
    while (next < line.size() && !allowed[next]) ++next;
    const std::string_view longer = next >= line.size() ? line.substr(begin) : trimmed(begin, next);
    EXPECT_GT(measure.Width(longer), measure.box) << ::testing::PrintToString(std::string(longer));
  }
  EXPECT_EQ(at, line.size()) << "text left over";
  return withoutSpace;
}

}  // namespace kestrin
