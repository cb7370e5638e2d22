// The message of a script that holds one line of its file, as render draws
// it: the text boxes from one end code to the next, each box token starting
// a new box. A script without end codes does not say where its messages
// end, so there the message is the one box that holds the line.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "font/FontStore.h"
#include "script/ControlCodes.h"
#include "script/ScriptCheck.h"
#include "script/ScriptLines.h"

namespace kestrin {

struct ScriptMessage {
  std::size_t scriptLines = 0;  // lines of the file, counted as the script check counts them
  // The message's text boxes, each its lines of the game, in order; none
  // when the line asked for has no text of the game on it (a blank line, or
  // an inserter script's command or comment).
  std::vector<std::vector<ItemLine>> boxes;
  std::vector<char32_t> unknown;         // characters in it with no code, each once
  std::vector<GlyphlessChar> glyphless;  // chars in it the font has not drawn, each code once
};

// Finds the message that holds line (1-based) of text. Boxes are those
// PlaceInBoxes makes: from one box token or end code to the next, or every
// linesPerBox lines (one line for 0) in a script without either. A line that
// holds the end of one message and the start of another belongs to the
// first. A box token is a token of codes whose action is Box; every other
// code that ends a box is an end code.
ScriptMessage FindMessage(const Font& font, std::string_view text, const ScriptReading& reading,
                          const ControlCodes& codes, std::size_t line, int linesPerBox);

}  // namespace kestrin
