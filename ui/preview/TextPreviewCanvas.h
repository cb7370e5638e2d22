// The drawing of the Text Preview: the text in one font of the document, as
// the game lays it out, with the text box's right edge, the box breaks, and
// every line wider than the box or past the lines of its box marked.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "font/FontDocument.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"
#include "script/TextBox.h"

class QPainter;

namespace kestrin {

// How the preview lays the text out.
struct PreviewLayout {
  int font = 0;                              // 0..2
  int spacing = TextBox::kDefaultSpacing;    // pixels between chars
  int zoom = 2;                              // 1..4
  int boxWidth = TextBox::kDefaultWidth;     // pixels
  int lineHeight = 12;                       // pixels from one line to the next
  int linesPerBox = TextBox::kDefaultLines;  // lines a text box holds
};

// What was measured of one line.
struct PreviewLine {
  std::int64_t width = 0;
  bool tooWide = false;
  bool overflow = false;  // a line of a box with too many lines
};

// The colour of the box's right edge and of the page breaks.
constexpr QRgb kPreviewMarkColour = 0xFF0078FF;
// The text drawn is at most this many pixels wide (before zoom); a longer line
// is cut there, its width still measured in full.
constexpr int kMaxPreviewTextWidth = 8192;
// The picture holds at most this many pixels: the lines past it are measured
// but not drawn, so that a whole script pasted in cannot fill the memory.
constexpr std::int64_t kMaxPreviewPixels = std::int64_t{1} << 24;

// The widget that draws the lines (char codes) in the document's font and
// palette and shows the drawing at its natural size: each pixel zoom x zoom,
// line i at y = i * lineHeight * zoom, the background palette colour 0; the
// box edge as a vertical line at x = boxWidth * zoom, a horizontal line at the
// top of the first line of every box after the first, both behind the text;
// the part of a line past the box over a red tint, and "<width> / <box> px"
// right of the text; a line past the lines of its box over a red tint from
// its start, and "line <n> of <lines per box>" right of the text. Where the
// labels are out of sight right of what the widget's parent shows of it, they
// show again at the right edge of what is in sight.
class TextPreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TextPreviewCanvas(QWidget* parent);

  // Measures the lines and draws them all afresh, in the text boxes that
  // boxes (PlaceInBoxes) puts them in.
  void Draw(const FontDocument& document, std::vector<ItemLine> lines, BoxLayout boxes,
            const PreviewLayout& layout);
  // Follows a change to one char of the layout's font: draws again only the
  // lines that use it, or everything when that changed a line's width.
  void CharChanged(const FontDocument& document, std::uint8_t code);

  const QImage& Picture() const { return picture_; }
  const std::vector<ItemLine>& Items() const { return lines_; }
  const std::vector<PreviewLine>& Lines() const { return measured_; }
  // How many lines the picture holds: all of them unless kMaxPreviewPixels
  // cut the drawing short.
  std::size_t ShownLines() const { return shown_; }

  QSize sizeHint() const override { return picture_.size(); }
  // Where the labels show now, in the widget: right of the text, or at the
  // right edge of what is in sight. Empty when no line has one.
  QRect LabelColumn() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeColours(const FontDocument& document);
  // The rows of line i, text, tint and gap, across the text's width.
  void DrawLine(const Font& font, std::size_t i);
  // The box edge and the page breaks within rows [top, bottom).
  void DrawMarks(int top, int bottom);
  // The labels of the lines in rows [top, bottom), their left edge at left.
  void DrawLabels(QPainter& painter, int left, int top, int bottom) const;
  // The labels right of the text, and their font.
  QFont LabelFont() const;
  QString WidthLabel(std::int64_t width) const;
  QString PlaceLabel(std::size_t lineInBox) const;

  QImage picture_;
  PreviewLayout layout_;
  std::vector<ItemLine> lines_;
  BoxLayout boxes_;
  std::vector<PreviewLine> measured_;
  std::size_t shown_ = 0;
  int textWidth_ = 0;
  int labelWidth_ = 0;     // the room right of the text for the labels
  bool labelled_ = false;  // some line has a label
  QRgb colours_[256] = {};
  QRgb tinted_[256] = {};
  std::vector<std::uint8_t> strip_;  // one line's pixel values at 1x
};

}  // namespace kestrin
