// The palette strip and the three font squares.
#include <QPainter>

#include "font/FontStore.h"
#include "palette/Palette.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

QRgb RgbOf(TColor c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

void TMainForm::RedrawPalette() {
  QImage& picture = PaletteImage->Picture();
  const int width = picture.width();
  const int height = picture.height();
  for (int i = 0; i < kPaletteSize; ++i) {
    const int top = 16 * i;
    const QRgb colour = RgbOf(Palette[static_cast<std::size_t>(i)]);
    for (int y = top; y < top + 16 && y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < 16 && x < width; ++x) line[x] = colour;
    }
    if (i != CurColor) continue;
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
  PaletteImage->Changed();
}

void TMainForm::RedrawFontSquares() {
  ImageControl* squares[3] = {Sq0, Sq1, Sq2};
  for (int i = 0; i < 3; ++i) {
    QImage& picture = squares[i]->Picture();
    picture.fill(Qt::white);
    if (i == CurFont) {
      QPainter painter(&picture);
      QFont digitFont = font();
      digitFont.setPixelSize(11);
      painter.setFont(digitFont);
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(QRect(4, 2, picture.width() - 4, picture.height() - 2),
                       Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    }
    squares[i]->Changed();
  }
}

void TMainForm::PaletteImageMouseDown(MouseButton Button, ShiftState, int, int Y) {
  if (Button != MouseButton::Left) return;
  CurColor = static_cast<std::uint8_t>(Y / 16);
  RedrawPalette();
}

void TMainForm::PaletteImageDblClick() {
  ColorDialog.Color = Palette[CurColor % kPaletteSize];
  if (!ColorDialog.Execute(this)) return;
  Palette[CurColor % kPaletteSize] = ColorDialog.Color;
  ApplyPalette();
  RedrawPalette();
}

void TMainForm::SelectFont(int font) {
  CurFont = font;
  RedrawChar();
  RedrawChars();
  RedrawFontSquares();
}

void TMainForm::Sq0Click() {
  SelectFont(0);
}
void TMainForm::Sq1Click() {
  SelectFont(1);
}
void TMainForm::Sq2Click() {
  SelectFont(2);
}

}  // namespace kestrin
