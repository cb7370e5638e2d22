// One of the three font squares: white, with the font's number in it while
// it is the current font.
#pragma once

#include "ui/ImageControl.h"

namespace kestrin {

class FontSquare : public ImageControl {
  Q_OBJECT

 public:
  // font: 0, 1 or 2; the square is named "Sq0".."Sq2".
  FontSquare(int font, QWidget* parent);

  void ShowCurrent(bool current);

 private:
  int font_;
  int shown_ = -1;  // -1 before the first drawing, then 0 or 1
};

}  // namespace kestrin
