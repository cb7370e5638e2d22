/*
 * Runs the editor's modal message, error, file and colour dialogs, or stands in for them while a
 * testing::DialogScript is active. A scripted call makes no widget: it adds a record to the
 * script's asked list and, where there is something to choose, takes the front answer of its queue
 * through Take. Otherwise a Qt dialog is built and run, and the parent window is activated again
 * after it closes. In FileDialog the selected name filter also decides the extension added to a
 * bare name, both in the scripted path and in the dialog that MakeDialog sets up.
 */
#include "ui/dialogs/Dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "ui/dialogs/PicturePreview.h"

namespace kestrin {

namespace {

testing::DialogScript* activeScript = nullptr;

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

QMessageBox::StandardButton MessageDlg(const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons, QWidget* parent,
                                       QMessageBox::StandardButton defaultButton) {
  // closed is the result when no offered button was chosen, escape the button that the Escape key
  // or closing the window stands for. They can differ: for Yes | No, escape is No while closed is
  // Cancel, so a script without an answer gives Cancel although the box does not offer it.
  const auto closed = buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
  const auto escape = buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                      : buttons & QMessageBox::No   ? QMessageBox::No
                                                    : closed;
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Message, {}, text);
    asked.icon = icon;
    asked.buttons = buttons;
    asked.defaultButton = defaultButton;
    asked.escapeButton = escape;
    QMessageBox::StandardButton result = QMessageBox::Ok;
    if (buttons != QMessageBox::Ok) {
      testing::DialogScript::Answer_ answer;
      asked.answered = script->Take(testing::DialogScript::Answer_::What::Message, answer);
      result = asked.answered ? answer.result : closed;
    }
    script->asked.push_back(asked);
    return result;
  }

  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), text, buttons, parent);
  box.setEscapeButton(escape);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  const int chosen = box.exec();
  GiveBackFocus(parent);
  const auto button = static_cast<QMessageBox::StandardButton>(chosen);
  // exec returns the value of the standard button pressed; a value that is not among buttons, 0
  // included, becomes closed.
  return buttons & button ? button : closed;
}

QString ErrorBoxText(const QString& message) {
  // Compares code units: 'l' (0x6C) is above '.' (0x2E), so "Disk full" gains a full stop; ')'
  // (0x29) is below it, so a text ending in one is kept, as is an empty text.
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  const QString text = ErrorBoxText(message);
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Error, {}, text);
    asked.icon = QMessageBox::Critical;
    asked.buttons = QMessageBox::Ok;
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
  // The bytes are UTF-8 whatever the locale; DisplayPath decodes the same way, so the two must
  // change together.
  return path.toUtf8().toStdString();
}

QString DisplayPath(const std::string& path) {
  return QString::fromUtf8(path);
}

// SelectedFilter starts from the member NameFilters, not from the parameter, which has been moved
// from; the member must therefore be declared before it. value(0) gives an empty string for an
// empty list.
FileDialog::FileDialog(QString name, Kind kind, QStringList nameFilters, bool mustExist,
                       bool confirmOverwrite)
    : Name(std::move(name)),
      DialogKind(kind),
      NameFilters(std::move(nameFilters)),
      MustExist(mustExist),
      ConfirmOverwrite(confirmOverwrite),
      SelectedFilter(NameFilters.value(0)) {}

QString FileDialog::DefaultSuffix(const QString& nameFilter) {
  // Takes the first pattern after the parenthesis when it is a plain extension: "Images (*.png
  // *.bmp)" gives "png" and "Archive (*.tar.gz)" gives "tar.gz". "All files (*)" and "All files
  // (*.*)" do not match and give an empty suffix, so names are left as typed.
  static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )*?]+)[ )]"));
  const auto match = firstPattern.match(nameFilter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString FileDialog::WithDefaultExt(const QString& path) const {
  const QString suffix = DefaultSuffix(SelectedFilter);
  if (suffix.isEmpty() || path.isEmpty()) return path;
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + suffix;
}

bool FileDialog::Execute(QWidget* parent) {
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::File, Name,
                                              NameFilters.join(QStringLiteral(";;")), FileName);
    asked.nameFilters = NameFilters;
    asked.mustExist = MustExist;
    asked.confirmOverwrite = ConfirmOverwrite;
    testing::DialogScript::Answer_ answer;
    asked.answered = script->Take(testing::DialogScript::Answer_::What::File, answer);
    script->asked.push_back(asked);
    if (!asked.answered || !answer.chosen) {
      script->asked.back().defaultExt = DefaultSuffix(SelectedFilter);
      return false;
    }
    // The filter has to change before the suffix is worked out, since both defaultExt and
    // WithDefaultExt depend on it. It stays changed even if the file is then refused.
    if (!answer.filter.isEmpty()) SelectedFilter = answer.filter;
    script->asked.back().defaultExt = DefaultSuffix(SelectedFilter);
    const QString chosen = WithDefaultExt(answer.file);
    // The real dialog refuses a missing file when it must exist.
    if (MustExist && !QFileInfo(chosen).isFile()) {
      script->asked.back().answered = false;
      return false;
    }
    FileName = chosen;
    return true;
  }

  const std::unique_ptr<QFileDialog> dialog = MakeDialog(parent);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  GiveBackFocus(parent);
  if (!accepted) return false;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return false;
  FileName = files.first();
  SelectedFilter = dialog->selectedNameFilter();
  return true;
}

// The caller owns the dialog and must release it before parent is destroyed, because a Qt parent
// deletes its children too.
std::unique_ptr<QFileDialog> FileDialog::MakeDialog(QWidget* parent) const {
  auto dialog = std::make_unique<QFileDialog>(
      parent, DialogKind == Kind::Open
                  ? QCoreApplication::translate("kestrin::Dialogs", "Open")
                  : QCoreApplication::translate("kestrin::Dialogs", "Save As"));
  QFileDialog* d = dialog.get();
  d->setObjectName(Name);
  // The preview needs the toolkit's own dialog: a native one takes no widgets.
  if (PreviewPictures) d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(DialogKind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  d->setFileMode(MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  d->setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
  d->setNameFilters(NameFilters);
  if (NameFilters.contains(SelectedFilter)) d->selectNameFilter(SelectedFilter);
  // The extension a bare name gets follows the filter chosen, so that the
  // toolkit's own question about replacing a file is about the right file.
  d->setDefaultSuffix(DefaultSuffix(d->selectedNameFilter()));
  // d is also the context object, so the connection ends with the dialog and the captured pointer
  // is not used after it. Only later changes arrive here; the first suffix is set above.
  QObject::connect(d, &QFileDialog::filterSelected, d,
                   [d](const QString& filter) { d->setDefaultSuffix(DefaultSuffix(filter)); });
  PicturePreview* preview = nullptr;
  if (PreviewPictures) {
    // Beside the file list: the toolkit's dialog lays out the look-in row,
    // the list, the name and the filter in a grid whose row 1 is the list.
    preview = new PicturePreview(d);
    if (auto* grid = qobject_cast<QGridLayout*>(d->layout()))
      grid->addWidget(preview, 1, 3);
    else if (QLayout* layout = d->layout())
      layout->addWidget(preview);
    // Connected before the file is selected below, so that a change reported by that selection
    // reaches the preview too.
    QObject::connect(d, &QFileDialog::currentChanged, preview, &PicturePreview::Show);
  }
  if (!FileName.isEmpty()) {
    const QFileInfo info(FileName);
    d->setDirectory(info.absolutePath());
    d->selectFile(info.fileName());
    if (preview) preview->Show(FileName);  // the list may report it only once it is read
  }
  return dialog;
}

// --- Colour dialog ----------------------------------------------------------

bool ColorDialog::Execute(QWidget* parent) {
  if (auto* script = testing::DialogScript::Active()) {
    testing::Asked asked = testing::Asked::Of(testing::Asked::What::Color,
                                              QStringLiteral("ColorDialog"), {}, ColorName(Color));
    testing::DialogScript::Answer_ answer;
    asked.answered = script->Take(testing::DialogScript::Answer_::What::Color, answer);
    script->asked.push_back(asked);
    // Color is left as it was both on Cancel and when no answer was queued; answered in the record
    // tells the two apart.
    if (!asked.answered || !answer.chosen) return false;
    Color = answer.color;
    return true;
  }
  QColorDialog dialog(QColor(RedOf(Color), GreenOf(Color), BlueOf(Color)), parent);
  dialog.setWindowTitle(QCoreApplication::translate("kestrin::Dialogs", "Color"));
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

// Scripts may be nested: each remembers the one it hides, and its destructor puts that one back.
// They must end in reverse order of creation, or activeScript would be left pointing to a
// destroyed script.
DialogScript::DialogScript() : previous_(activeScript) {
  activeScript = this;
}
DialogScript::~DialogScript() {
  activeScript = previous_;
}

DialogScript* DialogScript::Active() {
  return activeScript;
}

void DialogScript::ChooseFile(const QString& path, const QString& filter) {
  Answer_ a;
  a.kind = Answer_::What::File;
  a.chosen = true;
  a.file = path;
  a.filter = filter;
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
void DialogScript::Answer(QMessageBox::StandardButton result) {
  Answer_ a;
  a.kind = Answer_::What::Message;
  a.result = result;
  answers_.push_back(a);
}

// Looks at the front answer only: with a file answer and then a message answer queued, a message
// box gets false and both stay in the queue, so AllAnswered fails as well. answer is written only
// on success.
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

// Fails both for a dialog that found no usable answer and for a queued answer that nothing asked
// for, so call it once the scripted steps are over.
bool DialogScript::AllAnswered() const {
  for (const auto& a : asked)
    if (!a.answered) return false;
  return answers_.empty();
}

}  // namespace testing

}  // namespace kestrin
