// Wrap: a script's lines wider than the text box broken where Unicode's
// rules allow, and with boxes a message's lines past a box's in a new box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/ControlCodes.h"
#include "script/ScriptWrap.h"
#include "script/TextBox.h"

namespace kestrin {

struct TextWrap {
  const Font& font;
  std::string_view text;
  ScriptReading reading;
  const ControlCodes& codes;
  TextBox box;         // its width and spacing; its lines with boxes
  bool boxes = false;  // a message goes on in a new box once box.lines are full
  // With boxes, the box token that starts a new box; empty: the codes'
  // first box token, and no boxes when they have none.
  std::string boxBreak = {};
  std::optional<std::string> newline = {};  // see WrapSettings
  std::string language = {};                // whose line-breaking rules; "" for Unicode's own
};

struct WrappedText {
  // False when boxBreak was given and is not a box token of the codes:
  // then nothing was wrapped.
  bool boxBreakKnown = true;
  std::string boxBreak;  // the box token used; "" with no boxes
  WrapResult wrapped;
};

// The box token that starts a new box: chosen when it is one of codes, or
// with chosen empty the first of codes; nothing when there is none.
std::optional<std::string> BoxBreakToken(const ControlCodes& codes, const std::string& chosen);

// Throws std::invalid_argument as WrapScript does.
WrappedText WrapText(const TextWrap& request);

}  // namespace kestrin
