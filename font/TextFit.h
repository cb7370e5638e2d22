// The line-fit check: which lines of a translated script are wider than the
// game's text box in a given font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/FontStore.h"
#include "font/TextCodes.h"

namespace kestrin {

struct LongLine {
  std::size_t number = 0;  // 1-based
  std::int64_t width = 0;  // pixels
  std::string text;        // UTF-8, without the line end
};

struct ScriptFit {
  std::size_t lineCount = 0;
  std::vector<LongLine> longLines;  // in file order
  // Distinct characters that had no code, in order of first appearance;
  // invalid UTF-8 counts as U+FFFD.
  std::vector<char32_t> unknown;
};

// Measures every line of a UTF-8 script file's bytes as LineWidth would after
// EncodeText, and keeps those wider than boxWidth. A byte-order mark at the
// start is skipped; "\n", "\r\n" and a lone "\r" end lines, and a break at
// the very end does not start another line (so an empty file has no lines).
// A long line's text is its bytes with any invalid UTF-8 turned into U+FFFD,
// so that it is always valid UTF-8.
// Throws std::invalid_argument for a negative spacing or box width, and
// std::length_error when a width could not fit in 63 bits (files of
// gigabytes with a spacing of millions).
ScriptFit CheckScriptFit(const Font& font, std::span<const std::uint8_t> script,
                         std::int64_t boxWidth, int spacing,
                         std::uint8_t replacement = kDefaultReplacementCode);

// The measure command's line for one long line: "<number>: <width> px: <text>".
std::string FormatLongLine(const LongLine& line);

}  // namespace kestrin
