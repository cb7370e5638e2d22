// The drawing of the Text Preview: the text in one font of the document, as
// the game lays it out, with the text box's right edge, the page breaks, and
// every line wider than the box marked.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "font/FontDocument.h"
#include "font/TextCodes.h"

namespace kestrin {

// How the preview lays the text out.
struct PreviewLayout {
  int font = 0;         // 0..2
  int spacing = 0;      // pixels between chars, 0..8
  int zoom = 2;         // 1..4
  int boxWidth = 240;   // pixels
  int lineHeight = 12;  // pixels from one line to the next
  int linesPerBox = 2;  // a page break after every this many lines
};

// What was drawn, for the window and the tests.
struct PreviewLine {
  std::int64_t width = 0;
  bool tooWide = false;
};

// Draws lines (char codes) in the document's font and palette into a new
// picture: each pixel zoom x zoom, line i at y = i * lineHeight * zoom, the
// background palette colour 0; the box edge as a vertical line at boxWidth,
// a horizontal line after every linesPerBox lines; the part of a line past
// the box over a red tint, and "<width> / <box> px" right of it.
QImage DrawPreview(const FontDocument& document, const std::vector<CodeLine>& lines,
                   const PreviewLayout& layout, std::vector<PreviewLine>* drawn = nullptr);

// The widget that shows the drawing at its natural size.
class TextPreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TextPreviewCanvas(QWidget* parent);
  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }
  QSize sizeHint() const override { return picture_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace kestrin
