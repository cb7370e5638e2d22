// What the character table and the char editor share: each shows a font of
// the document (and one char of it) as a picture of pixel values, enlarged
// without smoothing, and redraws itself when the document changes what it
// shows. What a place on screen means is each view's own business.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/document/EditorDocument.h"

namespace kestrin {

// The red of the current char's frame and of the width marker (TColor $0000FF).
constexpr QRgb kRed = 0xFFFF0000;

class FontView : public QWidget {
  Q_OBJECT

 public:
  // Shows font, with code as the current char; the same again changes
  // nothing, as the document tells every change to what is shown.
  void Show(int font, std::uint8_t code);
  int ShownFont() const { return font_; }
  std::uint8_t ShownCode() const { return code_; }
  const CharRecord& ShownChar() const { return document_.Char(font_, code_); }

  // How many times the view has taken what it shows from the document, for
  // the tests: once for each change it shows.
  int Redraws() const { return redraws_; }

  // The picture behind the view: one byte per pixel value, with the
  // document's display colours as its colour table, before it is enlarged.
  const QImage& Picture() const { return picture_; }
  // The same picture in its colours, which is what is painted.
  const QImage& Colours() const { return colours_; }

 protected:
  // The view is picture enlarged scale times in each direction.
  FontView(EditorDocument& document, const QString& name, QSize picture, int scale,
           QWidget* parent);

  // Whether a change to that char of that font shows here.
  virtual bool ShowsChar(int font, int code) const = 0;
  // Takes all the view shows from the document into the picture and asks
  // for it all to be painted.
  virtual void Redraw() = 0;
  // The same for one char of the shown font, which the document changed.
  virtual void RedrawChar(int code) = 0;
  // The current char is another of the same font; it was before.
  virtual void CurrentMoved(std::uint8_t /*before*/) { Redraw(); }

  // Copies the char's pixel values into the picture, and their colours into
  // the painted one, with its top left at (left, top); returns the rectangle
  // of picture pixels that changed (empty when none did).
  QRect CopyChar(const CharRecord& record, int left, int top);
  // Asks for the picture pixels in rect to be painted again, enlarged.
  void UpdatePicture(const QRect& rect);
  // Paints the enlarged picture over the part of the view in exposed.
  void PaintPicture(class QPainter& painter, const QRect& exposed) const;

  EditorDocument& document_;
  int font_ = 0;
  std::uint8_t code_ = 0;

 private:
  void TakeColours();

  QImage picture_;
  // picture_ through its colour table, kept in step with it where it
  // changes: the painter would otherwise convert the whole indexed picture
  // on every paint.
  QImage colours_;
  int scale_;
  bool shown_ = false;  // Show has been called
  int redraws_ = 0;
};

}  // namespace kestrin
