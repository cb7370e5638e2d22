// The Text Preview: a separate window where a translator types or pastes
// lines and sees them in the game's font and colours, with every line wider
// than the text box marked; it also checks a whole script file. It follows
// every change to the document at once.
#pragma once

#include <QWidget>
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
class QScrollArea;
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
  const std::vector<PreviewLine>& Lines() const { return drawn_; }
  // The char codes of the text box's lines, as drawn.
  const std::vector<CodeLine>& Codes() const { return codes_; }

  void SavePreview();
  void CheckScript();

 private:
  void Redraw();
  void Restore();
  void Remember() const;
  void ScriptLineChosen(QListWidgetItem* item);

  EditorDocument& document_;
  std::vector<CodeLine> codes_;
  std::vector<PreviewLine> drawn_;
  bool opened_ = false;
};

}  // namespace kestrin
