// The Text Preview: a separate window where a translator types or pastes
// lines and sees them in the game's font and colours, with every line wider
// than the text box marked; it also checks a whole script file. It follows
// every change to the document at once.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/Dialogs.h"
#include "ui/document/EditorDocument.h"
#include "ui/preview/TextPreviewCanvas.h"

class QComboBox;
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
  QPlainTextEdit* Text = nullptr;       // "PreviewText"
  QComboBox* FontChoice = nullptr;      // "PreviewFont": 1, 2, 3
  QSpinBox* Spacing = nullptr;          // "PreviewSpacing": 0..8
  QComboBox* Zoom = nullptr;            // "PreviewZoom": 1x..4x
  QSpinBox* BoxWidth = nullptr;         // "PreviewBoxWidth"
  QSpinBox* LineHeight = nullptr;       // "PreviewLineHeight"
  QSpinBox* LinesPerBox = nullptr;      // "PreviewLinesPerBox"
  QLineEdit* UnknownChar = nullptr;     // "PreviewUnknownChar"
  TextPreviewCanvas* Canvas = nullptr;  // "PreviewCanvas"
  QLabel* Unknown = nullptr;            // "PreviewUnknown": characters with no code
  QLabel* Summary = nullptr;            // "PreviewSummary": lines too wide
  QListWidget* ScriptLines = nullptr;   // "PreviewScriptLines": Check Script's result
  QPushButton* SavePreviewButton = nullptr;
  QPushButton* CheckScriptButton = nullptr;

  FileDialog SavePreviewDialog;
  FileDialog OpenScriptDialog;

  PreviewLayout Layout() const;
  const std::vector<PreviewLine>& Lines() const { return Canvas->Lines(); }
  // The char codes of the text box's lines, as drawn.
  const std::vector<CodeLine>& Codes() const { return Canvas->Codes(); }
  // The text box's text with its line breaks as "\n" and every other
  // character as typed (a no-break space stays one).
  QString PlainText() const;
  // The char code that characters without one are drawn as.
  std::uint8_t ReplacementCode() const;

  void SavePreview();
  void CheckScript();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Redraw();
  void CharChanged(int font, int code);
  void ShowSummary();
  void Restore();
  void Remember() const;
  void ScriptLineChosen(QListWidgetItem* item);

  EditorDocument& document_;
  bool opened_ = false;
  bool stale_ = false;  // a change came while the window was hidden
};

}  // namespace kestrin
