// The window's dialogs and message boxes: file dialogs with the editor's
// "text|patterns" filters, the colour dialog, MessageDlg and the error box
// that every handler runs through. Tests answer them through
// testing::DialogScript instead of showing anything.
#pragma once

#include <QString>
#include <QWidget>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "palette/Palette.h"

namespace kestrin {

// The application title: the window caption starts with it and every message
// box carries it.
inline constexpr char kApplicationTitle[] = "Kestrin Font Editor";

enum class MsgDlgType { Warning, Error, Information, Confirmation };

enum MsgDlgButton : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using MsgDlgButtons = unsigned;

enum class ModalResult { None, Ok, Cancel, Yes, No };

// Shows a modal message box with the application title as its caption.
// Closing the box without a choice gives Cancel (or the only button there is).
ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                       QWidget* parent = nullptr);

// The error box: the error icon, the application title as caption, and a full
// stop added when the message ends in a character above ".".
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);
QString ErrorBoxText(const QString& message);

// A path from a dialog as the file layer takes it, and back, in the file
// system's own encoding.
std::string LocalPath(const QString& path);
QString DisplayPath(const std::string& path);

// Runs one handler; an exception it raises is shown in the error box and goes
// no further. Returns false when the handler was ended by an exception.
template <class Handler>
bool Guarded(QWidget* parent, Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    ShowErrorBox(QString::fromLocal8Bit(e.what()), parent);
  } catch (...) {
    ShowErrorBox(QStringLiteral("Unknown error"), parent);
  }
  return false;
}

class FileDialog {
 public:
  enum class Kind { Open, Save };

  FileDialog(QString name, Kind kind, QString defaultExt, QString filter, bool mustExist,
             bool confirmOverwrite);

  // Shows the dialog with FileName preselected; true when the user chose a
  // file, which is then in FileName, with the chosen filter in FilterIndex.
  bool Execute(QWidget* parent);

  QString Name;  // the dialog's object name, e.g. "OpenDialog"
  Kind DialogKind;
  QString DefaultExt;  // without the dot: "kft"
  QString Filter;      // "Font (*.kft)|*.kft|All files (*.*)|*"
  bool MustExist;
  bool ConfirmOverwrite;
  QString FileName;
  int FilterIndex = 1;  // 1-based, as the filter lists its pairs

  // The filter as the toolkit takes it: one "text (patterns)" per pair.
  QStringList NameFilters() const;
  // Adds the default extension to a name that has none.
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
  QString text;     // messages: the text; file dialogs: the filter
  QString initial;  // file dialogs: the name preselected; colours: #rrggbb
  MsgDlgType type = MsgDlgType::Information;
  MsgDlgButtons buttons = 0;
  QString defaultExt;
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

  void ChooseFile(const QString& path);
  void CancelFile();
  void ChooseColor(TColor color);
  void CancelColor();
  void Answer(ModalResult result);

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
    TColor color = 0;
    ModalResult result = ModalResult::None;
  };
  bool Take(Answer_::What kind, Answer_& answer);

 private:
  std::deque<Answer_> answers_;
  DialogScript* previous_;
};

}  // namespace testing

}  // namespace kestrin
