// The editor's one window: tool bar, character table, palette strip, font
// squares, char editor and status bar, with the 24 actions behind the menus,
// the tool bar and the short cuts.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/Dib.h"
#include "ui/Dialogs.h"
#include "ui/ImageControl.h"
#include "ui/StretchedView.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace kestrin {

// The two display bitmaps, made with the window and freed with it: the
// current font as a 16 x 16 grid of cells (128 x 192) and the current char
// (8 x 12). One byte per pixel, the pixel value itself.
extern std::unique_ptr<Dib> CharsDib;
extern std::unique_ptr<Dib> CharDib;

// The client area under the menu bar.
constexpr int kClientWidth = 544;
constexpr int kClientHeight = 438;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // arguments: the command line without the program's own path; argument 1
  // is opened as a font file when it names an existing file.
  explicit TMainForm(const std::vector<std::string>& arguments, QWidget* parent = nullptr);
  ~TMainForm() override;

  // --- Controls ---
  QToolBar* ToolBar1 = nullptr;
  ImageControl* CharsImage = nullptr;
  ImageControl* PaletteImage = nullptr;
  ImageControl* Sq0 = nullptr;
  ImageControl* Sq1 = nullptr;
  ImageControl* Sq2 = nullptr;
  ImageControl* CharImage = nullptr;
  QStatusBar* StatusBar = nullptr;
  std::array<QLabel*, 5> StatusPanels{};
  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* PaletteMenu = nullptr;
  QMenu* Help1 = nullptr;

  FileDialog OpenDialog;
  FileDialog SaveDialog;
  FileDialog OpenRomDialog;
  FileDialog SaveRomDialog;
  FileDialog OpenBmpDialog;
  FileDialog SaveBmpDialog;
  FileDialog OpenActDialog;
  FileDialog SaveActDialog;
  kestrin::ColorDialog ColorDialog;

  // The action of that object name ("EditFlipVerticalAction"), or null.
  QAction* Action(const QString& name) const;
  QString PanelText(int panel) const;

  // --- Document state ---
  std::string FontFileName;
  bool Saved = true;
  bool HasFileName() const { return !FontFileName.empty(); }
  void SetSaved(bool Value);
  QString CaptionFor(bool Value) const;

  // --- Font file (FileCommands.cpp) ---
  void OpenFont(const std::string& path);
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

  // --- Char edits (CharCommands.cpp) ---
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

  // --- Views (Views.cpp) ---
  void ApplyPalette();
  void RedrawChars();
  void RedrawChar();
  void CharsImageMouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
  void CharImageMouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
  void CharImageMouseMove(ShiftState Shift, int X, int Y);
  void FormKeyDown(int& Key, ShiftState Shift);
  void FormMouseWheelDown(ShiftState Shift);
  void FormMouseWheelUp(ShiftState Shift);

  // --- Palette strip and font squares (PaletteView.cpp) ---
  void RedrawPalette();
  void RedrawFontSquares();
  void PaletteImageMouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
  void PaletteImageDblClick();
  void Sq0Click();
  void Sq1Click();
  void Sq2Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateActions();  // Actions.cpp
  void ConnectViews();
  void FormCreate(const std::vector<std::string>& arguments);
  void FormDestroy();
  void SelectFont(int font);

  // Runs a handler through the error box guard.
  template <class Handler>
  void Run(Handler&& handler) {
    Guarded(this, std::forward<Handler>(handler));
  }

  std::map<QString, QAction*> actions_;
  bool centred_ = false;
  bool redelivering_ = false;
  int wheelAccumulator_ = 0;

  // What the two views show, so that a redraw rewrites only what changed.
  StretchedView charsView_;
  StretchedView charView_;
  int frameLeft_ = -1;  // where the table's red frame was drawn
  int frameTop_ = -1;
  int markerWidth_ = -1;  // the width the editor's marker was drawn for
};

}  // namespace kestrin
