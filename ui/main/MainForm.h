// The editor's one window: tool bar, character table, palette strip, font
// squares, char editor and status bar, with the actions behind the menus,
// the tool bar and the short cuts. It owns the editing state (which font,
// char and colour are current, and the copied char) and wires the document
// to the views; the views draw, the document keeps the pixels.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "ui/dialogs/Dialogs.h"
#include "ui/document/EditorDocument.h"
#include "ui/document/ScriptContext.h"
#include "ui/glyphs/ImportGlyphsDialog.h"
#include "ui/views/CharEditorView.h"
#include "ui/views/CharTableView.h"
#include "ui/views/FontSquare.h"
#include "ui/views/PaletteStripView.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace kestrin {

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

  // What the window holds, for the tests and the benchmarks; its controls
  // are found by their object names ("CharImage", "StatusPanel4").
  EditorDocument& Document() const { return *document_; }
  // The script settings: table, codes, text box, the font text is drawn in.
  ScriptContext& Script() const { return *script_; }
  int CurrentFont() const { return CurFont; }
  std::uint8_t CurrentCode() const { return CurChar; }
  std::uint8_t CurrentColor() const { return CurColor; }
  const CharRecord& CurrentChar() const { return document_->Char(CurFont, CurChar); }
  const std::string& FileName() const { return FontFileName; }
  bool HasFileName() const { return !FontFileName.empty(); }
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
  // --- The document and the editing state ---
  EditorDocument* document_ = nullptr;
  ScriptContext* script_ = nullptr;
  int CurFont = 0;             // 0..2
  std::uint8_t CurChar = 0;    // wraps modulo 256
  std::uint8_t CurColor = 0;   // the value painting stores
  CharRecord CopyBuffer = {};  // Edit > Copy keeps one whole char here
  std::string FontFileName;    // empty while the document is untitled

  // --- Controls ---
  QToolBar* ToolBar1 = nullptr;
  CharTableView* CharsImage = nullptr;
  PaletteStripView* PaletteImage = nullptr;
  FontSquare* Sq0 = nullptr;
  FontSquare* Sq1 = nullptr;
  FontSquare* Sq2 = nullptr;
  CharEditorView* CharImage = nullptr;
  QStatusBar* StatusBar = nullptr;
  std::array<QLabel*, 5> StatusPanels{};
  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* PaletteMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QMenu* Help1 = nullptr;
  class TextPreviewWindow* TextPreview = nullptr;  // made when first opened

  FileDialog OpenDialog;
  FileDialog SaveDialog;
  FileDialog OpenRomDialog;
  FileDialog SaveRomDialog;
  FileDialog OpenBmpDialog;
  FileDialog SaveBmpDialog;
  FileDialog SaveAllDialog;  // Save All To Bitmap: a sheet, or a BDF font
  FileDialog OpenActDialog;
  FileDialog SaveActDialog;
  FileDialog OpenFaceDialog;   // Import Glyphs: the font file
  GlyphChoices ImportChoices;  // what Import Glyphs offers, the last choices
  kestrin::ColorDialog ColorDialog;

  QString Caption() const;

  // --- Font file (FileCommands.cpp) ---
  void OpenFont(const std::string& path);
  // Offers the recovery copies of editors that died; true when one was
  // restored, modified under its file name, with an empty history.
  bool RestoreLeftCopy();
  bool QuerySave();
  void FileNewActionExecute();
  void FileOpenActionExecute();
  void FileSaveActionExecute();
  void FileSaveAsActionExecute();
  void FileExitActionExecute();
  void FormCloseQuery(bool& CanClose);
  void EditLoadFromRomActionExecute();
  void EditInsertToRomActionExecute();
  void About1Click();
  void Language1Click();

  // --- Char edits (CharCommands.cpp); Undo and Redo are the history's ---
  void EditCopyActionExecute();
  void EditPasteActionExecute();
  void EditClearActionExecute();
  void EditFlipHorisontalActionExecute();
  void EditFlipVerticalActionExecute();
  void EditMoveUpActionExecute();
  void EditMoveDownActionExecute();
  void EditMoveLeftActionExecute();
  void EditMoveRightActionExecute();

  // --- Exchange with pictures and palette files (ExchangeCommands.cpp) ---
  void EditCopyToBitmapActionExecute();
  void EditPasteFromBitmapActionExecute();
  void EditSaveToBitmapActionExecute();
  void EditLoadFromBitmapActionExecute();
  void EditSaveAllToBitmapExecute();
  void EditLoadAllFromBitmapExecute();
  void PaletteLoadActionExecute();
  void PaletteSaveActionExecute();

  // --- New letters (GlyphCommands.cpp) ---
  void EditFitWidthActionExecute();
  void EditFitAllWidthsActionExecute();
  void EditImportGlyphsActionExecute();

  // --- View ---
  void ViewTextPreviewActionExecute();

  // --- Mouse, keys and wheel (MouseAndKeys.cpp) ---
  void CharImagePressed(CharPoint At, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                        Qt::MouseButtons Buttons);
  void CharImageMovedOver(CharPoint At, Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
  void FormKeyDown(Qt::Key Key);
  void FormMouseWheel(Qt::KeyboardModifiers Modifiers, int Notches);
  void PaletteImageDblClick();

  void CreateControls();
  void CreateActions();  // Actions.cpp
  void ConnectViews();
  void FormCreate(const std::string& fontFile);
  void UpdateCaption();
  // Status panel 0: the current char's text through the table in use.
  void ShowCharText();
  // What shows the current char beyond the views: status panel 3 and the
  // actions that only some chars allow.
  void FollowCurrentChar();
  void ShowWidth();  // status panel 3
  // Replaces the char shown in the editor with after, as one undo step.
  void EditCurrentChar(const CharRecord& after, const QString& name,
                       MergeKind merge = MergeKind::None);

  // Runs a handler through the error box guard.
  template <class Handler>
  void Run(Handler&& handler) {
    Guarded(this, std::forward<Handler>(handler));
  }

  std::map<QString, QAction*> actions_;
  class RecoveryKeeper* recovery_ = nullptr;  // the document's recovery copy
  bool centred_ = false;
  int wheelAccumulator_ = 0;
  std::uint64_t stroke_ = 0;  // counts the presses that start a stroke
};

}  // namespace kestrin
