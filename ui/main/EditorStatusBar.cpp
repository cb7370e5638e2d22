#include "ui/main/EditorStatusBar.h"

#include <QFontMetricsF>
#include <QStringList>

#include "script/CharTable.h"
#include "script/Cp1252.h"
#include "ui/main/StatusPanel.h"

namespace kestrin {

namespace {

// The panels' widths where their texts need no more.
constexpr int kPanelWidths[5] = {20, 35, 35, 120, 50};

// Of chars, the one of the largest advance in metrics (the first of them).
// An advance is read from the font without laying text out, which is what
// costs at start-up.
QChar Widest(QStringView chars, const QFontMetricsF& metrics) {
  QChar widest = chars.front();
  qreal advance = metrics.horizontalAdvance(widest);
  for (QChar c : chars.mid(1))
    if (const qreal a = metrics.horizontalAdvance(c); a > advance) {
      widest = c;
      advance = a;
    }
  return widest;
}

// What each panel may show whose width matters, in the font of metrics: the
// char in Windows-1252 (code 0 shows nothing), its code in hex and in
// decimal, its width, and the editor's column and row under the mouse. A
// number is as wide as its widest digit repeated (digits are not kerned
// against each other), and a single char is as wide as its advance, so only
// the widest of each is laid out.
QStringList WidestPanelTexts(int panel, const QFontMetricsF& metrics) {
  const QString hex = QStringLiteral("0123456789ABCDEF");
  const QChar digit = Widest(QStringView(hex).left(10), metrics);
  switch (panel) {
    case 0:
      // The code page's widest letters and signs in the usual fonts;
      // measuring all 256 would load every glyph at start-up.
      return {
          QString(Widest(u"WMmw@%\u2014\u2026\u2030\u0152\u0153\u00C6\u00E6\u2122"
                         u"\u00BC\u00BD\u00BE\u00A9\u00AE",
                         metrics))};
    case 1:
      return {QStringLiteral("$") + QString(2, Widest(hex, metrics))};
    case 2:
      return {QStringLiteral("#") + QString(3, digit)};
    case 3:
      return {EditorStatusBar::tr("Width: %1").arg(QString(3, digit))};
    case 4: {
      // With a button held the editor reports the mouse anywhere on the
      // desktop. Window systems give positions in 16 bits, so relative to the
      // editor they lie above -65536 pixels: column and row above -2048, a
      // minus and at most four digits.
      const QString number = QString(4, digit).prepend(u'-');
      return {EditorStatusBar::tr("X: %1; Y: %2").arg(number, number)};
    }
    default:
      return {};
  }
}

// Status panel 0 shows the char through the table in use when there is one,
// else through Windows-1252, the code page of the game's tools; code 0 shows
// nothing.
QString CharText(std::uint8_t code, const CharTable* table) {
  if (table) return QString::fromStdString(table->TextOf(code).value_or(std::string()));
  if (code == 0) return {};
  const char32_t character = Cp1252Character(code);
  return QString::fromUcs4(&character, 1);
}

}  // namespace

EditorStatusBar::EditorStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("StatusBar");
  setSizeGripEnabled(false);
  setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    // A fixed size that holds every text of the panel whole in the window's
    // font, whatever size it has.
    auto* panel =
        new StatusPanel([i](const QFontMetricsF& metrics) { return WidestPanelTexts(i, metrics); },
                        kPanelWidths[i], 17, this);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    addWidget(panel);
    panels_[static_cast<std::size_t>(i)] = panel;
  }
}

void EditorStatusBar::ShowChar(std::uint8_t code, const CharTable* table) {
  panels_[0]->setText(CharText(code, table));
  panels_[1]->setText(QStringLiteral("$%1").arg(code, 2, 16, QChar(u'0')).toUpper());
  panels_[2]->setText(QStringLiteral("#%1").arg(code));
}

void EditorStatusBar::ShowWidth(int width) {
  panels_[3]->setText(tr("Width: %1").arg(width));
}

void EditorStatusBar::ShowPointer(int column, int row) {
  panels_[4]->setText(tr("X: %1; Y: %2").arg(column).arg(row));
}

}  // namespace kestrin
