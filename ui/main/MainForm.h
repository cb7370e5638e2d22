// The editor's one window: tool bar, character table, palette strip, font
// squares, char editor and status bar at their fixed places. It owns the
// editing state (which font, char and colour are current, and the copied
// char), changes the selection and wires the document to the views; the
// views draw, the char editor's controller paints, the commands behind the
// actions edit, and the document keeps the pixels.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "ui/dialogs/Dialogs.h"
#include "ui/document/ScriptContext.h"
#include "ui/main/CommandContext.h"

class QToolBar;

namespace kestrin {

class ActionTable;
class CharCommands;
class CharEditorController;
class CharEditorView;
class CharTableView;
class EditorStatusBar;
class ExchangeCommands;
class FileCommands;
class FontSquare;
class PaletteStripView;
class RecoveryKeeper;
class TextPreviewWindow;
class GameView;

// The client area under the menu bar.
constexpr int kClientWidth = 544;
constexpr int kClientHeight = 438;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Opens fontFile when it names an existing file.
  explicit TMainForm(const std::string& fontFile = {}, QWidget* parent = nullptr);
  ~TMainForm() override;

  // The user's choices, as the views, the keys and undo make them.
  void SelectFont(int font);
  void SelectChar(std::uint8_t code);
  void SelectColor(std::uint8_t colour);

  // View > Text Preview: the preview of the current font, made when first
  // opened.
  void ViewTextPreviewActionExecute();
  // View > Game View: the game with the document's fonts, made when first
  // opened.
  void ViewGameViewActionExecute();

  // What the window holds, for the tests and the benchmarks; its controls
  // are found by their object names ("CharImage", "StatusPanel4").
  EditorDocument& Document() const { return *document_; }
  // The script settings: table, codes, text box, the font text is drawn in.
  ScriptContext& Script() const { return *script_; }
  int CurrentFont() const { return state_.CurFont; }
  std::uint8_t CurrentCode() const { return state_.CurChar; }
  std::uint8_t CurrentColor() const { return state_.CurColor; }
  const CharRecord& CurrentChar() const { return document_->Char(state_.CurFont, state_.CurChar); }
  const std::string& FileName() const { return document_->FileName(); }
  bool HasFileName() const { return document_->HasFileName(); }
  bool IsModified() const { return document_->IsModified(); }
  // The action of that object name ("EditFlipVerticalAction"), or null.
  QAction* Action(const QString& name) const;
  // The file dialog of that name ("OpenRomDialog"), or null.
  FileDialog* Dialog(const QString& name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The arrow keys and the wheel anywhere in the window: no control in it
  // takes them, so they come up to the window.
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void CreateControls();
  void ConnectViews();
  void FormCreate(const std::string& fontFile);
  // Shows font and code as current: one change of the views, however many
  // of the two changed.
  void Select(int font, std::uint8_t code);
  void UpdateCaption();
  // What shows the current char beyond the views: its width in the status
  // bar and the actions that only some chars allow.
  void FollowCurrentChar();

  // --- The document and the editing state ---
  EditorDocument* document_ = nullptr;
  ScriptContext* script_ = nullptr;
  EditingState state_;

  // --- Controls ---
  QToolBar* ToolBar1 = nullptr;
  CharTableView* CharsImage = nullptr;
  PaletteStripView* PaletteImage = nullptr;
  std::array<FontSquare*, kFontCount> Squares{};  // Sq0..Sq2
  CharEditorView* CharImage = nullptr;
  EditorStatusBar* StatusBar = nullptr;
  TextPreviewWindow* TextPreview = nullptr;  // made when first opened
  GameView* GameViewWindow = nullptr;        // made when first opened

  // --- What the mouse and the actions do ---
  CharEditorController* CharEditor = nullptr;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<CharCommands> chars_;
  std::unique_ptr<ExchangeCommands> exchange_;
  std::unique_ptr<ActionTable> actions_;

  RecoveryKeeper* recovery_ = nullptr;  // the document's recovery copy
  bool centred_ = false;
  int wheelAccumulator_ = 0;
};

}  // namespace kestrin
