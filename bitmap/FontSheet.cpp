#include "bitmap/FontSheet.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "palette/Palette.h"

namespace kestrin {

namespace {

constexpr int kSheetCells = 16;  // cells per sheet row and per sheet column

bool IsColourSheet(const Dib& sheet) {
  return sheet.BitCount() > 8;
}

void CheckSize(const Dib& sheet) {
  if (sheet.Height() < kFontSheetHeight || sheet.Height() == 0)
    throw DibError("Scanline index out of bounds (" + std::to_string(sheet.Height()) + ")");
  if (sheet.Width() < kFontSheetWidth || sheet.Width() == 0)
    throw DibError("A font sheet must be at least " + std::to_string(kFontSheetWidth) +
                   " pixels wide; this picture is " + std::to_string(sheet.Width()) + ".");
}

void CheckSheet(const Dib& sheet) {
  if (sheet.BitCount() != 8)
    throw DibError("A font sheet must have 8 bits per pixel; this picture has " +
                   std::to_string(sheet.BitCount()) + ".");
  CheckSize(sheet);
}

}  // namespace

std::uint8_t SheetPixelIndex(const Dib& sheet, const PaletteColors& palette, int x, int y) {
  const RgbQuad c = sheet.PixelColor(x, y);
  const TColor colour = MakeColor(c.Red, c.Green, c.Blue);
  int index = 0;
  while (index < kPaletteSize && (palette[std::size_t(index)] & 0xFFFFFF) != colour) ++index;
  if (index == kPaletteSize) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.Red, c.Green, c.Blue);
    throw SheetColourError(
        "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has colour " + hex +
        ", which is none of the font's " + std::to_string(kPaletteSize) +
        " colours; save the sheet with indexed colours or with the font's palette");
  }
  return static_cast<std::uint8_t>(index);
}

namespace {

// The font's part of a colour sheet as an 8-bit sheet of palette indices,
// each pixel the first entry of exactly its colour.
Dib IndexSheetByColour(const Dib& sheet, const PaletteColors& palette) {
  Dib indexed;
  indexed.SetBitCount(8);
  indexed.SetWidth(kFontSheetWidth);
  indexed.SetHeight(kFontSheetHeight);
  for (int y = 0; y < kFontSheetHeight; ++y) {
    std::uint8_t* row = indexed.ScanLine(y);
    for (int x = 0; x < kFontSheetWidth; ++x) {
      row[x] = SheetPixelIndex(sheet, palette, x, y);
    }
  }
  return indexed;
}

// Visits each char's cell of an 8-bit sheet: visit(record, row) for each of
// the cell's rows, top first, with the record's row and the sheet's.
template <class Records, class Row, class Visit>
void ForEachCellRow(Records& font, Row* top, std::size_t stride, Visit visit) {
  int column = 0, rowBase = 0;
  for (int c = 0; c < kCharCount; ++c) {
    auto* record = font[c].Pixels;
    Row* row = top + static_cast<std::size_t>(rowBase) * stride + column;
    for (int y = 0; y < kCellHeight; ++y, row += stride, record += kRecordColumns)
      visit(record, row);
    column += kCellWidth;
    if (column == kFontSheetWidth) {
      column = 0;
      rowBase += kCellHeight;
    }
  }
}

}  // namespace

Dib WriteFontSheet(const Font& font, const PaletteColors& palette) {
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(kFontSheetWidth);
  sheet.SetHeight(kFontSheetHeight);
  for (int i = 0; i < kPaletteSize; ++i) {
    RgbQuad& entry = sheet.Colors()[i];
    entry.Blue = BlueOf(palette[i]);
    entry.Green = GreenOf(palette[i]);
    entry.Red = RedOf(palette[i]);
  }
  const auto stride = static_cast<std::size_t>(sheet.RowStride());
  ForEachCellRow(
      font, sheet.ScanLine(0), stride,
      [](const std::uint8_t* record, std::uint8_t* row) { std::memcpy(row, record, kCellWidth); });
  return sheet;
}

void ReadFontSheet(const Dib& sheet, Font& font, const PaletteColors& palette) {
  // A colour sheet is read through an indexed copy of its font's part.
  Dib indexed;
  const Dib* source = &sheet;
  if (IsColourSheet(sheet)) {
    CheckSize(sheet);
    indexed = IndexSheetByColour(sheet, palette);
    source = &indexed;
  }
  CheckSheet(*source);
  // Every row exists now; walk them by the row stride.
  const auto stride = static_cast<std::size_t>(source->RowStride());
  ForEachCellRow(
      font, source->ScanLine(0), stride,
      [](std::uint8_t* record, const std::uint8_t* row) { std::memcpy(record, row, kCellWidth); });
}

}  // namespace kestrin
