#include "ui/views/PaletteStripView.h"

namespace kestrin {

PaletteStripView::PaletteStripView(EditorDocument& document, QWidget* parent)
    : ImageControl(QStringLiteral("PaletteImage"), 16, 256, parent), document_(document) {
  connect(&document_, &EditorDocument::PaletteChanged, this, [this] { Redraw(); });
  Redraw();
}

void PaletteStripView::ShowCurrent(std::uint8_t colour) {
  current_ = colour;
  Redraw();
}

void PaletteStripView::Redraw() {
  QImage& picture = Picture();
  const int width = picture.width();
  const int height = picture.height();
  for (int i = 0; i < kPaletteSize; ++i) {
    const int top = 16 * i;
    const TColor c = document_.Palette()[static_cast<std::size_t>(i)];
    const QRgb colour = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    for (int y = top; y < top + 16 && y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < 16 && x < width; ++x) line[x] = colour;
    }
    if (i != current_) continue;
    // The frame of the current colour: the square's outline (corners (0, top)
    // and (15, top + 15)) under a 3-pixel pen in inverting mode. It reaches
    // one row into the squares above and below; the square below is painted
    // afterwards and covers its row again.
    for (int y = top - 1; y <= top + 16; ++y) {
      if (y < 0 || y >= height) continue;
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      const bool band = y <= top + 1 || y >= top + 14;
      for (int x = -1; x <= 16; ++x) {
        if (x < 0 || x >= width) continue;
        if (band || x <= 1 || x >= 14) line[x] ^= 0x00FFFFFF;
      }
    }
  }
  Changed();
}

}  // namespace kestrin
