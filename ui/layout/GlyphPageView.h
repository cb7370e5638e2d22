// A page of 256 glyphs of a ROM image, 16 a row, each pixel a 2 x 2 block in
// a grey of its value, the glyphs a pixel apart on a blue grid. Only the
// page's glyphs are decoded, so that it keeps up with key repeat.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>

#include "layout/GlyphProbe.h"

namespace kestrin {

// The page's geometry, which the tests draw by too.
inline constexpr int kPageColumns = 16;
inline constexpr int kPageGlyphs = 256;
inline constexpr int kPageZoom = 2;
// The grid between the glyphs, and a glyph whose bytes run past the image's end.
inline constexpr QRgb kPageGrid = 0xFF3050A0;
inline constexpr QRgb kPagePastEnd = 0xFF102040;

// The grey of a pixel value of bpp bits: 0 black, the largest white.
QRgb PageGrey(int value, int bpp);

// The page of 256 glyphs from the probe's offset, through its codec.
QImage DrawGlyphPage(std::span<const std::uint8_t> rom, const GlyphProbe& probe);

class GlyphPageView : public QWidget {
 public:
  explicit GlyphPageView(QWidget* parent);

  void Show(QImage page);
  const QImage& Picture() const { return page_; }
  QSize sizeHint() const override { return page_.size(); }

  // Takes the keys that scroll the page, before the scroll area round it
  // would; true when it took the key.
  std::function<bool(const QKeyEvent&)> scrollKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage page_;
};

}  // namespace kestrin
