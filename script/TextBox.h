// The game's text box: how wide it is, the pixels between two chars and the
// lines it holds, with their defaults and limits. The command options, the
// window's settings, the preview, the check and wrap all take them from here.
#pragma once

#include <algorithm>

namespace kestrin {

struct TextBox {
  static constexpr int kDefaultWidth = 240;  // pixels
  static constexpr int kMinWidth = 1;
  static constexpr int kMaxWidth = 1 << 20;
  static constexpr int kDefaultSpacing = 0;  // pixels between two chars
  static constexpr int kMinSpacing = 0;
  static constexpr int kMaxSpacing = 255;
  static constexpr int kDefaultLines = 2;  // lines a box holds
  static constexpr int kMinLines = 1;
  static constexpr int kMaxLines = 255;

  int width = kDefaultWidth;
  int spacing = kDefaultSpacing;
  int lines = kDefaultLines;

  static constexpr int ClampWidth(int pixels) { return std::clamp(pixels, kMinWidth, kMaxWidth); }
  static constexpr int ClampSpacing(int pixels) {
    return std::clamp(pixels, kMinSpacing, kMaxSpacing);
  }
  static constexpr int ClampLines(int lines) { return std::clamp(lines, kMinLines, kMaxLines); }

  // Each part brought within its limits.
  constexpr TextBox Clamped() const {
    return {ClampWidth(width), ClampSpacing(spacing), ClampLines(lines)};
  }
  constexpr bool Valid() const { return Clamped() == *this; }
  constexpr bool operator==(const TextBox&) const = default;
};

}  // namespace kestrin
