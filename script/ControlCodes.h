// Control codes: the tokens a script writes for what the game does rather
// than draws (a name of some width, a wait, a new line, a new text box).
// A codes file holds one "TOKEN VALUE" a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

enum class CodeAction : std::uint8_t {
  Width,    // one item of a given width, drawn as background
  Newline,  // ends the line
  Box,      // ends the line and the text box
};

struct ControlCode {
  std::string token;  // no spaces, not empty
  CodeAction action = CodeAction::Width;
  std::uint16_t width = 0;  // pixels, for Width
};

// "\n" (backslash, n) is a new line unless a codes file says otherwise.
constexpr std::string_view kBuiltInNewline = "\\n";

// The codes of a codes file plus the built-in ones it does not redefine.
struct ControlCodes {
  std::vector<ControlCode> codes;

  const ControlCode* Find(std::string_view token) const;
};

// The built-in codes alone.
ControlCodes DefaultControlCodes();

// Reads a codes file's bytes: UTF-8 or UTF-16 as DecodeTextFile reads them,
// a byte-order mark and CRLF allowed;
// blank lines and lines starting with "#" are ignored; every other line is
// a token and a value (a width of 0..65535 pixels, "newline" or "box")
// separated by spaces or a tab. Throws ScriptFileError, naming file and the
// line, for a line without a value, a bad value or a token given twice.
ControlCodes ParseControlCodes(std::string_view bytes, const std::string& file);

}  // namespace kestrin
