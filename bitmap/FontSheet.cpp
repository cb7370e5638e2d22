#include "bitmap/FontSheet.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "palette/Palette.h"

namespace kestrin {

namespace {

constexpr int kSheetCells = 16;  // cells per sheet row and per sheet column

void CheckSheet(const Dib& sheet, int width, int height) {
  if (sheet.BitCount() != 8)
    throw DibError("A font sheet must have 8 bits per pixel; this picture has " +
                   std::to_string(sheet.BitCount()) + ".");
  if (sheet.Height() < height || sheet.Height() == 0)
    throw DibError("Scanline index out of bounds (" + std::to_string(sheet.Height()) + ")");
  if (sheet.Width() < width || sheet.Width() == 0)
    throw DibError("A font sheet must be at least " + std::to_string(width) +
                   " pixels wide; this picture is " + std::to_string(sheet.Width()) + ".");
}

}  // namespace

void TransferFontSheet(CharRecord* font, std::unique_ptr<Dib>& sheet, SheetDirection direction,
                       const PaletteColors& palette) {
  constexpr int cellWidth = kCellWidth;
  constexpr int cellHeight = kCellHeight;
  const int sheetWidth = cellWidth * kSheetCells;

  if (!sheet) {
    sheet = std::make_unique<Dib>();
    sheet->SetBitCount(8);
    sheet->SetWidth(sheetWidth);
    sheet->SetHeight(cellHeight * kSheetCells);
    for (int i = 0; i < kPaletteSize; ++i) {
      RgbQuad& entry = sheet->Colors()[i];
      entry.Blue = BlueOf(palette[i]);
      entry.Green = GreenOf(palette[i]);
      entry.Red = RedOf(palette[i]);
    }
    sheet->UpdatePalette();
  }
  CheckSheet(*sheet, sheetWidth, cellHeight * kSheetCells);

  // Every row exists now; walk them by the row stride.
  std::uint8_t* const top = sheet->ScanLine(0);
  const auto stride = static_cast<std::size_t>(sheet->RowStride());
  const bool toSheet = direction == SheetDirection::FontToSheet;
  constexpr std::size_t width = kCellWidth;  // a fixed 8-byte copy
  int column = 0, rowBase = 0;
  for (int c = 0; c < kCharCount; ++c) {
    std::uint8_t* record = font[c].Pixels;
    std::uint8_t* row = top + static_cast<std::size_t>(rowBase) * stride + column;
    for (int y = 0; y < cellHeight; ++y, row += stride, record += kRecordColumns) {
      if (toSheet)
        std::memcpy(row, record, width);
      else
        std::memcpy(record, row, width);
    }
    column += cellWidth;
    if (column == sheetWidth) {
      column = 0;
      rowBase += cellHeight;
    }
  }
}

}  // namespace kestrin
