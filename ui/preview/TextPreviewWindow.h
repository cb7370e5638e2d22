// The Text Preview: a separate window where a translator types or pastes
// lines and sees them in the game's font and colours, read through a table
// file and control codes as the game reads them, with every line wider than
// the text box and every box with too many lines marked; it also checks a
// whole script file. It follows every change to the document at once.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "script/CharTable.h"
#include "script/ControlCodes.h"
#include "script/ScriptEncoding.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/document/EditorDocument.h"
#include "ui/preview/TextPreviewCanvas.h"

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kestrin {

class TextPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  TextPreviewWindow(EditorDocument& document, QWidget* parent);
  ~TextPreviewWindow() override;

  // Shows the window with the given font chosen (when first opened) and the
  // keyboard in its text box.
  void Open(int currentFont);

  // --- Controls, by their object names ---
  QPlainTextEdit* Text = nullptr;          // "PreviewText"
  QComboBox* FontChoice = nullptr;         // "PreviewFont": 1, 2, 3
  QSpinBox* Spacing = nullptr;             // "PreviewSpacing": 0..8
  QComboBox* Zoom = nullptr;               // "PreviewZoom": 1x..4x
  QSpinBox* BoxWidth = nullptr;            // "PreviewBoxWidth"
  QSpinBox* LineHeight = nullptr;          // "PreviewLineHeight"
  QSpinBox* LinesPerBox = nullptr;         // "PreviewLinesPerBox"
  QLineEdit* UnknownChar = nullptr;        // "PreviewUnknownChar"
  QLabel* TableName = nullptr;             // "PreviewTableName": the file, or "Windows-1252"
  QLabel* TableSkipped = nullptr;          // "PreviewTableSkipped": lines the table skipped
  QPushButton* TableButton = nullptr;      // "PreviewTableButton": "Table..."
  QPushButton* NoTableButton = nullptr;    // "PreviewNoTableButton"
  QPlainTextEdit* CodesText = nullptr;     // "PreviewCodes": one "TOKEN VALUE" a line
  QPushButton* LoadCodesButton = nullptr;  // "PreviewLoadCodesButton"
  QLabel* CodesProblem = nullptr;          // "PreviewCodesProblem"
  TextPreviewCanvas* Canvas = nullptr;     // "PreviewCanvas"
  QLabel* Unknown = nullptr;               // "PreviewUnknown": characters with no code
  QLabel* Summary = nullptr;               // "PreviewSummary": lines too wide, boxes too long
  QLabel* ScriptHeading = nullptr;         // "PreviewScriptHeading": Check Script's heading
  QListWidget* ScriptLines = nullptr;      // "PreviewScriptLines": Check Script's result
  QPushButton* SavePreviewButton = nullptr;
  QPushButton* CheckScriptButton = nullptr;
  QPushButton* WrapButton = nullptr;  // "PreviewWrapButton": "Wrap Lines"
  // "PreviewScriptForm": how Check Script reads a file: Automatic, Plain, Atlas.
  QComboBox* ScriptFormChoice = nullptr;

  FileDialog SavePreviewDialog;
  FileDialog OpenScriptDialog;
  FileDialog OpenTableDialog;
  FileDialog OpenCodesDialog;

  PreviewLayout Layout() const;
  const std::vector<PreviewLine>& Lines() const { return Canvas->Lines(); }
  // The items of the text box's lines, as drawn.
  const std::vector<ItemLine>& Items() const { return Canvas->Items(); }
  // The text box's text with its line breaks as "\n" and every other
  // character as typed (a no-break space stays one).
  QString PlainText() const;
  // The table the text is read through, or null for Windows-1252.
  const CharTable* Table() const { return table_ ? &*table_ : nullptr; }
  const ScriptEncoding& Encoding() const { return *encoding_; }

  void SavePreview();
  void CheckScript();
  // Reads the table file at path; an unreadable one changes nothing and throws.
  void LoadTable(const QString& path);
  void ChooseTable();
  void ClearTable();
  void LoadCodes();
  void WrapLines();

 signals:
  void TableChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Redraw();
  void SettingsChanged();
  void CodesEdited();
  void MakeEncoding();
  void CharChanged(int font, int code);
  void ShowSummary();
  // Checks the script file again; what stands in the way of reading it (a
  // table it names that does not read) is shown and returned, else "".
  QString CheckScriptFile();
  void Restore();
  void Remember() const;
  // Puts the window wholly on the main window's screen: beside the main
  // window the first time, else where it was unless that is off the screen.
  void PlaceOnScreen();
  void ScriptLineChosen(QListWidgetItem* item);

  EditorDocument& document_;
  std::optional<CharTable> table_;
  QString tablePath_;
  ControlCodes codes_;
  std::unique_ptr<ScriptEncoding> encoding_;
  QString scriptPath_;  // the file Check Script checks, once chosen
  std::vector<std::uint8_t> script_;
  QString unknownNote_;  // the characters of the text with no code, as the Unknown label says
  QFileSystemWatcher* scriptWatcher_ = nullptr;
  bool opened_ = false;
  bool remembered_ = false;  // a place from the last time
  bool stale_ = false;       // a change came while the window was hidden
};

}  // namespace kestrin
