#include "ui/main/StatusPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace kestrin {

StatusPanel::StatusPanel(WidestTexts widest, int minimumWidth, int height, QWidget* parent)
    : QLabel(parent), widest_(std::move(widest)), minimumWidth_(minimumWidth), height_(height) {
  setTextFormat(Qt::PlainText);
  Fit();
}

int StatusPanel::WidthFor(const QFont& font) const {
  const QFontMetrics metrics(font);
  int text = 0;
  for (const QString& s : widest_(QFontMetricsF(font)))
    text = std::max(text, metrics.horizontalAdvance(s));
  // The label draws its text inside the contents rect, less the margin on
  // both sides and the indent; an indent left unset is none without a frame
  // and half an "x" with one.
  const QMargins m = contentsMargins();
  const int indentation =
      indent() >= 0 ? indent() : (frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0);
  return std::max(minimumWidth_, text + m.left() + m.right() + 2 * margin() + indentation);
}

void StatusPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Fit();
}

void StatusPanel::Fit() {
  setFixedSize(WidthFor(font()), height_);
}

}  // namespace kestrin
