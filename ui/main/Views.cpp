// The character table and the char editor: drawing them, choosing a char,
// painting pixels, picking the colour, setting the width, arrow keys and the
// wheel.
#include <QLabel>
#include <algorithm>
#include <cstring>

#include "font/FontStore.h"
#include "palette/Palette.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

constexpr QRgb kRed = 0xFFFF0000;  // TColor $0000FF

// Status panel 0 shows the char through Windows-1252, the code page of the
// game's tools; code 0 shows nothing.
QString CharText(std::uint8_t code) {
  static const char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (code == 0) return {};
  if (code >= 0x80 && code < 0xA0) return QString(QChar(kHigh[code - 0x80]));
  return QString(QChar(static_cast<char16_t>(code)));
}

}  // namespace

void TMainForm::ApplyPalette() {
  ColorTable table{};  // every byte 0: values 16..255 draw black
  for (int i = 0; i < kPaletteSize; ++i) {
    const TColor c = Palette[static_cast<std::size_t>(i)];
    table[static_cast<std::size_t>(i)] =
        RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), static_cast<std::uint8_t>(c >> 24)};
  }
  CharsDib->Colors() = table;
  CharsDib->UpdatePalette();
  CharDib->Colors() = table;
  CharDib->UpdatePalette();
  RedrawChars();
  RedrawChar();
}

void TMainForm::RedrawChars() {
  const Font& font = FontData[CurFont];
  const int cellWidth = CellWidth;
  const int cellHeight = CellHeight;
  for (int row = 0; row < 16; ++row)
    for (int r = 0; r < cellHeight; ++r) {
      std::uint8_t* line = CharsDib->ScanLine(cellHeight * row + r);
      for (int column = 0; column < 16; ++column) {
        const std::uint8_t* source = &font[16 * row + column].Pixels[kRecordColumns * r];
        if (cellWidth == kRecordColumns)  // a fixed size: one 8-byte move, not a string copy
          std::memcpy(line + kRecordColumns * column, source, kRecordColumns);
        else
          std::copy_n(source, cellWidth, line + cellWidth * column);
      }
    }
  QImage& picture = CharsImage->Picture();
  // The red frame over the outermost pixels of the current char's block;
  // where it stood before, the table is stretched again.
  const int x0 = 16 * (CurChar % 16);
  const int y0 = 24 * (CurChar / 16);
  RowSpan changed;
  if (frameTop_ >= 0 && (frameLeft_ != x0 || frameTop_ != y0)) {
    charsView_.Invalidate(frameTop_, frameTop_ + 24);
    changed.Add(frameTop_, frameTop_ + 24);
  }
  const RowSpan stretched = charsView_.Draw(*CharsDib, picture);
  if (!stretched.Empty()) changed.Add(stretched.Top, stretched.Bottom);

  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
  std::fill_n(line(y0) + x0, 16, kRed);
  std::fill_n(line(y0 + 23) + x0, 16, kRed);
  for (int y = y0; y < y0 + 24; ++y) {
    line(y)[x0] = kRed;
    line(y)[x0 + 15] = kRed;
  }
  changed.Add(y0, y0 + 24);
  frameLeft_ = x0;
  frameTop_ = y0;
  CharsImage->Changed(changed.Top, changed.Bottom);

  StatusPanels[0]->setText(CharText(CurChar));
  StatusPanels[1]->setText(QStringLiteral("$%1").arg(CurChar, 2, 16, QChar(u'0')).toUpper());
  StatusPanels[2]->setText(QStringLiteral("#%1").arg(CurChar));
}

void TMainForm::RedrawChar() {
  const CharRecord& record = CurrentChar();
  for (int r = 0; r < CellHeight; ++r)
    std::memcpy(CharDib->ScanLine(r), &record.Pixels[kRecordColumns * r], CellWidth);
  QImage& picture = CharImage->Picture();
  // The marker runs over the whole height: a new width draws everything again.
  const bool newWidth = markerWidth_ != record.Width;
  if (newWidth) charView_.InvalidateAll();
  RowSpan changed = charView_.Draw(*CharDib, picture);

  // The width marker: the outline from x = 32w to 32w + 32 over the whole
  // height, drawn with a 2-pixel pen centred on it in mask mode, so each
  // pixel under the pen keeps only its red part. Masking twice changes
  // nothing, so the rows not stretched again may be masked again.
  const int left = 32 * record.Width;
  const int right = left + 32;
  const int width = picture.width();
  const int height = picture.height();
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  auto mask = [&](int x, int y) {
    if (x < 0 || x >= width) return;
    reinterpret_cast<QRgb*>(bits + y * stride)[x] &= kRed;
  };
  if (left - 1 < width) {
    for (int y = 0; y < height; ++y) {
      if (y == 0 || y == height - 1) {  // the top and bottom sides
        for (int x = left - 1; x <= right; ++x) mask(x, y);
      } else {  // the left and right sides
        for (int x : {left - 1, left, right - 1, right}) mask(x, y);
      }
    }
  }
  if (newWidth) changed.Add(0, height);
  markerWidth_ = record.Width;
  CharImage->Changed(changed.Top, changed.Bottom);
}

void TMainForm::CharsImageMouseDown(MouseButton Button, ShiftState, int X, int Y) {
  if (Button != MouseButton::Left) return;
  CurChar = static_cast<std::uint8_t>(((Y / 24) * 16 + X / 16) & 0xFF);
  RedrawChars();
  RedrawChar();
}

void TMainForm::CharImageMouseDown(MouseButton Button, ShiftState Shift, int X, int Y) {
  const int width = CharImage->width();
  const int height = CharImage->height();
  if (Shift & ssCtrl) {
    CurrentChar().Width = X > 248 ? CellWidth : static_cast<std::uint8_t>(X / 32);
    RedrawChar();
    RedrawChars();
    SetSaved(false);
  } else if (Button == MouseButton::Right) {
    if (X < 0 || Y < 0 || X >= width || Y >= height) return;
    CurColor = CurrentChar().Pixels[kRecordColumns * (Y / 32) + X / 32];
    RedrawPalette();
  } else {
    CharImageMouseMove(Shift, X, Y);
  }
}

void TMainForm::CharImageMouseMove(ShiftState Shift, int X, int Y) {
  if (X >= CharImage->width() || Y >= CharImage->height()) return;
  // Division truncates toward zero: up to 31 pixels left of or above the
  // editor still give column or row 0.
  const int column = X / 32;
  const int row = Y / 32;
  StatusPanels[4]->setText(QStringLiteral("X: %1; Y: %2").arg(column).arg(row));
  if ((Shift & ssLeft) && !(Shift & (ssCtrl | ssShift)) && column >= 0 && row >= 0) {
    CurrentChar().Pixels[kRecordColumns * row + column] = CurColor;
    RedrawChar();
    RedrawChars();
    SetSaved(false);
  }
}

void TMainForm::FormKeyDown(int& Key, ShiftState) {
  switch (Key) {
    case 37:
      CurChar = static_cast<std::uint8_t>(CurChar - 1);
      break;
    case 38:
      CurChar = static_cast<std::uint8_t>(CurChar - 16);
      break;
    case 39:
      CurChar = static_cast<std::uint8_t>(CurChar + 1);
      break;
    case 40:
      CurChar = static_cast<std::uint8_t>(CurChar + 16);
      break;
    default:
      return;
  }
  RedrawChars();
  RedrawChar();
}

void TMainForm::FormMouseWheelDown(ShiftState Shift) {
  if (!(Shift & ssCtrl)) return;
  CharRecord& record = CurrentChar();
  record.Width = static_cast<std::uint8_t>(record.Width + 1);
  SetSaved(false);
  RedrawChars();
  RedrawChar();
}

void TMainForm::FormMouseWheelUp(ShiftState Shift) {
  if (!(Shift & ssCtrl)) return;
  CharRecord& record = CurrentChar();
  record.Width = static_cast<std::uint8_t>(record.Width - 1);
  SetSaved(false);
  RedrawChars();
  RedrawChar();
}

}  // namespace kestrin
