// The Text Preview: a separate window where a translator types or pastes
// lines and sees them in the game's font and colours, read through a table
// file and control codes as the game reads them, with every line wider than
// the text box and every box with too many lines marked; it also checks a
// whole script file. It follows every change to the document at once.
//
// The script settings it shows and edits (table, codes, text box, spacing,
// font, script form) belong to the main window's ScriptContext; the window
// keeps only what is its own: the text, the zoom, the line height, its place
// on the screen and the room its drawing and Check Script's findings share.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/ScriptLines.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/document/EditorDocument.h"
#include "ui/document/ScriptContext.h"
#include "ui/preview/TextPreviewCanvas.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;

namespace kestrin {

class ScriptChecker;
class ScriptFindingsModel;

class TextPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  TextPreviewWindow(EditorDocument& document, ScriptContext& context, QWidget* parent);
  ~TextPreviewWindow() override;

  // The size it opens at the first time; its texts fit it in every language.
  static constexpr QSize kDefaultSize{760, 600};

  // Shows the window with the keyboard in its text box. Until a font for
  // text has been chosen, the main window's current one is.
  void Open(int currentFont);

  // What it shows, for the tests and the benchmarks; its controls are found
  // by their object names ("PreviewText", "PreviewBoxWidth", ...).
  // The items of the text box's lines, as drawn, and what was measured.
  const std::vector<ItemLine>& Items() const { return canvas_->Items(); }
  const std::vector<PreviewLine>& Lines() const { return canvas_->Lines(); }
  // The text box's text with its line breaks as "\n" and every other
  // character as typed (a no-break space stays one).
  QString PlainText() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // --- The parts, in the order the constructor builds them ---
  void BuildLayoutSettings(
      QFormLayout& form);  // font, spacing, zoom, box, lines, unknown, language
  void BuildTableAndCodes(QFormLayout& form);
  void BuildScriptCheck(QFormLayout& form);  // the script form and the buttons
  void BuildDrawing();                       // canvas, summary, notes, Check Script's result
  void BuildFindings();                      // Check Script's heading, progress and table
  void LayOut(QFormLayout* form);
  void Connect();

  // --- The text (TextPreviewText.cpp) ---
  PreviewLayout Layout() const;
  void Redraw();
  void CharChanged(int font, int code);
  void FindGlyphless();
  void ShowSummary();
  void SavePreview();
  void WrapLines();
  // Replaces the whole text of a text box as one step of its own undo.
  static void ReplaceText(QPlainTextEdit* box, const QString& text);

  // --- The settings ---
  // Shows the context's settings in the controls.
  void ShowSettings();
  void ChooseTable();
  void LoadCodes();

  // --- Check Script (TextPreviewCheck.cpp) ---
  void CheckScript();
  void ShowChecking();
  void ShowProgress(int percent);
  void ShowCheck();
  void KeepRoomForHeading();
  void StopCheck();
  // The findings' part of the window shown, at the room it had last.
  void ShowFindings();
  void ScriptLineChosen(const QModelIndex& index);

  // --- Its place and what it remembers ---
  void Restore();
  void Remember() const;
  // Puts the window wholly on the main window's screen: beside the main
  // window the first time, else where it was unless that is off the screen.
  void PlaceOnScreen();

  EditorDocument& document_;
  ScriptContext& context_;
  ScriptChecker* checker_ = nullptr;

  QPlainTextEdit* text_ = nullptr;            // "PreviewText"
  QComboBox* font_ = nullptr;                 // "PreviewFont": 1, 2, 3
  QSpinBox* spacing_ = nullptr;               // "PreviewSpacing"
  QComboBox* zoom_ = nullptr;                 // "PreviewZoom": 1x..4x
  QSpinBox* boxWidth_ = nullptr;              // "PreviewBoxWidth"
  QSpinBox* lineHeight_ = nullptr;            // "PreviewLineHeight"
  QSpinBox* linesPerBox_ = nullptr;           // "PreviewLinesPerBox"
  QLineEdit* unknownChar_ = nullptr;          // "PreviewUnknownChar"
  QComboBox* textLanguage_ = nullptr;         // "PreviewTextLanguage": none, then by code
  QLabel* tableName_ = nullptr;               // "PreviewTableName": the file, or "Windows-1252"
  QLabel* tableSkipped_ = nullptr;            // "PreviewTableSkipped": lines the table skipped
  QPushButton* tableButton_ = nullptr;        // "PreviewTableButton"
  QPushButton* noTableButton_ = nullptr;      // "PreviewNoTableButton"
  QPlainTextEdit* codes_ = nullptr;           // "PreviewCodes": one "TOKEN VALUE" a line
  QPushButton* loadCodesButton_ = nullptr;    // "PreviewLoadCodesButton"
  QLabel* codesProblem_ = nullptr;            // "PreviewCodesProblem"
  QComboBox* scriptForm_ = nullptr;           // "PreviewScriptForm": Automatic, Plain, Atlas
  QPushButton* wrapButton_ = nullptr;         // "PreviewWrapButton"
  QPushButton* savePreviewButton_ = nullptr;  // "SavePreviewButton"
  QPushButton* checkScriptButton_ = nullptr;  // "CheckScriptButton"
  TextPreviewCanvas* canvas_ = nullptr;       // "PreviewCanvas"
  QLabel* unknown_ = nullptr;  // "PreviewUnknown": characters with no code, chars with no glyph
  QLabel* summary_ = nullptr;  // "PreviewSummary": lines too wide, boxes too long

  QSplitter* splitter_ = nullptr;           // "PreviewSplitter": the drawing over the findings
  QWidget* findingsPane_ = nullptr;         // "PreviewFindingsPane": hidden until a check
  QLabel* scriptHeading_ = nullptr;         // "PreviewScriptHeading": Check Script's heading
  QProgressBar* checkProgress_ = nullptr;   // "PreviewCheckProgress"
  QPushButton* stopCheckButton_ = nullptr;  // "PreviewStopCheckButton"
  QTableView* findings_ = nullptr;          // "PreviewFindings": Check Script's findings
  ScriptFindingsModel* findingsModel_ = nullptr;

  FileDialog savePreviewDialog_;
  FileDialog openScriptDialog_;
  FileDialog openTableDialog_;
  FileDialog openCodesDialog_;

  QString unknownNote_;  // the characters of the text with no code, as the Unknown label says
  // The text's chars the font has not drawn, found when the text is read
  // and again only when a char's being drawn may have changed.
  std::vector<GlyphlessChar> glyphless_;
  QList<int> splitSizes_;  // the drawing's and the findings' room, as last left
  bool opened_ = false;
  bool remembered_ = false;  // a place from the last time
  bool stale_ = false;       // a change came while the window was hidden
};

}  // namespace kestrin
