// The picture of a message as render draws it: its text boxes one under
// another, each framed so that what does not fit shows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"
#include "script/TextBox.h"
#include "script/TextLayout.h"

namespace kestrin {

constexpr std::uint8_t kBoxFrame = 1;      // the palette index of a box's frame
constexpr std::uint8_t kLongBoxFrame = 2;  // ... of a box with more lines than fit
constexpr int kBoxGap = 4;                 // rows of background between two boxes

struct MessageBoxes {
  std::int64_t boxWidth = TextBox::kDefaultWidth;  // pixels, 1 or more
  int spacing = TextBox::kDefaultSpacing;          // pixels between items
  int linesPerBox = 0;                             // 0: no box is too long
};

// The picture's size: as wide as the box or the widest line, whichever is
// wider, plus a column of frame each side; each box 12 rows a line plus a row
// of frame above and below, kBoxGap rows between two boxes. Throws
// std::invalid_argument for a negative spacing or a box width below 1, and
// std::length_error when a width would not fit in 63 bits.
struct PictureSize {
  std::int64_t width = 0, height = 0;
};
PictureSize MessagePictureSize(const Font& font, std::span<const std::vector<ItemLine>> boxes,
                               const MessageBoxes& layout);

// Draws the boxes on background 0: each box's frame, of kBoxFrame, or of
// kLongBoxFrame for a box with more than linesPerBox lines, is one pixel
// outside its text area, which is boxWidth pixels wide and 12 rows a line
// high. Each line is then drawn as RenderText draws it, from the text area's
// left edge, whole: a line wider than the box runs across the frame's right
// edge and on. Throws as MessagePictureSize does, and std::length_error when
// the picture would have more than kMaxTextPicturePixels pixels.
IndexPicture DrawMessage(const Font& font, std::span<const std::vector<ItemLine>> boxes,
                         const MessageBoxes& layout);

}  // namespace kestrin
