// The char editor: the current char stretched 32 times, with the outline of
// the column just past its width (the width marker). It redraws itself when
// the document changes the char it shows.
#pragma once

#include <cstdint>

#include "bitmap/Dib.h"
#include "ui/ImageControl.h"
#include "ui/StretchedView.h"
#include "ui/document/EditorDocument.h"

namespace kestrin {

class CharEditorView : public ImageControl {
  Q_OBJECT

 public:
  CharEditorView(EditorDocument& document, QWidget* parent);

  void Show(int font, std::uint8_t code);

  // The shown char as an 8 x 12 bitmap with the display colours.
  const Dib& Bitmap() const { return dib_; }

 private:
  void Redraw();

  EditorDocument& document_;
  int font_ = 0;
  std::uint8_t code_ = 0;
  Dib dib_;
  StretchedView view_;
  int markerWidth_ = -1;  // the width the marker was drawn for
};

}  // namespace kestrin
