// One of the three font squares: white, with the font's number in it while
// it is the current font. A left click (pressed and released over it)
// chooses its font.
#pragma once

#include <QWidget>

namespace kestrin {

class FontSquare : public QWidget {
  Q_OBJECT

 public:
  // font: 0, 1 or 2; the square is named "Sq0".."Sq2".
  FontSquare(int font, QWidget* parent);

  void ShowCurrent(bool current);

 signals:
  void FontChosen(int font);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int font_;
  bool current_ = false;
  bool clickArmed_ = false;  // the left button went down over the square
};

}  // namespace kestrin
