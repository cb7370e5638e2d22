// What the mouse, the arrow keys and the wheel do on the views: choosing a
// char, painting pixels, picking and changing colours, setting the width.
#include <QLabel>

#include <QAction>

#include "faces/FitWidth.h"
#include "script/Cp1252.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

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

void TMainForm::SelectChar(std::uint8_t code) {
  CurChar = code;
  CharsImage->Show(CurFont, CurChar);
  CharImage->Show(CurFont, CurChar);
  ShowCharText();
  StatusPanels[1]->setText(QStringLiteral("$%1").arg(CurChar, 2, 16, QChar(u'0')).toUpper());
  StatusPanels[2]->setText(QStringLiteral("#%1").arg(CurChar));
  FollowCurrentChar();
}

void TMainForm::ShowCharText() {
  StatusPanels[0]->setText(CharText(CurChar, script_->Table()));
}

void TMainForm::FollowCurrentChar() {
  ShowWidth();
  // Fit Width needs ink to fit to.
  Action(QStringLiteral("EditFitWidthAction"))
      ->setEnabled(FittedWidth(CurrentChar(), kDefaultGap).has_value());
}

void TMainForm::ShowWidth() {
  // Widths of 9 and more have no marker in the editor: the number is all
  // that shows them.
  StatusPanels[3]->setText(tr("Width: %1").arg(CurrentChar().Width));
}

void TMainForm::EditCurrentChar(const CharRecord& after, const QString& name, MergeKind merge) {
  // Only a stroke's pixels are told apart by the press that started them.
  document_->EditChar(CurFont, CurChar, after, name, merge,
                      merge == MergeKind::Stroke ? stroke_ : 0);
}

void TMainForm::CharImagePressed(CharPoint At, Qt::MouseButton Button,
                                 Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  if (Button == Qt::LeftButton) ++stroke_;  // a new stroke, a new undo step
  if (Modifiers & Qt::ControlModifier) {
    CharRecord record = CurrentChar();
    record.Width = static_cast<std::uint8_t>(At.width);
    EditCurrentChar(record, tr("Width", "undo step"));
  } else if (Button == Qt::RightButton) {
    if (!At.onChar) return;
    SelectColor(CurrentChar().Pixels[kRecordColumns * At.pixel.y() + At.pixel.x()]);
  } else {
    CharImageMovedOver(At, Modifiers, Buttons);
  }
}

void TMainForm::CharImageMovedOver(CharPoint At, Qt::KeyboardModifiers Modifiers,
                                   Qt::MouseButtons Buttons) {
  const int column = At.pixel.x();
  const int row = At.pixel.y();
  StatusPanels[4]->setText(tr("X: %1; Y: %2").arg(column).arg(row));
  if ((Buttons & Qt::LeftButton) && !(Modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) &&
      column >= 0 && row >= 0) {
    CharRecord record = CurrentChar();
    record.Pixels[kRecordColumns * row + column] = CurColor;
    EditCurrentChar(record, tr("Paint", "undo step"), MergeKind::Stroke);
  }
}

void TMainForm::FormKeyDown(Qt::Key Key) {
  switch (Key) {
    case Qt::Key_Left:
      SelectChar(static_cast<std::uint8_t>(CurChar - 1));
      break;
    case Qt::Key_Up:
      SelectChar(static_cast<std::uint8_t>(CurChar - 16));
      break;
    case Qt::Key_Right:
      SelectChar(static_cast<std::uint8_t>(CurChar + 1));
      break;
    case Qt::Key_Down:
      SelectChar(static_cast<std::uint8_t>(CurChar + 16));
      break;
    default:
      break;
  }
}

void TMainForm::FormMouseWheel(Qt::KeyboardModifiers Modifiers, int Notches) {
  if (!(Modifiers & Qt::ControlModifier)) return;
  // A notch away from the user narrows the char, one toward the user widens
  // it; notches on one char, one after the other, are one undo step.
  CharRecord record = CurrentChar();
  record.Width = static_cast<std::uint8_t>(record.Width - Notches);
  EditCurrentChar(record, tr("Width", "undo step"), MergeKind::WheelWidth);
}

void TMainForm::PaletteImageDblClick() {
  ColorDialog.Color = document_->Palette()[CurColor % kPaletteSize];
  if (!ColorDialog.Execute(this)) return;
  PaletteColors palette = document_->Palette();
  palette[CurColor % kPaletteSize] = ColorDialog.Color;
  document_->EditPalette(palette, tr("Colour", "undo step"));
}

}  // namespace kestrin
