// The palette strip: the 16 colours as 16 x 16 squares, top to bottom, the
// current one framed. It redraws itself when the document's palette
// changes; a left press on a square chooses its colour, a double click asks
// to change it.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui/document/EditorDocument.h"

namespace kestrin {

class PaletteStripView : public QWidget {
  Q_OBJECT

 public:
  PaletteStripView(EditorDocument& document, QWidget* parent);

  // Frames colour (none from 16 up).
  void ShowCurrent(std::uint8_t colour);

 signals:
  void ColourChosen(std::uint8_t colour);
  // The second press of a left double click, told before that press itself
  // chooses its colour.
  void ColourDoubleClicked(std::uint8_t colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  EditorDocument& document_;
  std::uint8_t current_ = 0;
};

}  // namespace kestrin
