#include "ui/views/FontView.h"

#include <QPainter>
#include <cstring>

#include "bitmap/CharPicture.h"

namespace kestrin {

namespace {

// From this scale up a view fills its blocks rather than scaling its picture.
constexpr int kFilledScale = 8;

}  // namespace

FontView::FontView(EditorDocument& document, const QString& name, QSize picture, int scale,
                   QWidget* parent)
    : QWidget(parent),
      document_(document),
      picture_(picture, QImage::Format_Indexed8),
      colours_(picture, QImage::Format_RGB32),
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
  const QRgb* colour = table.constData();
  for (int y = 0; y < picture_.height(); ++y) {
    const uchar* indices = picture_.constScanLine(y);
    auto* line = reinterpret_cast<QRgb*>(colours_.scanLine(y));
    for (int x = 0; x < picture_.width(); ++x) line[x] = colour[indices[x]];
  }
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
  const QList<QRgb> table = picture_.colorTable();
  const QRgb* colour = table.constData();
  // Each picture taken for writing once, not a row at a time.
  uchar* const indices = picture_.bits();
  uchar* const colours = colours_.bits();
  for (int y = 0; y < kCellHeight; ++y) {
    uchar* line = indices + picture_.bytesPerLine() * (top + y) + left;
    const std::uint8_t* row = &record.Pixels[kRecordColumns * y];
    if (std::memcmp(line, row, kCellWidth) == 0) continue;
    auto* shown = reinterpret_cast<QRgb*>(colours + colours_.bytesPerLine() * (top + y)) + left;
    for (int x = 0; x < kCellWidth; ++x) {
      if (line[x] == row[x]) continue;
      changed |= QRect(left + x, top + y, 1, 1);
      line[x] = row[x];
      shown[x] = colour[row[x]];
    }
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
  if (scale_ < kFilledScale) {
    const QRect target(source.topLeft() * scale_, source.size() * scale_);
    painter.drawImage(target, colours_, source);
    return;
  }
  // Large blocks are filled, a run of one colour along a row at a time,
  // which costs far less than scaling the picture up.
  for (int y = source.top(); y <= source.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(colours_.constScanLine(y));
    for (int x = source.left(); x <= source.right();) {
      int end = x + 1;
      while (end <= source.right() && line[end] == line[x]) ++end;
      painter.fillRect(x * scale_, y * scale_, (end - x) * scale_, scale_,
                       QColor::fromRgb(line[x]));
      x = end;
    }
  }
}

}  // namespace kestrin
