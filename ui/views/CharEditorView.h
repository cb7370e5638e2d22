// The char editor: the current char stretched 32 times, with the outline of
// the column just past its width (the width marker). It redraws itself when
// the document changes the char it shows.
#pragma once

#include <cstdint>

#include "ui/views/FontView.h"

namespace kestrin {

class CharEditorView : public FontView {
  Q_OBJECT

 public:
  CharEditorView(EditorDocument& document, QWidget* parent);

 private:
  bool ShowsChar(int font, int code) const override { return font == font_ && code == code_; }
  void Redraw() override;

  int markerWidth_ = -1;  // the width the marker was drawn for
};

}  // namespace kestrin
