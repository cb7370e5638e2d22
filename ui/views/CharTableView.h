// The character table: the 256 chars of the shown font as a 16 x 16 grid of
// cells, stretched twice, with a red frame round the current char. It
// redraws itself when the document changes a char or font it shows.
#pragma once

#include <cstdint>

#include "bitmap/Dib.h"
#include "ui/ImageControl.h"
#include "ui/StretchedView.h"
#include "ui/document/EditorDocument.h"

namespace kestrin {

class CharTableView : public ImageControl {
  Q_OBJECT

 public:
  CharTableView(EditorDocument& document, QWidget* parent);

  // Shows font with code framed.
  void Show(int font, std::uint8_t code);

  // The picture's font as an 8-bit bitmap, one byte per pixel value.
  const Dib& Bitmap() const { return dib_; }

 private:
  void Redraw();

  EditorDocument& document_;
  int font_ = 0;
  std::uint8_t code_ = 0;
  Dib dib_;
  StretchedView view_;
  int frameLeft_ = -1;  // where the red frame was drawn
  int frameTop_ = -1;
};

}  // namespace kestrin
