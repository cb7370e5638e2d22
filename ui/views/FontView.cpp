#include "ui/views/FontView.h"

#include "bitmap/CharPicture.h"

namespace kestrin {

FontView::FontView(EditorDocument& document, const QString& name, int bitmapWidth, int bitmapHeight,
                   QWidget* parent)
    : ImageControl(name, 256, 384, parent), document_(document) {
  dib_.SetBitCount(8);
  dib_.SetWidth(bitmapWidth);
  dib_.SetHeight(bitmapHeight);
  dib_.Colors() = DisplayColors(document_.Palette());
  connect(&document_, &EditorDocument::CharChanged, this, [this](int font, int code) {
    if (ShowsChar(font, code)) Redraw();
  });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font == font_) Redraw();
  });
  connect(&document_, &EditorDocument::PaletteChanged, this, [this] {
    dib_.Colors() = DisplayColors(document_.Palette());
    Redraw();
  });
}

void FontView::Show(int font, std::uint8_t code) {
  font_ = font;
  code_ = code;
  Redraw();
}

}  // namespace kestrin
