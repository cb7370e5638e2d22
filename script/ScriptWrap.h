// Wrapping: every game line wider than the text box is broken at spaces,
// greedily, so that each line takes as many words as fit; and, when asked,
// a message with more lines than a box holds goes on in a new box.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"

namespace kestrin {

struct WrapSettings {
  std::int64_t boxWidth = 240;  // pixels
  int spacing = 0;              // pixels between items
  // What a break writes in place of a space. A plain script: this, or the
  // text's own line end (that of its first line break; "\n" when it has
  // none). An inserter script: this, or the first line-break entry of the
  // table in use there, then the text's own line end.
  std::optional<std::string> newline;
  // With linesPerBox > 0: the box token that starts a message's line
  // linesPerBox + 1 (and 2 * linesPerBox + 1, ...) in place of a line break;
  // in an inserter script it is followed by the text's own line end.
  int linesPerBox = 0;
  std::string boxBreak;
};

struct WrapResult {
  std::string text;           // the script with its breaks
  std::size_t breaks = 0;     // spaces replaced by a line break
  std::size_t boxBreaks = 0;  // spaces and line breaks replaced by the box token
  // An inserter script's line of the text where a break was needed and the
  // table in use there has no line-break entry (nothing was wrapped), or 0.
  std::size_t lineWithoutBreak = 0;
};

// Breaks the too-wide lines of text at spaces (a space the encoding takes as
// one char on its own; a token or a table entry is never split), replacing
// the one space where each falls. A word wider than the box stays on a line
// of its own; lines that fit are not touched and never joined. With boxes, a
// message runs from one box token or end code to the next, and the break
// that starts each box's line linesPerBox + 1, whether it was there already
// or is a new one, becomes the box token. Every other byte of the text, a
// byte-order mark included, stays as it is. In an inserter script a break is
// never followed by the line end that would make the rest of its line a
// command, a comment or a blank line.
// Throws std::invalid_argument for a negative spacing or box width, or boxes
// without a box token.
WrapResult WrapScript(const Font& font, std::string_view text, const ScriptReading& reading,
                      const WrapSettings& settings);
WrapResult WrapScript(const Font& font, std::string_view text, const ScriptEncoding& encoding,
                      std::int64_t boxWidth, int spacing,
                      std::optional<std::string_view> newline = std::nullopt);

}  // namespace kestrin
