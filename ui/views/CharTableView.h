// The character table: the 256 chars of the shown font as a 16 x 16 grid of
// cells, enlarged twice, with a red frame round the current char. It redraws
// itself when the document changes a char or font it shows; a left press on
// a cell chooses that cell's char.
#pragma once

#include <cstdint>

#include "ui/views/FontView.h"

namespace kestrin {

class CharTableView : public FontView {
  Q_OBJECT

 public:
  CharTableView(EditorDocument& document, QWidget* parent);

 signals:
  void CharChosen(std::uint8_t code);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool ShowsChar(int font, int) const override { return font == font_; }
  void Redraw() override;
  void RedrawChar(int code) override;
  void CurrentMoved(std::uint8_t before) override;
};

}  // namespace kestrin
