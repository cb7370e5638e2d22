// Reading a layout description (the keys are listed in Layout.h).
#pragma once

#include <string_view>

#include "layout/Layout.h"

namespace kestrin {

// Reads and checks the description in text. fileName names it in messages.
// Throws LayoutError "<fileName>: line <n>: <key>: <problem>" for text that
// is not TOML, a key that is unknown or missing, a value out of range, or
// pixel bits past a glyph's stride or shared by two pixels.
GameLayout ReadLayoutDescription(std::string_view text, std::string_view fileName);

}  // namespace kestrin
