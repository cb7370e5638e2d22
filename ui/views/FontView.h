// What the character table and the char editor share: they show a font of
// the document (and one char of it) through an 8-bit bitmap stretched over
// their picture, and redraw themselves when the document changes what they
// show.
#pragma once

#include <cstdint>

#include "bitmap/Dib.h"
#include "ui/ImageControl.h"
#include "ui/StretchedView.h"
#include "ui/document/EditorDocument.h"

namespace kestrin {

// The red of the current char's frame and of the width marker (TColor $0000FF).
constexpr QRgb kRed = 0xFFFF0000;

class FontView : public ImageControl {
  Q_OBJECT

 public:
  // Shows font, with code as the current char.
  void Show(int font, std::uint8_t code);

  // The bitmap behind the picture, one byte per pixel value, with the
  // display colours.
  const Dib& Bitmap() const { return dib_; }

 protected:
  FontView(EditorDocument& document, const QString& name, int bitmapWidth, int bitmapHeight,
           QWidget* parent);

  // Whether a change to that char of that font shows here.
  virtual bool ShowsChar(int font, int code) const = 0;
  virtual void Redraw() = 0;

  EditorDocument& document_;
  int font_ = 0;
  std::uint8_t code_ = 0;
  Dib dib_;
  StretchedView view_;
};

}  // namespace kestrin
