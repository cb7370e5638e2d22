/*
 * Derives a char's width from its ink and stores it when it differs.
 */
#include "faces/FitWidth.h"

namespace kestrin {

std::optional<int> FittedWidth(const CharRecord& record, int gap) {
  // Columns are tried from the right, so the first ink found decides: ink last in column 4 with
  // gap 1 gives 4 + 1 + 1 = 6.
  for (int x = kCellWidth - 1; x >= 0; --x)
    for (int y = 0; y < kCellHeight; ++y)
      if (record.Pixels[kRecordColumns * y + x] != 0) return x + 1 + gap;
  return std::nullopt;
}

bool FitWidth(CharRecord& record, int gap) {
  const std::optional<int> width = FittedWidth(record, gap);
  if (!width || *width == record.Width) return false;
  record.Width = static_cast<std::uint8_t>(*width);
  return true;
}

int FitAllWidths(Font& font, int gap) {
  int changed = 0;
  for (CharRecord& record : font) changed += FitWidth(record, gap) ? 1 : 0;
  return changed;
}

}  // namespace kestrin
