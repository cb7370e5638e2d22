/*
 * Draws a page of ROM glyphs into a QImage and shows it in a widget of the same size.
 * DrawGlyphPage turns the probe into a font layout, decodes one glyph after another into a scratch
 * buffer and writes each enlarged into its grid cell. The view only keeps and paints the finished
 * image, and offers a key press to scrollKey before Qt's own handling.
 */
#include "ui/layout/GlyphPageView.h"

#include <QKeyEvent>
#include <QPainter>
#include <vector>

#include "layout/GlyphCodec.h"

namespace kestrin {

QRgb PageGrey(int value, int bpp) {
  // The top value gives 255: with bpp 2, value 1 gives 255 / 3 = 85. bpp must be at least 1, or
  // the divisor is 0.
  const int grey = value * 255 / ((1 << bpp) - 1);
  return qRgb(grey, grey, grey);
}

QImage DrawGlyphPage(std::span<const std::uint8_t> rom, const GlyphProbe& probe) {
  const FontLayout font = ProbeFontLayout(probe);
  const int w = font.cellWidth, h = font.cellHeight;
  // The extra pixel is the grid line: 8 x 8 glyphs make 17-pixel cells and a page 16 * 17 + 1 =
  // 273 pixels square.
  const int cellW = w * kPageZoom + 1, cellH = h * kPageZoom + 1;
  const int rows = kPageGlyphs / kPageColumns;
  QImage page(kPageColumns * cellW + 1, rows * cellH + 1, QImage::Format_RGB32);
  page.fill(kPageGrid);
  const auto codec = CodecFor(font.glyphs.bits, font.bpp);
  // Room for 16 values, so bpp may be 4 at most.
  QRgb greys[16];
  for (int v = 0; v < (1 << font.bpp); ++v) greys[v] = PageGrey(v, font.bpp);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
  // Bytes a glyph reads: up to the one that holds its last pixel bit.
  FontLayout one = font;
  one.count = 1;
  const std::uint64_t span = GlyphsEnd(one, 0) - one.glyphs.at;
  for (int g = 0; g < kPageGlyphs; ++g) {
    const int left = 1 + (g % kPageColumns) * cellW, top = 1 + (g / kPageColumns) * cellH;
    const std::uint64_t start = font.glyphs.at + static_cast<std::uint64_t>(g) * font.glyphs.stride;
    // A glyph that ends exactly at the image's end is still decoded.
    if (start + span > rom.size()) {
      for (int y = 0; y < h * kPageZoom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(top + y)) + left;
        std::fill(line, line + w * kPageZoom, kPagePastEnd);
      }
      continue;
    }
    codec->Decode(rom.data() + start, pixels.data());
    for (int y = 0; y < h; ++y)
      for (int z = 0; z < kPageZoom; ++z) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(top + y * kPageZoom + z)) + left;
        for (int x = 0; x < w; ++x) {
          const QRgb grey = greys[pixels[static_cast<std::size_t>(y * w + x)]];
          for (int k = 0; k < kPageZoom; ++k) line[x * kPageZoom + k] = grey;
        }
      }
  }
  return page;
}

GlyphPageView::GlyphPageView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void GlyphPageView::Show(QImage page) {
  // Compared before page_ is replaced, so that scrolling pages of one size causes no new layout.
  const bool resized = page.size() != page_.size();
  page_ = std::move(page);
  if (resized) {
    setFixedSize(page_.size());
    updateGeometry();
  }
  update();
}

void GlyphPageView::keyPressEvent(QKeyEvent* event) {
  if (scrollKey && scrollKey(*event))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void GlyphPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, page_);
}

}  // namespace kestrin
