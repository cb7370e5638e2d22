// The actions, built from one table that the main menu, the tool bar and the
// short cuts share.
#include <QAction>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "ui/icons/Icons.h"
#include "ui/language/Language.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

// One row of the action table. Only standard has a default, and only the Undo and Redo rows set
// it.
struct ActionEntry {
  // Becomes the object name and the key in actions_; the menu and tool bar lists refer to the
  // action by it.
  const char* name;
  // Kept in English and marked for translation; CreateActions calls tr on it.
  const char* caption;           // the undo stack's: what comes before the step's name
  const char* hint;              // nullptr: none
  const char* shortcut;          // nullptr: none; several are separated by "|"
  // The number ActionImage is asked for. As 0 is used by a row, absence has to be negative.
  int image;                     // -1: none
  // A method of the window itself, without arguments. Null also selects the branch in
  // CreateActions that asks the undo stack for the action.
  void (TMainForm::*handler)();  // nullptr: the undo stack's own, for standard
  // The platform's keys for it, before shortcut's.
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

// A menu: its title and object name, then its items as (item name, action
// name); an action name of "-" is a separator.
struct MenuItem {
  // Names a separator in the menus, and a button or gap on the tool bar; a menu entry that is a
  // shared action keeps the action's name.
  const char* name;
  // Must be spelled exactly as in kActions, since the action is looked up by this text.
  const char* action;
};

// The order here is the order in the menu.
const MenuItem kFileItems[] = {
    {"FileNewMenuItem", "FileNewAction"},
    {"FileOpenMenuItem", "FileOpenAction"},
    {"FileSaveMenuItem", "FileSaveAction"},
    {"FileSaveAsMenuItem", "FileSaveAsAction"},
    {"FileSeparator", "-"},
    {"FileExitMenuItem", "FileExitAction"},
};
// Separators N0 to N3 split the menu into history, clipboard, bitmap exchange, glyph changes and
// ROM commands. Clear1 belongs to the last group and loads from the ROM; clearing a character is
// ClearCharacter1.
const MenuItem kEditItems[] = {
    {"Undo1", "EditUndoAction"},
    {"Redo1", "EditRedoAction"},
    {"N0", "-"},
    {"Copy1", "EditCopyAction"},
    {"Paste1", "EditPasteAction"},
    {"N1", "-"},
    {"Copytobitmap1", "EditCopyToBitmapAction"},
    {"Pastefrombitmap1", "EditPasteFromBitmapAction"},
    {"Saveasbitmap1", "EditSaveToBitmapAction"},
    {"LoadFromBitmap1", "EditLoadFromBitmapAction"},
    {"EditSaveAllToBitmap1", "EditSaveAllToBitmap"},
    {"EditLoadAllFromBitmap1", "EditLoadAllFromBitmap"},
    {"ImportGlyphs1", "EditImportGlyphsAction"},
    {"N2", "-"},
    {"FlipHorisontal1", "EditFlipHorisontalAction"},
    {"FlipVertical1", "EditFlipVerticalAction"},
    {"MoveUp1", "EditMoveUpAction"},
    {"MoveDown1", "EditMoveDownAction"},
    {"MoveLeft1", "EditMoveLeftAction"},
    {"MoveRight1", "EditMoveRightAction"},
    {"ClearCharacter1", "EditClearAction"},
    {"FitWidth1", "EditFitWidthAction"},
    {"FitAllWidths1", "EditFitAllWidthsAction"},
    {"N3", "-"},
    {"Clear1", "EditLoadFromRomAction"},
    {"InsertToRom1", "EditInsertToRomAction"},
};
// These two commands are reached through the menu alone, having neither a button nor a short cut.
const MenuItem kPaletteItems[] = {
    {"Load1", "PaletteLoadAction"},
    {"Save1", "PaletteSaveAction"},
};
const MenuItem kViewItems[] = {
    {"TextPreview1", "ViewTextPreviewAction"},
};

// The tool bar from left to right; an action name of "-" is an 8-pixel gap.
const MenuItem kToolButtons[] = {
    {"ToolButton1", "FileNewAction"},
    {"ToolButton2", "FileOpenAction"},
    {"ToolButton3", "FileSaveAction"},
    {"ToolButton4", "-"},
    {"ToolButtonUndo", "EditUndoAction"},
    {"ToolButtonRedo", "EditRedoAction"},
    {"ToolButtonUndoGap", "-"},
    {"ToolButton5", "EditCopyAction"},
    {"ToolButton6", "EditPasteAction"},
    {"ToolButton8", "-"},
    {"ToolButton9", "EditCopyToBitmapAction"},
    {"ToolButton10", "EditPasteFromBitmapAction"},
    {"ToolButton11", "EditSaveToBitmapAction"},
    {"ToolButton12", "EditLoadFromBitmapAction"},
    {"ToolButton13", "-"},
    {"ToolButton14", "EditFlipHorisontalAction"},
    {"ToolButton15", "EditFlipVerticalAction"},
    {"ToolButton16", "EditMoveUpAction"},
    {"ToolButton17", "EditMoveDownAction"},
    {"ToolButton7", "EditMoveLeftAction"},
    {"ToolButton18", "EditMoveRightAction"},
    {"ToolButton19", "EditClearAction"},
};

constexpr int kButtonWidth = 25;
// Shared by the style's metric and the gap widgets' fixed width, which keeps them equal.
constexpr int kSeparatorWidth = 8;

// Buttons 25 pixels wide side by side, separators 8 pixels, no margins.
class ToolBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Overrides five tool bar metrics and passes the others on, so that everything else is
    // measured as the base style does it.
    switch (metric) {
      case PM_ToolBarItemSpacing:
      case PM_ToolBarItemMargin:
      case PM_ToolBarFrameWidth:
      case PM_ToolBarHandleExtent:
        return 0;
      case PM_ToolBarSeparatorExtent:
        return kSeparatorWidth;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// Works for a list of any length, as N comes from the array's type. It runs after the actions have
// been made, because it asks the form for them by name.
template <std::size_t N>
void FillMenu(QMenu* menu, const MenuItem (&items)[N], const TMainForm& form) {
  for (const auto& item : items) {
    // A "-" row gets a new separator; any other row reuses the one action that the tool bar and
    // the short cut share, so disabling it disables it everywhere.
    QAction* entry = QString(item.action) == "-" ? menu->addSeparator() : form.Action(item.action);
    if (QString(item.action) == "-") entry->setObjectName(item.name);
    // The separator is already in the menu at this point; Qt moves an action that is added again
    // to the end, where it already is, so no second line appears.
    menu->addAction(entry);
  }
}

}  // namespace

// Makes the actions, then the menus, then the tool bar's buttons, in that order because the later
// parts fetch the actions by name. document_ and ToolBar1 must exist before the call: the first
// supplies the undo stack, the second receives the buttons. It is meant to be called once, as each
// call would add a further set of everything.
void TMainForm::CreateActions() {
  // In the order of the action list; here, where the window's own handlers
  // may be named.
  static const ActionEntry kActions[] = {
      {"EditUndoAction", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo"), "Ctrl+Z", 20, nullptr,
       QKeySequence::Undo},
      {"EditRedoAction", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo"), "Ctrl+Y|Ctrl+Shift+Z", 21,
       nullptr, QKeySequence::Redo},
      {"FileNewAction", QT_TR_NOOP("&New..."), QT_TR_NOOP("New"), "Ctrl+N", 0,
       &TMainForm::FileNewActionExecute},
      {"FileOpenAction", QT_TR_NOOP("&Open..."), QT_TR_NOOP("Open"), "Ctrl+O", 5,
       &TMainForm::FileOpenActionExecute},
      {"FileSaveAction", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save"), "Ctrl+S", 4,
       &TMainForm::FileSaveActionExecute},
      {"FileSaveAsAction", QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save As"), nullptr, -1,
       &TMainForm::FileSaveAsActionExecute},
      {"FileExitAction", QT_TR_NOOP("E&xit"), nullptr, nullptr, -1,
       &TMainForm::FileExitActionExecute},
      {"EditCopyAction", QT_TR_NOOP("&Copy"), QT_TR_NOOP("Copy"), "Ctrl+C", 14,
       &TMainForm::EditCopyActionExecute},
      {"EditPasteAction", QT_TR_NOOP("Pas&te"), QT_TR_NOOP("Paste"), "Ctrl+V", 15,
       &TMainForm::EditPasteActionExecute},
      {"EditClearAction", QT_TR_NOOP("Cle&ar"), QT_TR_NOOP("Clear"), "Ctrl+X", 3,
       &TMainForm::EditClearActionExecute},
      {"EditCopyToBitmapAction", QT_TR_NOOP("Copy To Bitmap"), QT_TR_NOOP("Copy &To Bitmap"),
       "Ctrl+Ins", 19, &TMainForm::EditCopyToBitmapActionExecute},
      {"EditSaveAllToBitmap", QT_TR_NOOP("Save All To Bitmap..."), nullptr, nullptr, 7,
       &TMainForm::EditSaveAllToBitmapExecute},
      {"EditPasteFromBitmapAction", QT_TR_NOOP("Paste &From Bitmap"),
       QT_TR_NOOP("Paste From Bitmap"), "Shift+Ins", 18,
       &TMainForm::EditPasteFromBitmapActionExecute},
      {"EditSaveToBitmapAction", QT_TR_NOOP("Save To Bitmap..."), QT_TR_NOOP("Save To &Bitmap"),
       "Ctrl+B", 7, &TMainForm::EditSaveToBitmapActionExecute},
      {"EditLoadFromBitmapAction", QT_TR_NOOP("Load From Bitmap..."),
       QT_TR_NOOP("&Load From Bitmap"), "Ctrl+L", 10, &TMainForm::EditLoadFromBitmapActionExecute},
      {"EditFlipHorisontalAction", QT_TR_NOOP("Flip &Horisontal"), QT_TR_NOOP("Flip Horisontal"),
       "F1", 12, &TMainForm::EditFlipHorisontalActionExecute},
      {"EditFlipVerticalAction", QT_TR_NOOP("Flip &Vertical"), QT_TR_NOOP("Flip Vertical"), "F2",
       11, &TMainForm::EditFlipVerticalActionExecute},
      {"EditMoveUpAction", QT_TR_NOOP("Move &Up"), QT_TR_NOOP("Move Up"), "F3", 1,
       &TMainForm::EditMoveUpActionExecute},
      {"EditMoveDownAction", QT_TR_NOOP("Move &Down"), QT_TR_NOOP("Move Down"), "F4", 2,
       &TMainForm::EditMoveDownActionExecute},
      {"EditMoveLeftAction", QT_TR_NOOP("Move L&eft"), QT_TR_NOOP("Move Left"), "F5", 8,
       &TMainForm::EditMoveLeftActionExecute},
      {"EditMoveRightAction", QT_TR_NOOP("Move &Right"), QT_TR_NOOP("Move Right"), "F6", 9,
       &TMainForm::EditMoveRightActionExecute},
      {"EditInsertToRomAction", QT_TR_NOOP("&Insert To Rom..."), QT_TR_NOOP("Insert To Rom"),
       "Ctrl+I", -1, &TMainForm::EditInsertToRomActionExecute},
      {"PaletteLoadAction", QT_TR_NOOP("L&oad..."), QT_TR_NOOP("Load Palette"), nullptr, -1,
       &TMainForm::PaletteLoadActionExecute},
      {"PaletteSaveAction", QT_TR_NOOP("Sa&ve..."), QT_TR_NOOP("Save Palette"), nullptr, -1,
       &TMainForm::PaletteSaveActionExecute},
      {"EditLoadAllFromBitmap", QT_TR_NOOP("Load All From Bitmap..."), nullptr, nullptr, 10,
       &TMainForm::EditLoadAllFromBitmapExecute},
      {"EditLoadFromRomAction", QT_TR_NOOP("Load From ROM..."), nullptr, nullptr, -1,
       &TMainForm::EditLoadFromRomActionExecute},
      {"ViewTextPreviewAction", QT_TR_NOOP("&Text Preview"), QT_TR_NOOP("Text Preview"), "Ctrl+T",
       -1, &TMainForm::ViewTextPreviewActionExecute},
      {"EditFitWidthAction", QT_TR_NOOP("Fit &Width"), QT_TR_NOOP("Fit Width"), nullptr, -1,
       &TMainForm::EditFitWidthActionExecute},
      {"EditFitAllWidthsAction", QT_TR_NOOP("Fit All Widths"), QT_TR_NOOP("Fit All Widths"),
       nullptr, -1, &TMainForm::EditFitAllWidthsActionExecute},
      {"EditImportGlyphsAction", QT_TR_NOOP("Import &Glyphs..."), QT_TR_NOOP("Import Glyphs"),
       nullptr, -1, &TMainForm::EditImportGlyphsActionExecute},
  };
  // Must be changed together with the table; a row lost or added unnoticed stops the build.
  static_assert(std::size(kActions) == 30);

  for (const auto& entry : kActions) {
    QAction* action = nullptr;
    // Of the rows, only Undo and Redo have no handler.
    if (entry.handler) {
      action = new QAction(tr(entry.caption), this);
      // Copied into a local so that the lambda can hold the method pointer itself.
      const auto handler = entry.handler;
      // Handlers go through the form's Run rather than being connected directly. The inner lambda
      // refers to the outer one's captures, so it has to be called before Run returns.
      connect(action, &QAction::triggered, this,
              [this, handler] { Run([&] { (this->*handler)(); }); });
    } else {
      // Undo and Redo are the history's own: they name the step they would
      // take ("&Undo Paint") and are enabled only while there is one.
      const QUndoStack& history = document_->History();
      const QString prefix = tr(entry.caption);
      // The standard key decides which of the two it is; a row without a handler and with any
      // other key would become Redo.
      const bool undo = entry.standard == QKeySequence::Undo;
      // The stack keeps the enabled state of these actions up to date from here on, so no other
      // code needs to set it.
      action =
          undo ? history.createUndoAction(this, prefix) : history.createRedoAction(this, prefix);
      // The step's name goes where each language puts it, not always after
      // a space; this runs after the stack's own renaming.
      connect(&history, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action,
              [action, prefix, undo](const QString& step) {
                // With no step left the signal carries an empty text, and the plain caption such
                // as "&Undo" comes back. A step named "Paint" gives "&Undo Paint" in English.
                if (step.isEmpty()) {
                  action->setText(prefix);
                } else if (undo) {
                  //: Edit menu: Undo and the name of the step it takes back.
                  action->setText(tr("&Undo %1").arg(step));
                } else {
                  //: Edit menu: Redo and the name of the step it does again.
                  action->setText(tr("&Redo %1").arg(step));
                }
              });
    }
    action->setObjectName(entry.name);
    // A row without a hint keeps the tool tip that Qt makes from the caption.
    if (entry.hint) action->setToolTip(tr(entry.hint));
    // Empty for rows that leave standard at UnknownKey. For Undo and Redo the platform's keys come
    // first and the table's follow, for example both parts of "Ctrl+Y|Ctrl+Shift+Z"; a key already
    // in the list is skipped.
    QList<QKeySequence> keys = QKeySequence::keyBindings(entry.standard);
    if (entry.shortcut)
      for (const QString& key : QString::fromUtf8(entry.shortcut).split(u'|'))
        if (!keys.contains(QKeySequence(key))) keys << QKeySequence(key);
    action->setShortcuts(keys);
    // Reaches the whole window only because the action is also added to the window further down;
    // an action that sits on no widget has no working short cut.
    action->setShortcutContext(Qt::WindowShortcut);
    if (entry.image >= 0) action->setIcon(ActionImage(entry.image));
    // Overrides an application-wide setting that would hide icons in menus.
    action->setIconVisibleInMenu(true);
    addAction(action);  // short cuts work anywhere in the window
    // Filled before the first lookup by name, which comes right after the loop.
    actions_[entry.name] = action;
  }
  // Nothing has been copied to paste yet.
  Action("EditPasteAction")->setEnabled(false);

  // menuBar creates the bar on first use, so there is no need to make one beforehand.
  QMenuBar* MainMenu = menuBar();
  MainMenu->setObjectName("MainMenu");
  // The menus are kept in members of the window, while the bar and the Help entries are only
  // needed in this method.
  FileMenu = MainMenu->addMenu(tr("File"));
  FileMenu->setObjectName("FileMenu");
  FillMenu(FileMenu, kFileItems, *this);
  EditMenu = MainMenu->addMenu(tr("Edit"));
  EditMenu->setObjectName("EditMenu");
  FillMenu(EditMenu, kEditItems, *this);
  PaletteMenu = MainMenu->addMenu(tr("Palette"));
  PaletteMenu->setObjectName("PaletteMenu");
  FillMenu(PaletteMenu, kPaletteItems, *this);
  ViewMenu = MainMenu->addMenu(tr("&View"));
  ViewMenu->setObjectName("ViewMenu");
  FillMenu(ViewMenu, kViewItems, *this);
  Help1 = MainMenu->addMenu(tr("Help"));
  Help1->setObjectName("Help1");
  // About and Language are built in place, outside the table, so they have no entry in actions_
  // and cannot be used in the menu or tool bar lists.
  QAction* about = Help1->addAction(tr("About..."));
  about->setObjectName("About1");
  connect(about, &QAction::triggered, this, [this] { Run([&] { About1Click(); }); });
  //: Help menu: the language the window is in, by its own name ("Français").
  QAction* language = Help1->addAction(tr("Language: %1...").arg(LanguageName(LanguageInUse())));
  // The text above was composed with the language in use at this moment and is not renewed here.
  language->setObjectName("Language1");
  connect(language, &QAction::triggered, this, [this] { Run([&] { Language1Click(); }); });

  // Owned by the window, which deletes it after the tool bar.
  auto* style = new ToolBarStyle;
  // A widget does not own the style it is given, so without a parent nothing would delete it.
  style->setParent(this);
  ToolBar1->setStyle(style);
  // Buttons and gaps are added from left to right in list order; the numbers in their names do not
  // follow it, as ToolButton7 stands between 17 and 18.
  for (const auto& button : kToolButtons) {
    if (QString(button.action) == "-") {
      QAction* gap = ToolBar1->addSeparator();
      gap->setObjectName(button.name);
      // Styles are not inherited from the parent widget, so the gap gets the style itself, besides
      // the fixed width.
      if (QWidget* w = ToolBar1->widgetForAction(gap)) {
        w->setObjectName(button.name);
        w->setStyle(style);
        w->setFixedWidth(kSeparatorWidth);
      }
      continue;
    }
    ToolBar1->addAction(Action(button.action));
    // The button exists only once its action is on the bar, so it is fetched after addAction; a
    // widget that is no QToolButton is passed over.
    if (auto* w = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(Action(button.action)))) {
      w->setObjectName(button.name);
      w->setStyle(style);
      // All buttons are 25 x 27 pixels, whatever size the icon or the platform would suggest.
      w->setFixedSize(kButtonWidth, 27);
      // Keeps the keyboard focus in the part of the window being worked in when a button is
      // clicked.
      w->setFocusPolicy(Qt::NoFocus);
    }
  }
}

}  // namespace kestrin
