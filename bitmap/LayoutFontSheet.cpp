/*
 * Lays a font's glyph pixels out as an 8-bit picture, 16 cells a row, and takes them back from
 * one. Both directions get the sheet's size from the same two functions and walk the cells with
 * the same visitor, so they agree on where each glyph row lies. Reading checks size, bit count,
 * colours and value range in that order, and writes to the font only after the last check has
 * passed.
 */
#include "bitmap/LayoutFontSheet.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bitmap/FontSheet.h"

namespace kestrin {

namespace {

constexpr int kSheetCells = 16;  // cells a sheet row

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// The palette index of each pixel of a colour sheet, the first entry of
// exactly its colour.
std::vector<std::uint8_t> IndicesByColour(const Dib& sheet, const PaletteColors& palette) {
  // Packed without row padding: pixel (x, y) is at y * width + x, unlike the bitmap's own rows,
  // which are padded to 4 bytes.
  std::vector<std::uint8_t> indices(std::size_t(sheet.Width()) * std::size_t(sheet.Height()));
  std::size_t at = 0;
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x) {
      indices[at++] = SheetPixelIndex(sheet, palette, x, y);
    }
  return indices;
}

// Visits each row of each char's cell: visit(glyph row, sheet x, sheet y).
template <class Visit>
void ForEachCellRow(const LayoutFont& font, Visit visit) {
  for (int c = 0; c < font.count; ++c) {
    // With 8 x 12 cells, char 18 has left = 2 * 8 = 16 and top = 1 * 12 = 12.
    const int left = c % kSheetCells * font.cellWidth, top = c / kSheetCells * font.cellHeight;
    for (int y = 0; y < font.cellHeight; ++y)
      visit(std::size_t(c) * font.CellPixels() + std::size_t(y) * std::size_t(font.cellWidth), left,
            top + y);
  }
}

}  // namespace

int LayoutSheetWidth(const LayoutFont& font) {
  return kSheetCells * font.cellWidth;
}

int LayoutSheetHeight(const LayoutFont& font) {
  // Rounds up to whole cell rows: 17 chars give (17 + 15) / 16 = 2 rows, no chars give height 0.
  return (font.count + kSheetCells - 1) / kSheetCells * font.cellHeight;
}

Dib WriteLayoutFontSheet(const LayoutFont& font, const PaletteColors& palette) {
  const int width = LayoutSheetWidth(font), height = LayoutSheetHeight(font);
  // Tested before the bitmap is sized, whose own refusal would say only "Invalid DIB.".
  if (width > kMaxDibSide || height > kMaxDibSide)
    throw DibError("the sheet of " + std::to_string(font.count) + " chars of " +
                   Size(font.cellWidth, font.cellHeight) + " would be " + Size(width, height) +
                   " pixels, more than a picture may be (" + std::to_string(kMaxDibSide) +
                   " a side)");
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(width);
  sheet.SetHeight(height);
  for (int i = 0; i < kPaletteSize; ++i) {
    RgbQuad& entry = sheet.Colors()[std::size_t(i)];
    entry.Blue = BlueOf(palette[std::size_t(i)]);
    entry.Green = GreenOf(palette[std::size_t(i)]);
    entry.Red = RedOf(palette[std::size_t(i)]);
  }
  ForEachCellRow(font, [&](std::size_t glyphRow, int x, int y) {
    std::memcpy(sheet.ScanLine(y) + x, font.pixels.data() + glyphRow, std::size_t(font.cellWidth));
  });
  return sheet;
}

void ReadLayoutFontSheet(const Dib& sheet, LayoutFont& font, const PaletteColors& palette) {
  const int width = LayoutSheetWidth(font), height = LayoutSheetHeight(font);
  // The match must be exact; the lookup in indices below also relies on the sheet being width
  // pixels wide.
  if (sheet.Width() != width || sheet.Height() != height)
    throw DibError("the sheet of this font must be " + Size(width, height) +
                   " pixels (16 cells of " + Size(font.cellWidth, font.cellHeight) +
                   " a row); this picture is " + Size(sheet.Width(), sheet.Height()));
  const bool colour = sheet.BitCount() > 8;
  if (!colour && sheet.BitCount() != 8)
    throw DibError("A font sheet must have 8 bits per pixel; this picture has " +
                   std::to_string(sheet.BitCount()) + ".");
  std::vector<std::uint8_t> indices;
  if (colour) indices = IndicesByColour(sheet, palette);
  const auto pixel = [&](int x, int y) {
    return colour ? indices[std::size_t(y) * std::size_t(width) + std::size_t(x)]
                  : sheet.ScanLine(y)[x];
  };
  // Every value is checked before any char changes.
  const unsigned highest = (1u << font.bpp) - 1;
  // Cells past the last char are not checked: with 20 chars of 8 x 12, pixel (40, 12) is in cell
  // 16 + 5 = 21 and may hold any index.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixel(x, y) > highest &&
          y / font.cellHeight * kSheetCells + x / font.cellWidth < font.count)
        throw DibError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       std::to_string(pixel(x, y)) + ", past the font's " +
                       std::to_string(font.bpp) + " bits a pixel (0 to " + std::to_string(highest) +
                       ")");
  // The visitor sees the font as const; the writes go through the captured reference and keep the
  // size of pixels, so its offsets stay valid.
  ForEachCellRow(font, [&](std::size_t glyphRow, int x, int y) {
    for (int i = 0; i < font.cellWidth; ++i)
      font.pixels[glyphRow + std::size_t(i)] = pixel(x + i, y);
  });
}

}  // namespace kestrin
