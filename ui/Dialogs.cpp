/*
 * Puts up the message, error, file and colour dialogs, each of which first looks for an active
 * testing::DialogScript. With one in place no widget is made: the request goes into the script's
 * asked list, and whatever needs a choice draws its answer from the script's queue through Take.
 * Without one a modal Qt dialog runs, and the parent window is activated again once it closes.
 * FileDialog and ColorDialog keep their result in public fields that change only on success, so
 * one object can be run again from its last choice.
 */
#include "ui/Dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace kestrin {

namespace {

testing::DialogScript* activeScript = nullptr;

QMessageBox::Icon IconOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning:
      return QMessageBox::Warning;
    case MsgDlgType::Error:
      return QMessageBox::Critical;
    case MsgDlgType::Information:
      return QMessageBox::Information;
    case MsgDlgType::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Gives the keyboard back to the window a dialog was opened over, also where
// no window manager does so.
void GiveBackFocus(QWidget* parent) {
  if (parent && parent->isVisible()) parent->activateWindow();
}

QString ColorName(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c)).name();
}

}  // namespace

// --- Message boxes ----------------------------------------------------------

ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                       QWidget* parent) {
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Message, {}, text);
    asked.type = type;
    asked.buttons = buttons;
    ModalResult result = ModalResult::Ok;
    // A box with OK alone takes nothing from the queue. Another set, such as mbYes | mbNo (3),
    // needs a queued Message answer; if there is none, or the front one is for a file, the result
    // is Cancel.
    if (buttons != mbOK) {
      testing::DialogScript::Answer_ answer;
      asked.answered = script->Take(testing::DialogScript::Answer_::What::Message, answer);
      result = asked.answered ? answer.result : ModalResult::Cancel;
    }
    script->asked.push_back(asked);
    return result;
  }

  QMessageBox box(IconOf(type), QString::fromUtf8(kApplicationTitle), text, QMessageBox::NoButton,
                  parent);
  if (buttons & mbYes) box.addButton(QMessageBox::Yes);
  if (buttons & mbNo) box.addButton(QMessageBox::No);
  if (buttons & mbOK) box.addButton(QMessageBox::Ok);
  if (buttons & mbCancel) box.addButton(QMessageBox::Cancel);
  if (buttons & mbCancel)
    box.setEscapeButton(QMessageBox::Cancel);
  else if (buttons == mbOK)
    box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  GiveBackFocus(parent);
  auto* clicked = box.clickedButton();
  // clickedButton is null when no button ended the box; that becomes NoButton and so Cancel by the
  // default label.
  switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Yes:
      return ModalResult::Yes;
    case QMessageBox::No:
      return ModalResult::No;
    case QMessageBox::Ok:
      return ModalResult::Ok;
    default:
      return ModalResult::Cancel;
  }
}

QString ErrorBoxText(const QString& message) {
  // The test compares code units with '.' (0x2E): "Disk full" ends in 'l' (0x6C) and becomes "Disk
  // full.", while "Disk full." and a text ending in ')' (0x29) stay as they are. The isEmpty check
  // must come first, since back() needs a character.
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  const QString text = ErrorBoxText(message);
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Error, {}, text);
    asked.type = MsgDlgType::Error;
    asked.buttons = mbOK;
    script->asked.push_back(asked);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), text,
                  QMessageBox::Ok, parent);
  box.exec();
  GiveBackFocus(parent);
}

// --- File dialogs -----------------------------------------------------------

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString DisplayPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

FileDialog::FileDialog(QString name, Kind kind, QString defaultExt, QString filter, bool mustExist,
                       bool confirmOverwrite)
    : Name(std::move(name)),
      DialogKind(kind),
      DefaultExt(std::move(defaultExt)),
      Filter(std::move(filter)),
      MustExist(mustExist),
      ConfirmOverwrite(confirmOverwrite) {}

QStringList FileDialog::NameFilters() const {
  // "Font (*.kft)|*.kft" becomes "Font (*.kft)". The toolkit reads the
  // patterns from the last parentheses of the text, so a text whose
  // parentheses say something else ("All files (*.*)" for "*") gets the real
  // patterns in their place.
  const QStringList parts = Filter.split(u'|');
  QStringList result;
  static const QRegularExpression trailing(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
  // Parts come in pairs, text then patterns, so a last text without patterns is dropped. The
  // result keeps the order of the pairs, which FilterIndex relies on.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
    const auto match = trailing.match(text);
    if (match.hasMatch()) {
      // For "All files (*.*)|*" the captured "*.*" differs from "*", so the text becomes "All
      // files (*)"; for "Font (*.kft)|*.kft" both agree and the text is kept.
      if (QString(match.captured(1)).replace(u',', u' ').simplified() != patterns)
        text = text.left(match.capturedStart()) + QStringLiteral(" (") + patterns + u')';
    } else {
      // "Bitmaps|*.bmp;*.dib" has no parentheses and becomes "Bitmaps (*.bmp *.dib)".
      text += QStringLiteral(" (") + patterns + u')';
    }
    result << text;
  }
  return result;
}

QString FileDialog::WithDefaultExt(const QString& path) const {
  if (DefaultExt.isEmpty() || path.isEmpty()) return path;
  // Only what follows the last dot of the file name counts: with "kft" as default, "letters"
  // becomes "letters.kft", "letters.bin" is kept, and a dot in a folder's name is no extension.
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + DefaultExt;
}

bool FileDialog::Execute(QWidget* parent) {
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::File, Name, Filter, FileName);
    asked.defaultExt = DefaultExt;
    asked.mustExist = MustExist;
    asked.confirmOverwrite = ConfirmOverwrite;
    testing::DialogScript::Answer_ answer;
    asked.answered = script->Take(testing::DialogScript::Answer_::What::File, answer);
    script->asked.push_back(asked);
    if (!asked.answered || !answer.chosen) return false;
    const QString chosen = WithDefaultExt(answer.file);
    // The real dialog refuses a missing file when it must exist.
    if (MustExist && !QFileInfo(chosen).isFile()) {
      // The request was recorded as answered above, so its entry is corrected here; AllAnswered
      // then reports false, and FileName keeps its old value.
      script->asked.back().answered = false;
      return false;
    }
    FileName = chosen;
    return true;
  }

  QFileDialog dialog(parent,
                     DialogKind == Kind::Open ? QStringLiteral("Open") : QStringLiteral("Save As"));
  dialog.setObjectName(Name);
  dialog.setAcceptMode(DialogKind == Kind::Open ? QFileDialog::AcceptOpen
                                                : QFileDialog::AcceptSave);
  dialog.setFileMode(MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
  const QStringList filters = NameFilters();
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1 and the list from 0; a value outside the list leaves the toolkit's
  // own choice. The filters must be set before one can be selected.
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[FilterIndex - 1]);
  dialog.setDefaultSuffix(DefaultExt);
  if (!FileName.isEmpty()) {
    const QFileInfo info(FileName);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
  const bool accepted = dialog.exec() == QDialog::Accepted;
  GiveBackFocus(parent);
  if (!accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return false;
  FileName = files.first();
  // indexOf gives -1 for a filter not in the list, which the added 1 turns into 0 and the next
  // line into 1; the second filter gives 1 + 1 = 2.
  FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (FilterIndex < 1) FilterIndex = 1;
  return true;
}

// --- Colour dialog ----------------------------------------------------------

bool ColorDialog::Execute(QWidget* parent) {
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Color,
                                              QStringLiteral("ColorDialog"), {}, ColorName(Color));
    testing::DialogScript::Answer_ answer;
    asked.answered = script->Take(testing::DialogScript::Answer_::What::Color, answer);
    script->asked.push_back(asked);
    if (!asked.answered || !answer.chosen) return false;
    Color = answer.color;
    return true;
  }
  QColorDialog dialog(QColor(RedOf(Color), GreenOf(Color), BlueOf(Color)), parent);
  dialog.setWindowTitle(QStringLiteral("Color"));
  const bool accepted = dialog.exec() == QDialog::Accepted;
  GiveBackFocus(parent);
  if (!accepted) return false;
  const QColor chosen = dialog.selectedColor();
  Color =
      MakeColor(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                static_cast<std::uint8_t>(chosen.blue()));
  return true;
}

// --- The scripted seam ------------------------------------------------------

namespace testing {

// Scripts nest: the new one hides the script active before it, and the destructor brings that one
// back. They must be destroyed in reverse order of creation, or activeScript would point to a dead
// script.
DialogScript::DialogScript() : previous_(activeScript) {
  activeScript = this;
}
DialogScript::~DialogScript() {
  activeScript = previous_;
}

DialogScript* DialogScript::Active() {
  return activeScript;
}

void DialogScript::ChooseFile(const QString& path) {
  Answer_ a;
  a.kind = Answer_::What::File;
  a.chosen = true;
  a.file = path;
  answers_.push_back(a);
}
void DialogScript::CancelFile() {
  Answer_ a;
  a.kind = Answer_::What::File;
  answers_.push_back(a);
}
void DialogScript::ChooseColor(TColor color) {
  Answer_ a;
  a.kind = Answer_::What::Color;
  a.chosen = true;
  a.color = color;
  answers_.push_back(a);
}
void DialogScript::CancelColor() {
  Answer_ a;
  a.kind = Answer_::What::Color;
  answers_.push_back(a);
}
void DialogScript::Answer(ModalResult result) {
  Answer_ a;
  a.kind = Answer_::What::Message;
  a.result = result;
  answers_.push_back(a);
}

// Answers are used strictly in the order queued. With a file answer at the front, a message box
// gets false and the queue stays as it is, so a later file dialog can still use it; answer is
// written only on success.
bool DialogScript::Take(Answer_::What kind, Answer_& answer) {
  if (answers_.empty() || answers_.front().kind != kind) return false;
  answer = answers_.front();
  answers_.pop_front();
  return true;
}

std::vector<QString> DialogScript::Messages() const {
  std::vector<QString> texts;
  for (const auto& a : asked)
    if (a.kind == Asked::What::Message || a.kind == Asked::What::Error) texts.push_back(a.text);
  return texts;
}

// Checks both ways: every recorded dialog had a usable answer, and no queued answer is left over.
// A script that was neither given answers nor asked anything passes.
bool DialogScript::AllAnswered() const {
  for (const auto& a : asked)
    if (!a.answered) return false;
  return answers_.empty();
}

}  // namespace testing

}  // namespace kestrin
