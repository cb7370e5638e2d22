// A picture that shows an 8-bit bitmap stretched over it, without smoothing.
// It redraws only the bitmap rows whose pixels or colours changed since the
// last time, so that painting one pixel does not cost a whole picture.
#pragma once

#include <QImage>
#include <algorithm>
#include <climits>
#include <vector>

#include "bitmap/Dib.h"

namespace kestrin {

// Picture rows [Top, Bottom).
struct RowSpan {
  int Top = INT_MAX;
  int Bottom = INT_MIN;
  bool Empty() const { return Top >= Bottom; }
  void Add(int top, int bottom) {
    Top = std::min(Top, top);
    Bottom = std::max(Bottom, bottom);
  }
};

class StretchedView {
 public:
  // The picture rows [top, bottom) hold something drawn over the bitmap that
  // is to go: the next Draw stretches them again.
  void Invalidate(int top, int bottom) { stale_.Add(top, bottom); }
  void InvalidateAll() { drawnWidth_ = -1; }

  // Stretches dib over the whole of picture (a whole multiple of it in each
  // direction) and returns the picture rows it rewrote.
  RowSpan Draw(const Dib& dib, QImage& picture);

 private:
  std::vector<std::uint8_t> drawn_;  // the bitmap's rows as last drawn
  ColorTable drawnColors_{};
  int drawnWidth_ = -1;
  int drawnHeight_ = -1;
  RowSpan stale_;
};

}  // namespace kestrin
