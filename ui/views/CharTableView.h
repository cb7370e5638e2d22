// The character table: the 256 chars of the shown font as a 16 x 16 grid of
// cells, stretched twice, with a red frame round the current char. It
// redraws itself when the document changes a char or font it shows.
#pragma once

#include <cstdint>

#include "ui/views/FontView.h"

namespace kestrin {

class CharTableView : public FontView {
  Q_OBJECT

 public:
  CharTableView(EditorDocument& document, QWidget* parent);

 private:
  bool ShowsChar(int font, int) const override { return font == font_; }
  void Redraw() override;

  int frameLeft_ = -1;  // where the red frame was drawn
  int frameTop_ = -1;
};

}  // namespace kestrin
