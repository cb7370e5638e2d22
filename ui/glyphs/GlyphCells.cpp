#include "ui/glyphs/GlyphCells.h"

#include <QPainter>
#include <algorithm>

namespace kestrin {

QImage DrawGlyphCells(const std::vector<ImportedGlyph>& glyphs, const PaletteColors& palette) {
  const int count = static_cast<int>(glyphs.size());
  const int rows = std::max(1, (count + kGlyphCellsPerRow - 1) / kGlyphCellsPerRow);
  QImage image(kGlyphCellMargin + kGlyphCellsPerRow * kGlyphCellPitchX,
               kGlyphCellMargin + rows * kGlyphCellPitchY, QImage::Format_RGB32);
  image.fill(kGlyphCellGround);
  QPainter painter(&image);
  for (int i = 0; i < count; ++i) {
    const ImportedGlyph& glyph = glyphs[static_cast<std::size_t>(i)];
    const int x0 = kGlyphCellMargin + kGlyphCellPitchX * (i % kGlyphCellsPerRow);
    const int y0 = kGlyphCellMargin + kGlyphCellPitchY * (i / kGlyphCellsPerRow);
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const std::uint8_t value = glyph.record.Pixels[kRecordColumns * y + x];
        const TColor c = value < kPaletteSize ? palette[value] : 0;
        painter.fillRect(x0 + kGlyphCellZoom * x, y0 + kGlyphCellZoom * y, kGlyphCellZoom,
                         kGlyphCellZoom, QColor(RedOf(c), GreenOf(c), BlueOf(c)));
      }
    const int bar = std::min(kGlyphCellZoom * glyph.record.Width, kGlyphCellPitchX);
    painter.fillRect(x0, y0 + kGlyphCellZoom * kCellHeight + 1, bar, 2, QColor(kGlyphCellMark));
    if (glyph.cut) {
      painter.setPen(QColor(kGlyphCellMark));
      painter.drawRect(x0 - 1, y0 - 1, kGlyphCellZoom * kCellWidth + 1,
                       kGlyphCellZoom * kCellHeight + 1);
    }
  }
  return image;
}

}  // namespace kestrin
