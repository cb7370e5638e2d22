// Small helpers for the script tests.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"

namespace kestrin {

// A line of chars.
inline ItemLine Chars(std::initializer_list<int> codes) {
  ItemLine line;
  for (const int c : codes) line.push_back(TextItem::Char(static_cast<std::uint8_t>(c)));
  return line;
}

inline ItemLine Chars(std::string_view codes) {
  ItemLine line;
  for (const char c : codes) line.push_back(TextItem::Char(static_cast<std::uint8_t>(c)));
  return line;
}

// Text read with Windows-1252 and the built-in codes.
inline ScriptText ReadDefault(std::string_view text, std::string_view standIn = "?") {
  const ScriptEncoding encoding(nullptr, DefaultControlCodes(), standIn);
  return ReadScriptText(text, encoding);
}

}  // namespace kestrin
