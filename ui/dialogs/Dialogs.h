// The window's dialogs and message boxes: file dialogs, the colour dialog,
// MessageDlg and the error box that every handler runs through. Tests answer
// them through testing::DialogScript instead of showing anything.
#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette/Palette.h"

class QFileDialog;

namespace kestrin {

// The application title: the window caption starts with it and every message
// box carries it.
inline constexpr char kApplicationTitle[] = "Kestrin Font Editor";

// Shows a modal message box with the application title as its caption and
// returns the button chosen; Enter chooses defaultButton when one is given.
// Escape chooses Cancel, or else No; closing the box without a choice gives
// Cancel (or Ok when that is the only button).
QMessageBox::StandardButton MessageDlg(
    const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
    QWidget* parent = nullptr, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The error box: the error icon, the application title as caption, and a full
// stop added when the message ends in a character above ".".
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);
QString ErrorBoxText(const QString& message);

// A path from a dialog as the file layer takes it, and back: UTF-8, which the
// file layer gives the system as it wants it (UTF-16 on Windows).
std::string LocalPath(const QString& path);
QString DisplayPath(const std::string& path);

// An error of the window's own, in the window's language, which the error box
// shows as it is.
class WindowError : public std::runtime_error {
 public:
  explicit WindowError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// Runs one handler; an exception it raises is shown in the error box and goes
// no further. Returns false when the handler was ended by an exception.
template <class Handler>
bool Guarded(QWidget* parent, Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const WindowError& e) {
    ShowErrorBox(e.Message(), parent);
  } catch (const std::exception& e) {
    ShowErrorBox(QString::fromUtf8(e.what()), parent);
  } catch (...) {
    ShowErrorBox(QCoreApplication::translate("kestrin::Dialogs", "Unknown error"), parent);
  }
  return false;
}

class FileDialog {
 public:
  enum class Kind { Open, Save };

  // nameFilters as the toolkit takes them: "Font (*.kft)", patterns in the
  // last parentheses, separated by spaces.
  FileDialog(QString name, Kind kind, QStringList nameFilters, bool mustExist,
             bool confirmOverwrite);

  // Shows the dialog with FileName preselected; true when the user chose a
  // file, which is then in FileName, with the chosen filter in SelectedFilter.
  bool Execute(QWidget* parent);

  // The toolkit's dialog that Execute shows, set up from the fields below and
  // not yet shown.
  std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent) const;

  QString Name;  // the dialog's object name, e.g. "OpenDialog"
  Kind DialogKind;
  QStringList NameFilters;
  bool MustExist;
  bool ConfirmOverwrite;
  QString FileName;
  QString SelectedFilter;  // one of NameFilters; the first by default
  // Picture dialogs show the current file beside the file list (a
  // PicturePreview in the toolkit's own, non-native dialog).
  bool PreviewPictures = false;

  // The extension a name without one gets under a filter: its first
  // pattern's ("kft" for "Font (*.kft)"), or none for "*".
  static QString DefaultSuffix(const QString& nameFilter);
  // Adds the selected filter's extension to a name that has none.
  QString WithDefaultExt(const QString& path) const;
};

class ColorDialog {
 public:
  // Opens fully, with the custom colours; true when the user chose Color.
  bool Execute(QWidget* parent);
  TColor Color = 0;
};

namespace testing {

// One dialog or message box that the program showed while a script ran.
struct Asked {
  enum class What { File, Color, Message, Error } kind = What::Message;
  QString name;     // file dialogs: the dialog's name
  QString text;     // messages: the text; file dialogs: the filters, ";;"-joined
  QString initial;  // file dialogs: the name preselected; colours: #rrggbb
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
  // messages: what Enter and Escape choose
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
  QStringList nameFilters;  // file dialogs: what the toolkit is given
  QString defaultExt;       // file dialogs: for the filter chosen
  bool mustExist = false;
  bool confirmOverwrite = false;
  bool answered = true;  // false when the script had no answer for it

  static Asked Of(What kind, QString name, QString text, QString initial = {}) {
    Asked a;
    a.kind = kind;
    a.name = std::move(name);
    a.text = std::move(text);
    a.initial = std::move(initial);
    return a;
  }
};

// While a script exists, every dialog and message box takes its answer from
// the script's queue instead of showing anything, and is recorded in asked.
// Error boxes and message boxes with only an OK button need no answer. A
// dialog with no answer queued is cancelled and recorded as unanswered.
class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // filter: the name filter chosen, or the dialog's selected one when empty.
  void ChooseFile(const QString& path, const QString& filter = {});
  void CancelFile();
  void ChooseColor(TColor color);
  void CancelColor();
  void Answer(QMessageBox::StandardButton result);

  std::vector<Asked> asked;
  std::size_t Pending() const { return answers_.size(); }
  std::vector<QString> Messages() const;  // texts of message and error boxes
  bool AllAnswered() const;

  // Internal: used by the dialogs.
  static DialogScript* Active();
  struct Answer_ {
    enum class What { File, Color, Message } kind = What::Message;
    bool chosen = false;  // files and colours: false for Cancel
    QString file;
    QString filter;
    TColor color = 0;
    QMessageBox::StandardButton result = QMessageBox::NoButton;
  };
  bool Take(Answer_::What kind, Answer_& answer);

 private:
  std::deque<Answer_> answers_;
  DialogScript* previous_;
};

}  // namespace testing

}  // namespace kestrin
