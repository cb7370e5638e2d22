// A status bar panel of fixed size that holds every text it can show whole:
// it is as wide as the widest of them in its own font, margins included, and
// measures again whenever its font changes. Between font changes a new text
// repaints the panel alone and never lays the status bar out again.
#pragma once

#include <QLabel>
#include <QStringList>
#include <functional>

class QFontMetricsF;

namespace kestrin {

class StatusPanel : public QLabel {
  Q_OBJECT

 public:
  // The texts to measure in a font: those that may be widest among all the
  // panel shows in it.
  using WidestTexts = std::function<QStringList(const QFontMetricsF&)>;

  // minimumWidth: the panel's width when the widest texts are narrower.
  StatusPanel(WidestTexts widest, int minimumWidth, int height, QWidget* parent);

  // The width that holds each of the texts whole in font, with this label's
  // frame, margins and indent.
  int WidthFor(const QFont& font) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Fit();

  WidestTexts widest_;
  int minimumWidth_;
  int height_;
};

}  // namespace kestrin
