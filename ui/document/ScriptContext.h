// The script settings the window works with: the table and the control codes
// that read text, how Check Script reads a file, the game's text box, the
// font text is drawn in and the language whose rules break its lines. They have this one owner,
// made with the main window: the Text Preview, Check Script, Wrap Lines, Import Glyphs, BDF export
// and the status bar read them here and keep no copy. They are restored at start and saved whenever
// they change.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/CharTable.h"
#include "script/ControlCodes.h"
#include "script/InserterScript.h"
#include "script/ScriptEncoding.h"
#include "script/TextBox.h"

namespace kestrin {

// A script form as an index: 0 found from the script, 1 plain, 2 Atlas. The
// settings keep it so, and the Text Preview's choice lists them in this order.
int FormIndex(std::optional<ScriptForm> form);
std::optional<ScriptForm> FormOfIndex(int index);

class ScriptContext : public QObject {
  Q_OBJECT

 public:
  // The settings as they were saved; a table file that no longer reads is
  // left out and told by StartProblem.
  explicit ScriptContext(QObject* parent = nullptr);
  ~ScriptContext() override;

  // --- The table: null for Windows-1252 ---
  const CharTable* Table() const { return table_.get(); }
  const QString& TablePath() const { return tablePath_; }
  // The lines the table skipped, as the commands tell them.
  const std::vector<std::string>& TableNotes() const { return tableNotes_; }
  // Reads the table file at path; one that does not read changes nothing and
  // throws its error.
  void LoadTable(const QString& path);
  void ClearTable();

  // --- The control codes, one "TOKEN VALUE" a line ---
  const QString& CodesText() const { return codesText_; }
  const ControlCodes& Codes() const { return codes_; }
  // Why CodesText does not read ("Codes: line 2: ..."), or "": while it
  // does not, the built-in codes stand in.
  const QString& CodesProblem() const { return codesProblem_; }
  void SetCodesText(const QString& text);

  // What a character with no code is drawn as: "?" unless chosen.
  const QString& StandIn() const { return standIn_; }
  void SetStandIn(const QString& text);

  // Text read through the table, the codes and the stand-in. Shared, so that
  // a check running off the main thread keeps the one it started with.
  std::shared_ptr<const ScriptEncoding> Encoding() const;

  // How Check Script reads a file; nothing for Automatic (by its first line).
  std::optional<ScriptForm> Form() const { return form_; }
  void SetForm(std::optional<ScriptForm> form);

  // The game's text box, in pixels and lines, and the pixels between chars;
  // each kept within TextBox's limits.
  const TextBox& Box() const { return box_; }
  int BoxWidth() const { return box_.width; }
  void SetBoxWidth(int pixels);
  int LinesPerBox() const { return box_.lines; }
  void SetLinesPerBox(int lines);
  int Spacing() const { return box_.spacing; }
  void SetSpacing(int pixels);
  // The font text is drawn and checked in, 0..2; FontChosen is false until
  // one is chosen (or restored).
  int Font() const { return font_; }
  bool FontChosen() const { return fontChosen_; }
  void SetFont(int font);

  // The language whose line-breaking rules Wrap Lines follows: one of
  // TextLanguages() (script/LineBreaks.h), or "" for Unicode's own.
  const QString& TextLanguage() const { return textLanguage_; }
  // An unknown code is "".
  void SetTextLanguage(const QString& code);

  // What restoring the settings left out ("The table game.tbl was left
  // out: ..."), or "".
  const QString& StartProblem() const { return startProblem_; }

 signals:
  // Any of the settings changed.
  void Changed();

 private:
  void Restore();
  // LoadTable without saving the choice: restoring it writes nothing.
  void ReadTable(const QString& path);
  // The encoding follows the table, the codes and the stand-in: it is made
  // again when next asked for.
  void ForgetEncoding();
  void ReadCodes();
  // Saves one setting and tells the change.
  void Store(const char* key, const QVariant& value);

  std::unique_ptr<CharTable> table_;
  QString tablePath_;
  std::vector<std::string> tableNotes_;
  QString codesText_;
  ControlCodes codes_;
  QString codesProblem_;
  QString standIn_ = QStringLiteral("?");
  // Made when first asked for: the window's start needs none.
  mutable std::shared_ptr<const ScriptEncoding> encoding_;
  std::optional<ScriptForm> form_;
  TextBox box_;
  int font_ = 0;
  bool fontChosen_ = false;
  QString textLanguage_;
  QString startProblem_;
};

}  // namespace kestrin
