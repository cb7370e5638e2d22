#include "ui/views/FontSquare.h"

#include <QPainter>

namespace kestrin {

FontSquare::FontSquare(int font, QWidget* parent)
    : ImageControl(QStringLiteral("Sq%1").arg(font), 17, 17, parent), font_(font) {
  ShowCurrent(false);
}

void FontSquare::ShowCurrent(bool current) {
  if (shown_ == int{current}) return;
  shown_ = current;
  QImage& picture = Picture();
  picture.fill(Qt::white);
  if (current) {
    QPainter painter(&picture);
    QFont digitFont = font();
    digitFont.setPixelSize(11);
    painter.setFont(digitFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(4, 2, picture.width() - 4, picture.height() - 2),
                     Qt::AlignLeft | Qt::AlignTop, QString::number(font_ + 1));
  }
  Changed();
}

}  // namespace kestrin
