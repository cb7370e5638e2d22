/*
 * Paints one square and turns a left press and release into FontChosen; a flag set by the press
 * carries the state between the mouse handlers.
 */
#include "ui/views/FontSquare.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrin {

FontSquare::FontSquare(int font, QWidget* parent) : QWidget(parent), font_(font) {
  setObjectName(QStringLiteral("Sq%1").arg(font));
  setFixedSize(17, 17);
  // Qt then skips erasing the background, so paintEvent must fill the whole square itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FontSquare::ShowCurrent(bool current) {
  if (current_ == current) return;
  current_ = current;
  update();
}

void FontSquare::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!current_) return;
  QFont digitFont = font();
  digitFont.setPixelSize(11);
  painter.setFont(digitFont);
  painter.setPen(palette().color(QPalette::WindowText));
  // Fonts count from 0 but show from 1: font 0 draws "1".
  painter.drawText(QRect(4, 2, width() - 4, height() - 2), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(font_ + 1));
}

void FontSquare::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
}

// Qt sends press, release, double click, release, so FontChosen comes once, from the first
// release.
void FontSquare::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: its release is no click.
  if (event->button() == Qt::LeftButton) clickArmed_ = false;
}

void FontSquare::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Qt delivers the release here even when the pointer has left the square, hence the position
  // test.
  const bool click = clickArmed_ && rect().contains(event->position().toPoint());
  clickArmed_ = false;
  if (click) emit FontChosen(font_);
}

}  // namespace kestrin
