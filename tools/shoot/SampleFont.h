// A small hand-drawn font for screenshots: blocky letters in the colours a
// font taken from the ROM has (values 0..3, the default palette), so that
// translated lines read well in the Text Preview.
#pragma once

#include "font/FontDocument.h"

namespace kestrin::shoot {

// Font 1 (index 0) holds ASCII letters, digits, some punctuation and the
// French, Spanish and German letters with accents; every other char is
// empty and 0 wide. Fonts 2 and 3 are copies of it.
FontDocument SampleFont();

}  // namespace kestrin::shoot
