#include "ui/preview/TextPreviewCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "font/TextLayout.h"

namespace kestrin {

namespace {

constexpr QRgb kOverflowRed = 0xFFFF0000;
constexpr int kLabelGap = 6;
constexpr int kLabelWidth = 110;

QRgb Tinted(QRgb colour) {
  // Half way to red.
  return qRgb((qRed(colour) + 255) / 2, qGreen(colour) / 2, qBlue(colour) / 2);
}

}  // namespace

QImage DrawPreview(const FontDocument& document, const std::vector<CodeLine>& lines,
                   const PreviewLayout& layout, std::vector<PreviewLine>* drawn) {
  const Font& font = document.FontData[layout.font];
  const int zoom = std::clamp(layout.zoom, 1, 4);
  const int lineHeight = std::max(layout.lineHeight, 1);
  std::vector<PreviewLine> measured(lines.size());
  std::int64_t widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    measured[i].width = LineWidth(font, lines[i], layout.spacing);
    measured[i].tooWide = measured[i].width > layout.boxWidth;
    widest = std::max(widest, measured[i].width);
  }
  // Wide enough for the box and the widest line, within reason.
  const int textWidth = static_cast<int>(
      std::min<std::int64_t>(std::max<std::int64_t>(widest, layout.boxWidth), 8192));
  const bool anyTooWide =
      std::any_of(measured.begin(), measured.end(), [](const PreviewLine& l) { return l.tooWide; });
  const int width = textWidth * zoom + 1 + (anyTooWide ? kLabelGap + kLabelWidth : 0);
  const int height = std::max(static_cast<int>(lines.size()), 1) * lineHeight * zoom;

  // The colours of the pixel values, and the same tinted for the overflow.
  QRgb colours[256], tinted[256];
  for (int v = 0; v < 256; ++v) {
    const TColor c = v < kPaletteSize ? document.Palette[static_cast<std::size_t>(v)] : 0;
    colours[v] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    tinted[v] = Tinted(colours[v]);
  }

  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colours[0]);
  // Each line's pixel values, zoomed, then turned into colours row by row.
  std::vector<std::uint8_t> values(static_cast<std::size_t>(textWidth) * zoom * kLineHeight * zoom);
  const int rows = std::min(kLineHeight, lineHeight) * zoom;
  const int box = layout.boxWidth * zoom;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::fill(values.begin(), values.end(), std::uint8_t{0});
    const PixelTarget target{values, textWidth * zoom, rows, textWidth * zoom};
    const CodeLine* line = &lines[i];
    DrawTextZoomed(font, std::span<const CodeLine>(line, 1), layout.spacing, zoom, target);
    const int top = static_cast<int>(i) * lineHeight * zoom;
    const int lineEnd =
        static_cast<int>(std::min<std::int64_t>(measured[i].width, textWidth)) * zoom;
    for (int y = 0; y < rows && top + y < height; ++y) {
      auto* out = reinterpret_cast<QRgb*>(picture.scanLine(top + y));
      const std::uint8_t* in = values.data() + static_cast<std::size_t>(y) * textWidth * zoom;
      const int plain = measured[i].tooWide ? box : textWidth * zoom;
      for (int x = 0; x < plain; ++x) out[x] = colours[in[x]];
      for (int x = plain; x < lineEnd; ++x) out[x] = tinted[in[x]];
    }
    if (measured[i].tooWide) {
      // The tint covers the line's whole height, gap rows included.
      for (int y = rows; y < lineHeight * zoom && top + y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(top + y));
        for (int x = box; x < lineEnd; ++x) out[x] = tinted[0];
      }
    }
  }

  QPainter painter(&picture);
  // The box's right edge and the page breaks.
  painter.setPen(QColor(0, 120, 255));
  painter.drawLine(box, 0, box, height - 1);
  const int page = std::max(layout.linesPerBox, 1) * lineHeight * zoom;
  for (int y = page; y < height; y += page) painter.drawLine(0, y, textWidth * zoom, y);
  // The widths of the lines that do not fit.
  if (anyTooWide) {
    QFont small = painter.font();
    small.setPixelSize(std::clamp(lineHeight * zoom - 2, 9, 13));
    painter.setFont(small);
    painter.setPen(QColor(kOverflowRed));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!measured[i].tooWide) continue;
      const QRect label(textWidth * zoom + 1 + kLabelGap, static_cast<int>(i) * lineHeight * zoom,
                        kLabelWidth, lineHeight * zoom);
      painter.fillRect(label, Qt::white);
      painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1 / %2 px").arg(measured[i].width).arg(layout.boxWidth));
    }
  }
  painter.end();
  if (drawn) *drawn = std::move(measured);
  return picture;
}

TextPreviewCanvas::TextPreviewCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewCanvas"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextPreviewCanvas::SetPicture(QImage picture) {
  const bool resized = picture.size() != picture_.size();
  picture_ = std::move(picture);
  if (resized) {
    setFixedSize(picture_.size());
    updateGeometry();
  }
  update();
}

void TextPreviewCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

}  // namespace kestrin
