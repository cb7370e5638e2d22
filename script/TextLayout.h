// Laying out lines of items in a font: their widths in pixels and their
// picture, as the game draws them. Each char takes its stored width (0..255)
// and each blank its own, then the pen moves on by the spacing; a line is 12
// pixel rows high.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "font/FontStore.h"
#include "script/ScriptEncoding.h"

namespace kestrin {

constexpr int kLineHeight = kRecordRows;  // 12

// The most pixels RenderText makes; a longer text is refused rather than
// filling the memory.
constexpr std::int64_t kMaxTextPicturePixels = std::int64_t{1} << 28;

// The width of one item.
inline int ItemWidth(const Font& font, const TextItem& item) {
  return item.blank ? item.width : font[item.code].Width;
}

// Every measure of a line (the preview, the script check, wrapping, measure)
// adds up its items' steps: each item's width and the spacing after it.
// The line's width leaves out the spacing after its last item; a line of no
// items is 0 wide. steps is at least spacing for a line of one item or more.
constexpr std::int64_t WidthOfSteps(std::int64_t steps, int spacing) {
  return std::max<std::int64_t>(steps - spacing, 0);
}

// The settings of a measure (spacing, box width, lines per box) are never
// negative: throws std::invalid_argument "<what> must not be negative, not <value>".
void RequireNotNegative(const char* what, std::int64_t value);

// The step of each char code of font: its stored width plus spacing.
std::array<std::int64_t, 256> CharSteps(const Font& font, int spacing);

// The width of a line of items (WidthOfSteps). Throws std::invalid_argument
// for a negative spacing, and std::length_error when the width would not fit
// in 63 bits (only for billions of items with a huge spacing).
std::int64_t LineWidth(const Font& font, std::span<const TextItem> items, int spacing);

// The width of the widest line, 0 for no lines.
std::int64_t TextWidth(const Font& font, std::span<const ItemLine> lines, int spacing);

// An 8-bit picture of palette indices, rows top first, width bytes a row.
struct IndexPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height

  bool Empty() const { return width == 0 || height == 0; }
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Draws the lines: line i at y = 12 * i, as wide as the widest line and 12
// rows a line high. Each char shows its stored pixel values in columns 0..7
// of its width and background (0) in any columns from 8 on; blanks, the
// spacing gap and the space right of shorter lines are background too.
// A picture without pixels is always 0 x 0: that is what no lines, only empty
// lines or only chars of width 0 give (callers check Empty()).
// Throws std::invalid_argument for a negative spacing and std::length_error
// when the picture would have more than kMaxTextPicturePixels pixels.
IndexPicture RenderText(const Font& font, std::span<const ItemLine> lines, int spacing);

// A caller's pixel buffer, one byte a pixel, stride bytes from a row to the next.
struct PixelTarget {
  std::span<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
};

// Draws what RenderText would make with its top left corner at the target's
// top left corner. Only the part that falls inside the target is drawn; the
// target's pixels outside the text's picture are left as they are. Throws
// std::invalid_argument for a negative spacing or a target whose sizes do
// not fit its buffer.
void DrawText(const Font& font, std::span<const ItemLine> lines, int spacing,
              const PixelTarget& target);

}  // namespace kestrin
