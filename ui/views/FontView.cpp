#include "ui/views/FontView.h"

#include <QPainter>
#include <cstring>

#include "bitmap/CharPicture.h"

namespace kestrin {

FontView::FontView(EditorDocument& document, const QString& name, QSize picture, int scale,
                   QWidget* parent)
    : QWidget(parent),
      document_(document),
      picture_(picture, QImage::Format_Indexed8),
      scale_(scale) {
  setObjectName(name);
  setFixedSize(picture * scale);
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_.fill(0);
  TakeColours();
  connect(&document_, &EditorDocument::CharChanged, this, [this](int font, int code) {
    if (!ShowsChar(font, code)) return;
    ++redraws_;
    RedrawChar(code);
  });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font != font_) return;
    ++redraws_;
    Redraw();
  });
  connect(&document_, &EditorDocument::PaletteChanged, this, [this] {
    TakeColours();
    update();
  });
}

void FontView::TakeColours() {
  QList<QRgb> table;
  table.reserve(256);
  for (const RgbQuad& c : DisplayColors(document_.Palette()))
    table.append(qRgb(c.Red, c.Green, c.Blue));
  picture_.setColorTable(table);
}

void FontView::Show(int font, std::uint8_t code) {
  const bool sameFont = shown_ && font == font_;
  if (sameFont && code == code_) return;
  const std::uint8_t before = code_;
  shown_ = true;
  font_ = font;
  code_ = code;
  ++redraws_;
  if (sameFont)
    CurrentMoved(before);
  else
    Redraw();
}

QRect FontView::CopyChar(const CharRecord& record, int left, int top) {
  QRect changed;
  for (int y = 0; y < kCellHeight; ++y) {
    uchar* line = picture_.scanLine(top + y) + left;
    const std::uint8_t* row = &record.Pixels[kRecordColumns * y];
    for (int x = 0; x < kCellWidth; ++x)
      if (line[x] != row[x]) changed |= QRect(left + x, top + y, 1, 1);
    std::memcpy(line, row, kCellWidth);
  }
  return changed;
}

void FontView::UpdatePicture(const QRect& rect) {
  if (!rect.isEmpty())
    update(rect.x() * scale_, rect.y() * scale_, rect.width() * scale_, rect.height() * scale_);
}

void FontView::PaintPicture(QPainter& painter, const QRect& exposed) const {
  // The whole picture pixels under the exposed part, each a block of
  // scale x scale: a whole factor, so no pixel is blended with another.
  const QRect source(exposed.x() / scale_, exposed.y() / scale_,
                     (exposed.right() / scale_) - exposed.x() / scale_ + 1,
                     (exposed.bottom() / scale_) - exposed.y() / scale_ + 1);
  const QRect target(source.topLeft() * scale_, source.size() * scale_);
  painter.drawImage(target, picture_, source);
}

}  // namespace kestrin
