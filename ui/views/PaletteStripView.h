// The palette strip: the 16 colours as 16 x 16 squares, top to bottom, the
// current one framed. It redraws itself when the document's palette changes.
#pragma once

#include <cstdint>

#include "ui/ImageControl.h"
#include "ui/document/EditorDocument.h"

namespace kestrin {

class PaletteStripView : public ImageControl {
  Q_OBJECT

 public:
  PaletteStripView(EditorDocument& document, QWidget* parent);

  // Frames colour (none from 16 up).
  void ShowCurrent(std::uint8_t colour);

 private:
  void Redraw();

  EditorDocument& document_;
  std::uint8_t current_ = 0;
};

}  // namespace kestrin
