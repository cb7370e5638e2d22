#include "ui/main/EditorStatusBar.h"

#include <QStringList>

#include "script/CharTable.h"
#include "script/Cp1252.h"
#include "ui/main/StatusPanel.h"

namespace kestrin {

namespace {

// The panels' widths where their texts need no more.
constexpr int kPanelWidths[5] = {20, 35, 35, 120, 50};

// What each panel may show whose width matters: the char in Windows-1252
// (code 0 shows nothing), its code in hex and in decimal, its width, and the
// editor's column and row under the mouse. A number is as wide as
// its widest digit repeated, so each digit is tried that way rather than
// every number one by one, which keeps the start quick.
QStringList WidestPanelTexts(int panel) {
  QStringList texts;
  const QString hex = QStringLiteral("0123456789ABCDEF");
  switch (panel) {
    case 0:
      // The code page's widest letters and signs in the usual fonts;
      // measuring all 256 would load and lay out every glyph at start-up.
      for (QChar c : QStringLiteral("WMmw@%\u2014\u2026\u2030\u0152\u0153\u00C6\u00E6\u2122"
                                    "\u00BC\u00BD\u00BE\u00A9\u00AE"))
        texts << QString(c);
      break;
    case 1:
      for (QChar digit : hex) texts << QStringLiteral("$") + QString(2, digit);
      break;
    case 2:
      for (QChar digit : hex.left(10)) texts << QStringLiteral("#") + QString(3, digit);
      break;
    case 3:
      for (QChar digit : hex.left(10))
        texts << EditorStatusBar::tr("Width: %1").arg(QString(3, digit));
      break;
    case 4:
      // With a button held the editor reports the mouse anywhere on the
      // desktop. Window systems give positions in 16 bits, so relative to the
      // editor they lie above -65536 pixels: column and row above -2048, a
      // minus and at most four digits.
      for (QChar digit : hex.left(10)) {
        const QString number = QString(4, digit).prepend(u'-');
        texts << EditorStatusBar::tr("X: %1; Y: %2").arg(number, number);
      }
      break;
    default:
      break;
  }
  return texts;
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
    auto* panel = new StatusPanel(WidestPanelTexts(i), kPanelWidths[i], 17, this);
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
