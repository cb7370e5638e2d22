#include "font/CharEdits.h"

#include <algorithm>
#include <cstring>

namespace kestrin {

namespace {

// The cell bounds, never beyond the record's fixed 8 x 12 layout.
int Columns() {
  return std::min<int>(CellWidth, kRecordColumns);
}
int Rows() {
  return std::min<int>(CellHeight, kRecordRows);
}

// Moves every pixel (x, y) of the cell to (x + dx, y + dy), wrapping round.
void Shift(CharRecord& record, int dx, int dy) {
  const int w = Columns(), h = Rows();
  if (w == 0 || h == 0) return;
  std::uint8_t old[kPixelCount];
  std::memcpy(old, record.Pixels, sizeof old);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      record.Pixels[kRecordColumns * ((y + dy + h) % h) + (x + dx + w) % w] =
          old[kRecordColumns * y + x];
}

// The last column a flip touches, or -1 and less when it touches none.
int FlipLimit(const CharRecord& record) {
  return std::min(record.Width - 1, Columns() - 1);
}

}  // namespace

void CopyChar(const CharRecord& record) {
  CopyBuffer = record;
}
void PasteChar(CharRecord& record) {
  record = CopyBuffer;
}
void ClearChar(CharRecord& record) {
  record = CharRecord{};
}

bool FlipHorisontal(CharRecord& record) {
  const int m = FlipLimit(record);
  if (m < 1) return false;
  std::uint8_t old[kPixelCount];
  std::memcpy(old, record.Pixels, sizeof old);
  for (int y = 0; y < Rows(); ++y)
    for (int x = 0; x <= m; ++x)
      record.Pixels[kRecordColumns * y + (m - x)] = old[kRecordColumns * y + x];
  return true;
}

bool FlipVertical(CharRecord& record) {
  const int m = FlipLimit(record);
  if (m < 1) return false;
  const int h = Rows();
  std::uint8_t old[kPixelCount];
  std::memcpy(old, record.Pixels, sizeof old);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x <= m; ++x)
      record.Pixels[kRecordColumns * (h - 1 - y) + x] = old[kRecordColumns * y + x];
  return true;
}

void MoveUp(CharRecord& record) {
  Shift(record, 0, -1);
}
void MoveDown(CharRecord& record) {
  Shift(record, 0, 1);
}
void MoveLeft(CharRecord& record) {
  Shift(record, -1, 0);
}
void MoveRight(CharRecord& record) {
  Shift(record, 1, 0);
}

}  // namespace kestrin
