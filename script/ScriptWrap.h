// Wrapping: every game line wider than the text box is broken where
// Unicode's line-breaking rules allow, greedily, so that each line takes as
// many words as fit; and, when asked, a message with more lines than a box
// holds goes on in a new box.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"
#include "script/TextBox.h"

namespace kestrin {

struct WrapSettings {
  std::int64_t boxWidth = TextBox::kDefaultWidth;  // pixels
  int spacing = TextBox::kDefaultSpacing;          // pixels between items
  // What a break writes. A plain script: this, or the text's own line end
  // (that of its first line break; "\n" when it has none). An inserter
  // script: this, or the first line-break entry of the table in use there,
  // then the text's own line end.
  std::optional<std::string> newline;
  // With linesPerBox > 0: the box token that starts a message's line
  // linesPerBox + 1 (and 2 * linesPerBox + 1, ...) in place of a line break;
  // in an inserter script it is followed by the text's own line end.
  int linesPerBox = 0;
  std::string boxBreak;
  // The language whose line-breaking rules apply: "" for Unicode's as they
  // are, or one of TextLanguages() (script/LineBreaks.h).
  std::string language;
};

struct WrapResult {
  std::string text;           // the script with its breaks
  std::size_t breaks = 0;     // line breaks made
  std::size_t boxBreaks = 0;  // box tokens made, in new breaks and in line breaks
  // An inserter script's line of the text where a break was needed and the
  // table in use there has no line-break entry (nothing was wrapped), or 0.
  std::size_t lineWithoutBreak = 0;
};

// Breaks the too-wide lines of text where Unicode's line-breaking rules
// (UAX #14) allow a break, and only between two items: a token or a table
// entry is never split. A break takes the place of the spaces before it (a
// space the encoding takes as one char on its own), the whole run of them,
// so that no line it makes begins or ends with one; where there are none
// (between two ideographs, after a hyphen) it goes in between and no byte
// goes. What is wider than the box with nowhere to break stays on a line of
// its own; lines that fit are not touched and never joined. With boxes, a
// message runs from one box token or end code to the next, and the break
// that starts each box's line linesPerBox + 1, whether it was there already
// or is a new one, becomes the box token. Every other byte of the text, a
// byte-order mark included, stays as it is. In an inserter script a break is
// never followed by the line end that would make the rest of its line a
// command, a comment or a blank line.
// Throws std::invalid_argument for a negative spacing or box width, boxes
// without a box token, or a language with no rules of its own.
WrapResult WrapScript(const Font& font, std::string_view text, const ScriptReading& reading,
                      const WrapSettings& settings);
WrapResult WrapScript(const Font& font, std::string_view text, const ScriptEncoding& encoding,
                      std::int64_t boxWidth, int spacing,
                      std::optional<std::string_view> newline = std::nullopt);

}  // namespace kestrin
