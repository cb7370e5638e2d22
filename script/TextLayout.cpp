/*
 * Measures lines of items and draws them as 8-bit pixels. RenderText sizes a picture from
 * TextWidth, then hands it to DrawText as the target; DrawText composes each line in a scratch
 * strip and copies that row by row, stopping at the target's edges. Widths stay in 64 bits until
 * the picture's size has passed its limit.
 */
#include "script/TextLayout.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kestrin {
namespace {

void CheckTarget(const PixelTarget& t) {
  const auto size = static_cast<std::int64_t>(t.pixels.size());
  // A target with no width or no height needs no buffer. For 10 x 3 pixels with stride 16 the last
  // row ends at byte 42: (42 - 10) / 2 = 16 passes, while a 41-byte buffer gives 15 and fails.
  bool fits = t.width >= 0 && t.height >= 0 && t.stride >= t.width;
  if (fits && t.width > 0 && t.height > 0) {
    // (height - 1) * stride + width <= size, checked without overflow.
    fits = t.width <= size && (t.height == 1 || t.stride <= (size - t.width) / (t.height - 1));
  }
  if (!fits)
    throw std::invalid_argument("Pixel target of " + std::to_string(t.width) + " x " +
                                std::to_string(t.height) + " with stride " +
                                std::to_string(t.stride) + " does not fit its " +
                                std::to_string(size) + " bytes");
}

// The 12 rows of one line, cut at columns pixels: strip[y * columns + x].
void DrawLineStrip(const Font& font, std::span<const TextItem> items, int spacing,
                   std::int64_t columns, std::vector<std::uint8_t>& strip) {
  // Zeroing the strip clears the previous line's pixels and supplies the background for blanks,
  // gaps and the space after a short line.
  strip.assign(static_cast<std::size_t>(columns) * kLineHeight, 0);
  std::int64_t pen = 0;
  for (const TextItem& item : items) {
    // Stopping here also keeps columns - pen above 0, so the copy length below cannot turn
    // negative.
    if (pen >= columns) break;
    if (!item.blank) {
      const CharRecord& record = font[item.code];
      // The smallest of three limits: a char 10 wide copies 8 stored columns and leaves 2 as
      // background, and with 5 columns left before the cut it copies 5.
      const auto drawn = static_cast<std::size_t>(
          std::min<std::int64_t>({record.Width, kRecordColumns, columns - pen}));
      for (int y = 0; y < kLineHeight; ++y)
        std::memcpy(&strip[static_cast<std::size_t>(y * columns + pen)],
                    &record.Pixels[y * kRecordColumns], drawn);
    }
    pen += ItemWidth(font, item) + std::int64_t{spacing};
  }
}

}  // namespace

void RequireNotNegative(const char* what, std::int64_t value) {
  if (value < 0)
    throw std::invalid_argument(std::string(what) + " must not be negative, not " +
                                std::to_string(value));
}

// Sums of these steps still hold the spacing after the last char; WidthOfSteps takes it off.
std::array<std::int64_t, 256> CharSteps(const Font& font, int spacing) {
  std::array<std::int64_t, 256> steps{};
  for (int c = 0; c < kCharCount; ++c) steps[c] = font[c].Width + std::int64_t{spacing};
  return steps;
}

// Three items 5 wide with spacing 2 make steps of 15 + 6 = 21 and a width of 19.
std::int64_t LineWidth(const Font& font, std::span<const TextItem> items, int spacing) {
  RequireNotNegative("Spacing", spacing);
  std::int64_t widths = 0;  // at most 65535 an item: no overflow for any span in memory
  for (const TextItem& item : items) widths += ItemWidth(font, item);
  std::int64_t spacings = 0;
  std::int64_t steps = 0;
  if (__builtin_mul_overflow(static_cast<std::int64_t>(items.size()), spacing, &spacings) ||
      __builtin_add_overflow(widths, spacings, &steps))
    throw std::length_error("Line of " + std::to_string(items.size()) + " items with spacing " +
                            std::to_string(spacing) + " is too wide to measure");
  return WidthOfSteps(steps, spacing);
}

std::int64_t TextWidth(const Font& font, std::span<const ItemLine> lines, int spacing) {
  // Checked here as well because with no lines LineWidth is never called.
  RequireNotNegative("Spacing", spacing);
  std::int64_t widest = 0;
  for (const ItemLine& line : lines) widest = std::max(widest, LineWidth(font, line, spacing));
  return widest;
}

IndexPicture RenderText(const Font& font, std::span<const ItemLine> lines, int spacing) {
  const std::int64_t width = TextWidth(font, lines, spacing);
  // No lines also give width 0, so height is at least one line in the division below.
  if (width == 0) return {};
  const auto height = static_cast<std::int64_t>(lines.size()) * kLineHeight;
  // Dividing avoids overflow in width * height. One line of 12 rows may be at most 22369621 pixels
  // wide. Passing this test also means both sizes fit in an int.
  if (width > kMaxTextPicturePixels / height)
    throw std::length_error("Text picture of " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels is larger than the " +
                            std::to_string(kMaxTextPicturePixels) + " pixels allowed");
  IndexPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<std::size_t>(width * height));
  DrawText(font, lines, spacing,
           PixelTarget{picture.pixels, picture.width, picture.height, picture.width});
  return picture;
}

void DrawText(const Font& font, std::span<const ItemLine> lines, int spacing,
              const PixelTarget& target) {
  RequireNotNegative("Spacing", spacing);
  // Checked before the first copy, so a target that does not fit throws with none of its pixels
  // changed.
  CheckTarget(target);
  // Only the text's pixels that land inside the target are worked out.
  const std::int64_t columns =
      std::min<std::int64_t>(TextWidth(font, lines, spacing), target.width);
  if (columns == 0) return;
  std::vector<std::uint8_t> strip;
  for (std::size_t i = 0;
       i < lines.size() && static_cast<std::int64_t>(i) * kLineHeight < target.height; ++i) {
    DrawLineStrip(font, lines[i], spacing, columns, strip);
    for (int y = 0; y < kLineHeight; ++y) {
      const std::int64_t row = static_cast<std::int64_t>(i) * kLineHeight + y;
      // The bottom edge may cut through a line: in a target 20 high, the second line shows only
      // rows 12 to 19.
      if (row >= target.height) break;
      // Background zeros are copied too, so inside the text's picture the target's old pixels are
      // replaced, not blended.
      std::memcpy(target.pixels.data() + row * target.stride,
                  &strip[static_cast<std::size_t>(y * columns)], static_cast<std::size_t>(columns));
    }
  }
}

}  // namespace kestrin
