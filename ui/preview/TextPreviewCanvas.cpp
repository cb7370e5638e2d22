#include "ui/preview/TextPreviewCanvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "bitmap/CharPicture.h"
#include "script/TextLayout.h"

namespace kestrin {

namespace {

constexpr QRgb kOverflowRed = 0xFFFF0000;
constexpr int kLabelGap = 6;
constexpr int kLabelWidth = 110;  // at least; more where a language's label takes it

QRgb Tinted(QRgb colour) {
  // Half way to red.
  return qRgb((qRed(colour) + 255) / 2, qGreen(colour) / 2, qBlue(colour) / 2);
}

PreviewLayout Checked(PreviewLayout layout) {
  layout.font = std::clamp(layout.font, 0, kFontCount - 1);
  const TextBox box = TextBox{layout.boxWidth, layout.spacing, layout.linesPerBox}.Clamped();
  layout.spacing = box.spacing;
  layout.zoom = std::clamp(layout.zoom, 1, 4);
  layout.boxWidth = box.width;
  layout.lineHeight = std::clamp(layout.lineHeight, 1, 256);
  layout.linesPerBox = box.lines;
  return layout;
}

}  // namespace

TextPreviewCanvas::TextPreviewCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewCanvas"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextPreviewCanvas::TakeColours(const FontDocument& document) {
  const ColorTable table = DisplayColors(document.Palette);
  for (int v = 0; v < 256; ++v) {
    const RgbQuad& c = table[static_cast<std::size_t>(v)];
    colours_[v] = qRgb(c.Red, c.Green, c.Blue);
    tinted_[v] = Tinted(colours_[v]);
  }
}

void TextPreviewCanvas::Draw(const FontDocument& document, std::vector<ItemLine> lines,
                             BoxLayout boxes, const PreviewLayout& layout) {
  layout_ = Checked(layout);
  lines_ = std::move(lines);
  boxes_ = std::move(boxes);
  boxes_.lineInBox.resize(lines_.size());
  const Font& font = document.FontData[layout_.font];
  TakeColours(document);

  measured_.assign(lines_.size(), {});
  std::int64_t widest = 0;
  std::size_t deepest = 0;  // the last place in a box of a line past its lines
  bool anyTooWide = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    measured_[i].width = LineWidth(font, lines_[i], layout_.spacing);
    measured_[i].tooWide = measured_[i].width > layout_.boxWidth;
    measured_[i].overflow = boxes_.lineInBox[i] > static_cast<std::size_t>(layout_.linesPerBox);
    widest = std::max(widest, measured_[i].width);
    if (measured_[i].overflow) deepest = std::max(deepest, boxes_.lineInBox[i]);
    anyTooWide = anyTooWide || measured_[i].tooWide || measured_[i].overflow;
  }
  textWidth_ = static_cast<int>(std::min<std::int64_t>(
      std::max<std::int64_t>(widest, layout_.boxWidth), kMaxPreviewTextWidth));

  const int zoom = layout_.zoom;
  // The labels' room: the longest of them has the most digits.
  labelWidth_ = kLabelWidth;
  if (anyTooWide) {
    const QFontMetrics metrics(LabelFont());
    if (widest > layout_.boxWidth)
      labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(WidthLabel(widest)) + 2);
    if (deepest > 0)
      labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(PlaceLabel(deepest)) + 2);
  }
  const int width = textWidth_ * zoom + 1 + (anyTooWide ? kLabelGap + labelWidth_ : 0);
  const std::int64_t linePixels = std::int64_t{layout_.lineHeight} * zoom * width;
  shown_ = std::min<std::size_t>(lines_.size(), static_cast<std::size_t>(std::max<std::int64_t>(
                                                    kMaxPreviewPixels / linePixels, 1)));
  const int height = static_cast<int>(std::max<std::size_t>(shown_, 1)) * layout_.lineHeight * zoom;

  const QSize size(width, height);
  const bool resized = picture_.size() != size;
  if (resized) picture_ = QImage(size, QImage::Format_RGB32);
  picture_.fill(colours_[0]);
  strip_.resize(static_cast<std::size_t>(textWidth_) * kLineHeight);
  for (std::size_t i = 0; i < shown_; ++i) DrawLine(font, i);
  DrawMarks(0, height);
  labelled_ = anyTooWide;
  if (labelled_) {
    QPainter painter(&picture_);
    DrawLabels(painter, textWidth_ * zoom + 1 + kLabelGap, 0, height);
  }

  if (resized) {
    setFixedSize(size);
    updateGeometry();
  }
  update();
}

void TextPreviewCanvas::CharChanged(const FontDocument& document, std::uint8_t code) {
  const Font& font = document.FontData[layout_.font];
  std::vector<std::size_t> changed;
  const TextItem item = TextItem::Char(code);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ItemLine& line = lines_[i];
    if (std::find(line.begin(), line.end(), item) == line.end()) continue;
    // A new width moves everything after the char, and perhaps the marks.
    if (LineWidth(font, line, layout_.spacing) != measured_[i].width) {
      Draw(document, std::move(lines_), std::move(boxes_), layout_);
      return;
    }
    if (i < shown_) changed.push_back(i);
  }
  const int lineRows = layout_.lineHeight * layout_.zoom;
  for (const std::size_t i : changed) {
    DrawLine(font, i);
    const int top = static_cast<int>(i) * lineRows;
    DrawMarks(top, top + lineRows);
    update(0, top, textWidth_ * layout_.zoom + 1, lineRows);
  }
}

void TextPreviewCanvas::DrawLine(const Font& font, std::size_t i) {
  const int zoom = layout_.zoom;
  const int top = static_cast<int>(i) * layout_.lineHeight * zoom;
  const int textRows = std::min(kLineHeight, layout_.lineHeight);
  // The line at 1x: pixel values, background past its end.
  std::fill(strip_.begin(), strip_.end(), std::uint8_t{0});
  DrawText(font, std::span<const ItemLine>(&lines_[i], 1), layout_.spacing,
           PixelTarget{strip_, textWidth_, textRows, textWidth_});
  // The tint covers the part of a too-wide line past the box, on every row,
  // and the whole of a line that its box has no room for.
  const PreviewLine& measured = measured_[i];
  int tintFrom = measured.tooWide ? layout_.boxWidth : textWidth_;
  int tintTo =
      measured.tooWide ? static_cast<int>(std::min<std::int64_t>(measured.width, textWidth_)) : 0;
  if (measured.overflow) {
    tintFrom = 0;
    tintTo = std::max(tintTo, std::min(layout_.boxWidth, textWidth_));
  }
  const auto rowBytes = static_cast<std::size_t>(textWidth_) * zoom * sizeof(QRgb);
  for (int y = 0; y < layout_.lineHeight; ++y) {
    auto* out = reinterpret_cast<QRgb*>(picture_.scanLine(top + y * zoom));
    const std::uint8_t* in =
        y < textRows ? strip_.data() + static_cast<std::size_t>(y) * textWidth_ : nullptr;
    for (int x = 0; x < textWidth_; ++x) {
      const std::uint8_t value = in ? in[x] : 0;
      const QRgb colour = x >= tintFrom && x < tintTo ? tinted_[value] : colours_[value];
      for (int k = 0; k < zoom; ++k) *out++ = colour;
    }
    for (int k = 1; k < zoom; ++k)
      std::memcpy(picture_.scanLine(top + y * zoom + k), picture_.scanLine(top + y * zoom),
                  rowBytes);
  }
}

void TextPreviewCanvas::DrawMarks(int top, int bottom) {
  // The marks go behind the text: a pixel of a char in the first row of a
  // box or in the first column past it stays visible.
  const QRgb background = colours_[0], tintedBackground = tinted_[0];
  auto mark = [&](QRgb& pixel) {
    if (pixel == background || pixel == tintedBackground) pixel = kPreviewMarkColour;
  };
  const int zoom = layout_.zoom;
  // A box wider than the drawing has its edge out of the picture.
  if (layout_.boxWidth <= textWidth_) {
    const int edge = layout_.boxWidth * zoom;
    for (int y = top; y < bottom; ++y) mark(reinterpret_cast<QRgb*>(picture_.scanLine(y))[edge]);
  }
  const int lineRows = layout_.lineHeight * zoom;
  for (std::size_t i = static_cast<std::size_t>(top / lineRows); i < shown_; ++i) {
    const int y = static_cast<int>(i) * lineRows;
    if (y >= bottom) break;
    // The first line of each box but the first.
    if (y < top || i == 0 || boxes_.lineInBox[i] != 1) continue;
    auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    std::for_each(row, row + textWidth_ * zoom + 1, mark);
  }
}

QFont TextPreviewCanvas::LabelFont() const {
  QFont small;
  small.setPixelSize(std::clamp(layout_.lineHeight * layout_.zoom - 2, 9, 13));
  return small;
}

QString TextPreviewCanvas::WidthLabel(std::int64_t width) const {
  //: Beside a line too wide: its width and the box's, in pixels.
  return tr("%1 / %2 px").arg(width).arg(layout_.boxWidth);
}

QString TextPreviewCanvas::PlaceLabel(std::size_t lineInBox) const {
  //: Beside a line past the lines of its text box: its place in the box and the
  //: lines the box holds ("line 3 of 2").
  return tr("line %1 of %2").arg(lineInBox).arg(layout_.linesPerBox);
}

void TextPreviewCanvas::DrawLabels(QPainter& painter, int left, int top, int bottom) const {
  const int lineRows = layout_.lineHeight * layout_.zoom;
  painter.setFont(LabelFont());
  painter.setPen(QColor(kOverflowRed));
  const std::size_t last = std::min(shown_, static_cast<std::size_t>(bottom / lineRows + 1));
  for (std::size_t i = static_cast<std::size_t>(std::max(top, 0) / lineRows); i < last; ++i) {
    if (!measured_[i].tooWide && !measured_[i].overflow) continue;
    const QRect label(left, static_cast<int>(i) * lineRows, labelWidth_, lineRows);
    painter.fillRect(label, Qt::white);
    painter.drawText(
        label, Qt::AlignLeft | Qt::AlignVCenter,
        measured_[i].tooWide ? WidthLabel(measured_[i].width) : PlaceLabel(boxes_.lineInBox[i]));
  }
}

QRect TextPreviewCanvas::LabelColumn() const {
  if (!labelled_) return {};
  QRect column(textWidth_ * layout_.zoom + 1 + kLabelGap, 0, labelWidth_, height());
  const QRect seen = visibleRegion().boundingRect();
  if (!seen.isEmpty() && column.right() > seen.right())
    column.moveLeft(std::max(seen.right() + 1 - labelWidth_, seen.left()));
  return column;
}

void TextPreviewCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
  // The picture has the labels right of the text; out of sight there, they
  // are drawn again where they can be read.
  const QRect labels = LabelColumn();
  if (labels.isEmpty() || labels.left() == textWidth_ * layout_.zoom + 1 + kLabelGap) return;
  DrawLabels(painter, labels.left(), event->rect().top(), event->rect().bottom() + 1);
}

}  // namespace kestrin
