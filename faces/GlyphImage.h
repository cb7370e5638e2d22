// One glyph as a face gives it: a box of pixel values placed by the face's
// own bearings, and its advance.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrin {

struct GlyphImage {
  int left = 0;   // columns from the pen position to the box's left edge
  int top = 0;    // rows from the baseline up to the box's top edge
  int width = 0;  // the box, in pixels
  int rows = 0;
  std::vector<std::uint8_t> values;  // rows * width, top row first; 0 is no ink
  int advance = 0;                   // whole pixels to the next pen position

  std::uint8_t At(int col, int row) const {
    return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(col)];
  }
};

}  // namespace kestrin
