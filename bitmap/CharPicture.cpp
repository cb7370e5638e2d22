#include "bitmap/CharPicture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kestrin {

void CopyPictureIntoChar(const Dib& picture, Dib& charDib, CharRecord& record) {
  if (picture.Empty()) throw DibError("Invalid DIB.");
  if (charDib.BitCount() != 8)
    throw DibError("Invalid DIB bit count (" + std::to_string(charDib.BitCount()) + ").");

  charDib.Fill(0);
  charDib.DrawByNearestColor(picture);

  // The record holds 12 rows of 8 bytes; nothing is written beyond them.
  const int rows = std::min({int{CellHeight}, charDib.Height(), 16, kRecordRows});
  const int columns = std::min({int{CellWidth}, charDib.Width(), 16, kRecordColumns});
  for (int y = 0; y < rows; ++y)
    std::memcpy(record.Pixels + kRecordColumns * y, charDib.ScanLine(y), columns);
  record.Width = CellWidth;
}

}  // namespace kestrin
