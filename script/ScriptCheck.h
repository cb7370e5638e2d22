// The script check: which lines of a translated script are wider than the
// game's text box, which hold characters the game has no code for, and which
// text boxes hold more lines than fit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"
#include "script/TextBox.h"

namespace kestrin {

struct ScriptSettings {
  std::int64_t boxWidth = TextBox::kDefaultWidth;  // pixels
  int spacing = TextBox::kDefaultSpacing;          // pixels between items
  int linesPerBox = 0;                             // 0 checks no boxes
};

// A char that the text uses and the font has not drawn: width 0 and every
// pixel 0. The game draws nothing for it.
struct GlyphlessChar {
  std::string text;  // the text it stands for, valid UTF-8
  std::uint8_t code = 0;
  bool operator==(const GlyphlessChar&) const = default;
};

inline bool IsDrawn(const CharRecord& record) {
  if (record.Width != 0) return true;
  for (const std::uint8_t pixel : record.Pixels)
    if (pixel != 0) return true;
  return false;
}

// "É (code 90), È (code 91)": the code in hex, as table files write it.
std::string GlyphlessList(const std::vector<GlyphlessChar>& chars);
// How such a list names the char's text: as it is, or by its code point
// when it is one character that shows nothing ("U+00A0").
std::string GlyphlessName(const GlyphlessChar& c);

struct Finding {
  enum class Kind { TooWide, NoCode, NoGlyph, LongBox };
  Kind kind = Kind::TooWide;
  std::size_t line = 0;                  // 1-based line of the script
  std::int64_t width = 0;                // TooWide: pixels
  std::string text;                      // TooWide: the game line, valid UTF-8, controls as U+XXXX
  std::vector<char32_t> characters;      // NoCode: each once, in order
  std::vector<GlyphlessChar> glyphless;  // NoGlyph: each code once, in order
  std::size_t boxLines = 0;              // LongBox: lines in the box
};

struct ScriptCheck {
  std::size_t scriptLines = 0;    // lines of the script file
  std::vector<Finding> findings;  // by line; on one line, too wide, no code, no glyph, box
  std::size_t tooWide = 0, noCode = 0, noGlyph = 0, longBoxes = 0;
  // Distinct characters that had no code, in order of first appearance;
  // invalid UTF-8 counts as U+FFFD.
  std::vector<char32_t> unknown;
};

// Checks a UTF-8 script's bytes as the game would show them: a byte-order
// mark at the start is skipped, "\n", "\r\n" and a lone "\r" end lines as
// the encoding's newline and box tokens and codes do, and a break at the
// very end starts no further line.
// Throws std::invalid_argument for a negative spacing, box width or lines
// per box, and std::length_error when a width could not fit in 63 bits.
// Each finding is on the line of the text where its game line (or box)
// begins, and a game line has at most one finding of each kind, however
// many lines of the text it runs over.
// progress, when given, is told now and then how many bytes have been read,
// at a line's start; it may throw to end the check.
using CheckProgress = std::function<void(std::size_t bytesRead)>;
ScriptCheck CheckScript(const Font& font, std::span<const std::uint8_t> script,
                        const ScriptReading& reading, const ScriptSettings& settings,
                        const CheckProgress& progress = {});
ScriptCheck CheckScript(const Font& font, std::span<const std::uint8_t> script,
                        const ScriptEncoding& encoding, const ScriptSettings& settings);

// The chars of a UTF-8 text that the font has not drawn, each once, in order.
std::vector<GlyphlessChar> GlyphlessChars(const Font& font, std::string_view text,
                                          const ScriptEncoding& encoding);

// False when the script checked holds bytes that are not UTF-8, which the
// check read as U+FFFD. Reads the script again only when the check met a
// U+FFFD that had no code.
bool IsUtf8Script(const ScriptCheck& check, std::span<const std::uint8_t> script);

// How measure lists a finding: "<line>: <width> px: <text>",
// "<line>: no code for ż (U+017C), ł (U+0142)",
// "<line>: no glyph for É (code 90)" or
// "<line>: box of <n> lines, <linesPerBox> fit".
std::string FormatFinding(const Finding& finding, int linesPerBox);

// "2 lines wider than 240 px, 1 line with characters that have no code, 1
// box too long", or "" when nothing was found.
std::string FindingsSummary(const ScriptCheck& check, std::int64_t boxWidth);

}  // namespace kestrin
