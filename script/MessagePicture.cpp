/*
 * Lays a message's boxes out in one column and paints them into a picture of palette indexes.
 * DrawMessage takes its size from MessagePictureSize, which also rejects bad layouts, and
 * allocates the pixels by it. Drawing then repeats the same row arithmetic, so a change to a box's
 * height or gap must be made in both.
 */
#include "script/MessagePicture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace kestrin {

PictureSize MessagePictureSize(const Font& font, std::span<const std::vector<ItemLine>> boxes,
                               const MessageBoxes& layout) {
  if (layout.boxWidth < 1)
    throw std::invalid_argument("Box width must be 1 or more, not " +
                                std::to_string(layout.boxWidth));
  PictureSize size;
  std::int64_t widest = layout.boxWidth;
  // With 12 rows a line, boxes of 2 and 1 lines take 26 rows, then 4 + 14: 44 in all.
  for (const std::vector<ItemLine>& box : boxes) {
    widest = std::max(widest, TextWidth(font, box, layout.spacing));
    // At most a line a byte of the script: no overflow for any text in memory.
    size.height +=
        (size.height > 0 ? kBoxGap : 0) + static_cast<std::int64_t>(box.size()) * kLineHeight + 2;
  }
  // Keeps the two frame columns added below from overflowing.
  if (widest > std::numeric_limits<std::int64_t>::max() - 2)
    throw std::length_error("A line of " + std::to_string(widest) + " pixels is too wide");
  size.width = boxes.empty() ? 0 : widest + 2;
  return size;
}

IndexPicture DrawMessage(const Font& font, std::span<const std::vector<ItemLine>> boxes,
                         const MessageBoxes& layout) {
  const PictureSize size = MessagePictureSize(font, boxes, layout);
  // Dividing avoids overflow in width * height; the first test keeps an empty message, 0 x 0, from
  // dividing by zero.
  if (size.height > 0 && size.width > kMaxTextPicturePixels / size.height)
    throw std::length_error("The message would be " + std::to_string(size.width) + " x " +
                            std::to_string(size.height) + " pixels, more than a picture takes");
  IndexPicture picture;
  picture.width = static_cast<int>(size.width);
  picture.height = static_cast<int>(size.height);
  picture.pixels.assign(static_cast<std::size_t>(size.width * size.height), 0);
  const auto set = [&picture](std::int64_t x, std::int64_t y, std::uint8_t value) {
    picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = value;
  };
  std::int64_t top = 0;
  for (const std::vector<ItemLine>& box : boxes) {
    const std::uint8_t frame =
        layout.linesPerBox > 0 && box.size() > static_cast<std::size_t>(layout.linesPerBox)
            ? kLongBoxFrame
            : kBoxFrame;
    const std::int64_t right = layout.boxWidth + 1;
    // For 2 lines from top 0 this is row 25, and the next box starts at row 30.
    const std::int64_t bottom = top + static_cast<std::int64_t>(box.size()) * kLineHeight + 1;
    for (std::int64_t x = 0; x <= right; ++x) {
      set(x, top, frame);
      set(x, bottom, frame);
    }
    for (std::int64_t y = top; y <= bottom; ++y) {
      set(0, y, frame);
      set(right, y, frame);
    }
    // Line by line, so that only a line that is too wide crosses the frame.
    for (std::size_t i = 0; i < box.size(); ++i) {
      const std::int64_t y = top + 1 + static_cast<std::int64_t>(i) * kLineHeight;
      // Column 1 of row y, just inside the left frame.
      const std::size_t first = static_cast<std::size_t>(y * picture.width + 1);
      // The target starts one column in, so it is one narrower than the picture but steps by the
      // full row.
      DrawText(font, std::span(&box[i], 1), layout.spacing,
               PixelTarget{std::span(picture.pixels).subspan(first), picture.width - 1, kLineHeight,
                           picture.width});
    }
    top = bottom + 1 + kBoxGap;
  }
  return picture;
}

}  // namespace kestrin
