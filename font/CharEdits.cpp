#include "font/CharEdits.h"

#include <algorithm>
#include <cstring>

namespace kestrin {

namespace {

// Replaces record with edited when they differ.
bool Apply(CharRecord& record, const CharRecord& edited) {
  if (edited == record) return false;
  record = edited;
  return true;
}

// Moves every pixel (x, y) of the cell to (x + dx, y + dy), wrapping round.
bool Shift(CharRecord& record, int dx, int dy) {
  constexpr int w = kCellWidth, h = kCellHeight;
  CharRecord shifted = record;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      shifted.Pixels[kRecordColumns * ((y + dy + h) % h) + (x + dx + w) % w] =
          record.Pixels[kRecordColumns * y + x];
  return Apply(record, shifted);
}

// The last column a flip touches, or -1 and less when it touches none.
int FlipLimit(const CharRecord& record) {
  return std::min(record.Width - 1, kCellWidth - 1);
}

}  // namespace

bool ClearChar(CharRecord& record) {
  return Apply(record, CharRecord{});
}

bool FlipHorisontal(CharRecord& record) {
  const int m = FlipLimit(record);
  if (m < 1) return false;
  CharRecord flipped = record;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x <= m; ++x)
      flipped.Pixels[kRecordColumns * y + (m - x)] = record.Pixels[kRecordColumns * y + x];
  return Apply(record, flipped);
}

bool FlipVertical(CharRecord& record) {
  const int m = FlipLimit(record);
  if (m < 1) return false;
  constexpr int h = kCellHeight;
  CharRecord flipped = record;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x <= m; ++x)
      flipped.Pixels[kRecordColumns * (h - 1 - y) + x] = record.Pixels[kRecordColumns * y + x];
  return Apply(record, flipped);
}

bool MoveUp(CharRecord& record) {
  return Shift(record, 0, -1);
}
bool MoveDown(CharRecord& record) {
  return Shift(record, 0, 1);
}
bool MoveLeft(CharRecord& record) {
  return Shift(record, -1, 0);
}
bool MoveRight(CharRecord& record) {
  return Shift(record, 1, 0);
}

}  // namespace kestrin
