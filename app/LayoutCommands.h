// The commands about layouts: the built-in ones listed, and a width table
// looked for in a ROM image from a font's glyphs.
#pragma once

#include <ostream>
#include <string>

#include "layout/Layout.h"

namespace kestrin {

// Each built-in layout as a block on out: its name, what it matches, and
// each font's chars, cell, bit depth, instances, glyphs and widths.
int RunLayouts(std::ostream& out, std::ostream& err);

// The layout given as NAME (a built-in layout's name, in any case) or as the
// name of a description file; throws CommandFailure when neither, and
// LayoutError for a description that cannot be read.
GameLayout ReadLayoutArgument(const std::string& given);

// Reads font number font (0 .., over the layout's fonts and their instances)
// of the ROM image through the layout (when layout is "", the built-in one
// that matches the image) and lists on out, one a line and best
// first, the places whose bytes follow its glyphs' ink widths. Finding none
// is a failure (exit code 1) with a line on err that says so.
int RunFindWidths(const std::string& romPath, const std::string& layout, int font,
                  std::ostream& out, std::ostream& err);

}  // namespace kestrin
