// Wrapping: every game line wider than the text box is broken at spaces,
// greedily, so that each line takes as many words as fit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"

namespace kestrin {

struct WrapResult {
  std::string text;        // the script with its breaks
  std::size_t breaks = 0;  // spaces replaced
};

// Breaks the too-wide lines of text at spaces (a space the encoding takes as
// one char on its own; a token or a table entry is never split). A break
// replaces the one space where it falls with newline, or, when newline is
// not given, with the text's own line end (that of its first line break; "\n"
// when it has none). A word wider than the box stays on a line of its own;
// lines that fit are not touched and never joined, and every other byte of
// the text, a byte-order mark included, stays as it is.
// Throws std::invalid_argument for a negative spacing or box width.
WrapResult WrapScript(const Font& font, std::string_view text, const ScriptEncoding& encoding,
                      std::int64_t boxWidth, int spacing,
                      std::optional<std::string_view> newline = std::nullopt);

}  // namespace kestrin
