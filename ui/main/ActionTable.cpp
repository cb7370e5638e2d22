/*
 * Builds the window's QActions from one static table, then hangs the same actions into the menus
 * and the tool bar by name. The constructor fills actions_ and rules_ first, because the menus,
 * the buttons and UpdateEnabled all read them. A triggered action runs its handler on targets_
 * inside Guarded, and the enabling rules are asked again afterwards. Undo and Redo differ: the
 * undo stack makes them and decides when they are enabled, and only their wording is adjusted
 * here.
 */
#include "ui/main/ActionTable.h"

#include <QAction>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <type_traits>

#include "ui/icons/Icons.h"
#include "ui/language/Language.h"
#include "ui/layout/FindFontWindow.h"
#include "ui/main/CharCommands.h"
#include "ui/main/ExchangeCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/HelpBoxes.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

// One row of the action table. The last two fields have defaults, so a row for a plain command can
// stop at its handler.
struct ActionEntry {
  // Serves as the object name and as the key in actions_, so it must be unique and match the name
  // used in the menu and tool bar lists.
  const char* name;
  // Stored untranslated, marked with QT_TR_NOOP; the constructor passes it to tr when the action
  // is made.
  const char* caption;                    // the undo stack's: what comes before the step's name
  const char* hint;                       // nullptr: none
  const char* shortcut;                   // nullptr: none; several are separated by "|"
  // The index handed to ActionImage; 0 is a real image, which is why none is -1.
  int image;                              // -1: none
  void (*handler)(const ActionTargets&);  // nullptr: the undo stack's own, for standard
  // The rule that enables it; nullptr: always, or the undo stack's.
  bool (*enabled)(const ActionTargets&) = nullptr;
  // The platform's keys for it, before shortcut's.
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

// The commands a handler of that class runs on.
template <class Commands>
Commands& Of(const ActionTargets& targets) {
  // Picks the target by type at compile time. The last branch takes whatever is not one of the
  // first two, so a further command class needs a branch of its own, or the return type will not
  // match.
  if constexpr (std::is_same_v<Commands, FileCommands>)
    return targets.files;
  else if constexpr (std::is_same_v<Commands, CharCommands>)
    return targets.chars;
  else
    return targets.exchange;
}

// Declared without a body on purpose of type checking: a handler that does not fit the
// specialization below stops the build.
template <class Handler>
struct ClassOf;
// Takes the class out of the handler's type, so that a table row names only the method:
// &CharCommands::EditCopyActionExecute gives CharCommands, and Run then calls it on targets.chars.
// It fits methods that take nothing and return void.
template <class Commands>
struct ClassOf<void (Commands::*)()> {
  using type = Commands;
};

// A command's handler as a table entry's.
template <auto Handler>
void Run(const ActionTargets& targets) {
  (Of<typename ClassOf<decltype(Handler)>::type>(targets).*Handler)();
}

// A menu: its title and object name, then its items as (item name, action
// name); an action name of "-" is a separator.
struct MenuItem {
  // The object name given to a separator in the menus, and to the widgets and gaps of the tool
  // bar.
  const char* name;
  // Looked up with ActionTable::Action, so it must be spelled as in kActions; an unknown name
  // gives null.
  const char* action;
};

// Rows appear in the menu in this order. Separators have names too, so that each can be found by
// its own.
const MenuItem kFileItems[] = {
    {"FileNewMenuItem", "FileNewAction"},
    {"FileOpenMenuItem", "FileOpenAction"},
    {"FileSaveMenuItem", "FileSaveAction"},
    {"FileSaveAsMenuItem", "FileSaveAsAction"},
    {"FileFindFontSeparator", "-"},
    {"FileFindFontMenuItem", "FileFindFontAction"},
    {"FileSeparator", "-"},
    {"FileExitMenuItem", "FileExitAction"},
};
// Item names do not always tell the command: Clear1 loads from the ROM, while ClearCharacter1 is
// the one that clears. The two Save All and Load All actions have no "Action" at the end of their
// names, and must be written so here.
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
// Both actions appear in this menu only; the tool bar has no button for them.
const MenuItem kPaletteItems[] = {
    {"Load1", "PaletteLoadAction"},
    {"Save1", "PaletteSaveAction"},
};
// Neither action has an image, so these entries show text alone.
const MenuItem kViewItems[] = {
    {"TextPreview1", "ViewTextPreviewAction"},
    {"GameView1", "ViewGameViewAction"},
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
// Used twice, as the style's separator extent and as the fixed width of the gap widgets, so that
// the two agree.
constexpr int kSeparatorWidth = 8;

// Buttons 25 pixels wide side by side, separators 8 pixels, no margins.
class ToolBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Only the tool bar's own metrics are replaced; the rest comes from the style underneath, so
    // the buttons keep the platform's look.
    switch (metric) {
      case PM_ToolBarItemSpacing:
      case PM_ToolBarItemMargin:
      case PM_ToolBarFrameWidth:
      // No room for a drag handle either, so the first button starts at the bar's left edge.
      case PM_ToolBarHandleExtent:
        return 0;
      case PM_ToolBarSeparatorExtent:
        return kSeparatorWidth;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// N is deduced from the array, so a list can grow without a count to keep in step. The actions
// must already be in the table when this runs.
template <std::size_t N>
void FillMenu(QMenu* menu, const MenuItem (&items)[N], const ActionTable& table) {
  for (const auto& item : items) {
    // An ordinary entry is the shared action itself, not a copy: its text, icon and enabled state
    // change in the menu and on the tool bar together, and it keeps its own object name.
    QAction* entry = QString(item.action) == "-" ? menu->addSeparator() : table.Action(item.action);
    if (QString(item.action) == "-") entry->setObjectName(item.name);
    // For a separator this is a second add; Qt takes the action out and appends it again, so it
    // appears once and still last.
    menu->addAction(entry);
  }
}

}  // namespace

// Expects the command objects in targets to be ready, since the rules are asked before the
// constructor returns. The connections made here hold this, so the table must stay at its address
// for as long as its actions can be triggered.
ActionTable::ActionTable(const ActionTargets& targets, QUndoStack& history, QToolBar& toolBar)
    : targets_(targets) {
  // In the order of the action list.
  static const ActionEntry kActions[] = {
      {"EditUndoAction", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo"), "Ctrl+Z", 20, nullptr, nullptr,
       QKeySequence::Undo},
      {"EditRedoAction", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo"), "Ctrl+Y|Ctrl+Shift+Z", 21,
       nullptr, nullptr, QKeySequence::Redo},
      {"FileNewAction", QT_TR_NOOP("&New..."), QT_TR_NOOP("New"), "Ctrl+N", 0,
       Run<&FileCommands::FileNewActionExecute>},
      {"FileOpenAction", QT_TR_NOOP("&Open..."), QT_TR_NOOP("Open"), "Ctrl+O", 5,
       Run<&FileCommands::FileOpenActionExecute>},
      {"FileSaveAction", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save"), "Ctrl+S", 4,
       Run<&FileCommands::FileSaveActionExecute>},
      {"FileSaveAsAction", QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save As"), nullptr, -1,
       Run<&FileCommands::FileSaveAsActionExecute>},
      {"FileExitAction", QT_TR_NOOP("E&xit"), nullptr, nullptr, -1,
       [](const ActionTargets& t) { t.window.close(); }},
      {"EditCopyAction", QT_TR_NOOP("&Copy"), QT_TR_NOOP("Copy"), "Ctrl+C", 14,
       Run<&CharCommands::EditCopyActionExecute>},
      {"EditPasteAction", QT_TR_NOOP("Pas&te"), QT_TR_NOOP("Paste"), "Ctrl+V", 15,
       Run<&CharCommands::EditPasteActionExecute>,
       [](const ActionTargets& t) { return t.chars.CanPaste(); }},
      {"EditClearAction", QT_TR_NOOP("Cle&ar"), QT_TR_NOOP("Clear"), "Ctrl+X", 3,
       Run<&CharCommands::EditClearActionExecute>},
      {"EditCopyToBitmapAction", QT_TR_NOOP("Copy To Bitmap"), QT_TR_NOOP("Copy &To Bitmap"),
       "Ctrl+Ins", 19, Run<&ExchangeCommands::EditCopyToBitmapActionExecute>},
      {"EditSaveAllToBitmap", QT_TR_NOOP("Save All To Bitmap..."), nullptr, nullptr, 7,
       Run<&ExchangeCommands::EditSaveAllToBitmapExecute>},
      {"EditPasteFromBitmapAction", QT_TR_NOOP("Paste &From Bitmap"),
       QT_TR_NOOP("Paste From Bitmap"), "Shift+Ins", 18,
       Run<&ExchangeCommands::EditPasteFromBitmapActionExecute>},
      {"EditSaveToBitmapAction", QT_TR_NOOP("Save To Bitmap..."), QT_TR_NOOP("Save To &Bitmap"),
       "Ctrl+B", 7, Run<&ExchangeCommands::EditSaveToBitmapActionExecute>},
      {"EditLoadFromBitmapAction", QT_TR_NOOP("Load From Bitmap..."),
       QT_TR_NOOP("&Load From Bitmap"), "Ctrl+L", 10,
       Run<&ExchangeCommands::EditLoadFromBitmapActionExecute>},
      {"EditFlipHorisontalAction", QT_TR_NOOP("Flip &Horisontal"), QT_TR_NOOP("Flip Horisontal"),
       "F1", 12, Run<&CharCommands::EditFlipHorisontalActionExecute>},
      {"EditFlipVerticalAction", QT_TR_NOOP("Flip &Vertical"), QT_TR_NOOP("Flip Vertical"), "F2",
       11, Run<&CharCommands::EditFlipVerticalActionExecute>},
      {"EditMoveUpAction", QT_TR_NOOP("Move &Up"), QT_TR_NOOP("Move Up"), "F3", 1,
       Run<&CharCommands::EditMoveUpActionExecute>},
      {"EditMoveDownAction", QT_TR_NOOP("Move &Down"), QT_TR_NOOP("Move Down"), "F4", 2,
       Run<&CharCommands::EditMoveDownActionExecute>},
      {"EditMoveLeftAction", QT_TR_NOOP("Move L&eft"), QT_TR_NOOP("Move Left"), "F5", 8,
       Run<&CharCommands::EditMoveLeftActionExecute>},
      {"EditMoveRightAction", QT_TR_NOOP("Move &Right"), QT_TR_NOOP("Move Right"), "F6", 9,
       Run<&CharCommands::EditMoveRightActionExecute>},
      {"EditInsertToRomAction", QT_TR_NOOP("&Insert To Rom..."), QT_TR_NOOP("Insert To Rom"),
       "Ctrl+I", -1, Run<&FileCommands::EditInsertToRomActionExecute>},
      {"PaletteLoadAction", QT_TR_NOOP("L&oad..."), QT_TR_NOOP("Load Palette"), nullptr, -1,
       Run<&ExchangeCommands::PaletteLoadActionExecute>},
      {"PaletteSaveAction", QT_TR_NOOP("Sa&ve..."), QT_TR_NOOP("Save Palette"), nullptr, -1,
       Run<&ExchangeCommands::PaletteSaveActionExecute>},
      {"EditLoadAllFromBitmap", QT_TR_NOOP("Load All From Bitmap..."), nullptr, nullptr, 10,
       Run<&ExchangeCommands::EditLoadAllFromBitmapExecute>},
      {"EditLoadFromRomAction", QT_TR_NOOP("Load From ROM..."), nullptr, nullptr, -1,
       Run<&FileCommands::EditLoadFromRomActionExecute>},
      {"ViewTextPreviewAction", QT_TR_NOOP("&Text Preview"), QT_TR_NOOP("Text Preview"), "Ctrl+T",
       -1, [](const ActionTargets& t) { t.window.ViewTextPreviewActionExecute(); }},
      {"EditFitWidthAction", QT_TR_NOOP("Fit &Width"), QT_TR_NOOP("Fit Width"), nullptr, -1,
       Run<&CharCommands::EditFitWidthActionExecute>,
       [](const ActionTargets& t) { return t.chars.CanFitWidth(); }},
      {"EditFitAllWidthsAction", QT_TR_NOOP("Fit All Widths"), QT_TR_NOOP("Fit All Widths"),
       nullptr, -1, Run<&CharCommands::EditFitAllWidthsActionExecute>},
      {"EditImportGlyphsAction", QT_TR_NOOP("Import &Glyphs..."), QT_TR_NOOP("Import Glyphs"),
       nullptr, -1, Run<&CharCommands::EditImportGlyphsActionExecute>},
      // A window of its own, which needs no document: always enabled.
      {"FileFindFontAction", QT_TR_NOOP("&Find Font In ROM..."), QT_TR_NOOP("Find Font In ROM"),
       nullptr, -1, [](const ActionTargets& t) { FindFontWindow::ShowFor(&t.window); }},
      // A window of its own, which shows whatever the document holds: always enabled.
      {"ViewGameViewAction", QT_TR_NOOP("&Game View"), QT_TR_NOOP("Game View"), nullptr, -1,
       [](const ActionTargets& t) { t.window.ViewGameViewActionExecute(); }},
  };
  // A row added or removed must be matched here, which catches one dropped by accident.
  static_assert(std::size(kActions) == 32);

  TMainForm& window = targets_.window;
  for (const auto& entry : kActions) {
    QAction* action = nullptr;
    // Either branch sets it: a row with a handler makes its own action, one without takes the
    // history's.
    if (entry.handler) {
      action = new QAction(tr(entry.caption), &window);
      const auto handler = entry.handler;
      // The window is the connection's context, so the connection ends with it.
      QObject::connect(action, &QAction::triggered, &window, [this, handler] {
        // The inner lambda captures by reference and is meant to run before Guarded returns. The
        // rules follow it, so that after a Copy, for example, Paste is judged by the new state
        // without the handler having to say so.
        Guarded(&targets_.window, [&] { handler(targets_); });
        UpdateEnabled();
      });
    } else {
      // Undo and Redo are the history's own: they name the step they would
      // take ("&Undo Paint") and are enabled only while there is one.
      const QString prefix = tr(entry.caption);
      // Rows without a handler are told apart by their standard key alone: Undo makes the undo
      // action, and anything else the redo action.
      const bool undo = entry.standard == QKeySequence::Undo;
      action = undo ? history.createUndoAction(&window, prefix)
                    : history.createRedoAction(&window, prefix);
      // The step's name goes where each language puts it, not always after
      // a space; this runs after the stack's own renaming.
      QObject::connect(&history, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
                       action, [action, prefix, undo](const QString& step) {
                         // An empty step means there is nothing to take, and the bare caption
                         // returns. With a step named "Paint" the English text is "&Undo Paint"; a
                         // translation may put %1 elsewhere.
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
    // Without a hint Qt derives the tool tip from the action's text.
    if (entry.hint) action->setToolTip(tr(entry.hint));
    // UnknownKey has no bindings, so for most rows the list starts empty. Undo and Redo start with
    // the platform's keys, and those stay first, as Qt shows the first one in the menu.
    // "Ctrl+Y|Ctrl+Shift+Z" then adds two sequences, less any the platform has already given, so
    // that none is listed twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(entry.standard);
    // The table's keys are in English ("Ctrl+Z"), read as such rather than
    // against the names of every language.
    if (entry.shortcut)
      for (const QString& text : QString::fromUtf8(entry.shortcut).split(u'|'))
        if (const QKeySequence key(text, QKeySequence::PortableText); !keys.contains(key))
          keys << key;
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (entry.image >= 0) action->setIcon(ActionImage(entry.image));
    // Set on each action so that it holds even where the application or platform hides menu icons
    // by default.
    action->setIconVisibleInMenu(true);
    window.addAction(action);  // short cuts work anywhere in the window
    // The menus and the tool bar find the action here by name.
    actions_[entry.name] = action;
    // Actions without a rule stay out of the list, so UpdateEnabled never touches them. That
    // matters for Undo and Redo, whose state the stack sets itself.
    if (entry.enabled) rules_.emplace_back(action, entry.enabled);
  }
  // The loop has to be finished by now: this reads rules_, and the two calls after it look names
  // up in actions_.
  UpdateEnabled();
  CreateMenus();
  FillToolBar(toolBar);
}

QAction* ActionTable::Action(const QString& name) const {
  // Uses find rather than the index operator, which would insert an empty entry for an unknown
  // name and cannot be called on a const map.
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void ActionTable::UpdateEnabled() {
  // Rules only read the targets, so calling this more often than needed costs little and changes
  // nothing more.
  for (const auto& [action, enabled] : rules_) action->setEnabled(enabled(targets_));
}

// Titles are translated, but object names are fixed, so that a menu can be found by name in any
// language.
void ActionTable::CreateMenus() {
  TMainForm& window = targets_.window;
  QMenuBar* MainMenu = window.menuBar();
  MainMenu->setObjectName("MainMenu");
  QMenu* FileMenu = MainMenu->addMenu(tr("File"));
  FileMenu->setObjectName("FileMenu");
  FillMenu(FileMenu, kFileItems, *this);
  QMenu* EditMenu = MainMenu->addMenu(tr("Edit"));
  EditMenu->setObjectName("EditMenu");
  FillMenu(EditMenu, kEditItems, *this);
  QMenu* PaletteMenu = MainMenu->addMenu(tr("Palette"));
  PaletteMenu->setObjectName("PaletteMenu");
  FillMenu(PaletteMenu, kPaletteItems, *this);
  QMenu* ViewMenu = MainMenu->addMenu(tr("&View"));
  ViewMenu->setObjectName("ViewMenu");
  FillMenu(ViewMenu, kViewItems, *this);
  QMenu* Help1 = MainMenu->addMenu(tr("Help"));
  Help1->setObjectName("Help1");
  // The two Help entries are made here and not in kActions, so Action does not know them and they
  // carry no short cut. Their handlers are still wrapped in Guarded like the others.
  QAction* about = Help1->addAction(tr("About..."));
  about->setObjectName("About1");
  QObject::connect(about, &QAction::triggered, &window,
                   [&window] { Guarded(&window, [&] { HelpBoxes::About1Click(&window); }); });
  //: Help menu: the language the window is in, by its own name ("Français").
  QAction* language = Help1->addAction(tr("Language: %1...").arg(LanguageName(LanguageInUse())));
  // The caption is composed once, when the menu is built; nothing here rewrites it later.
  language->setObjectName("Language1");
  QObject::connect(language, &QAction::triggered, &window,
                   [&window] { Guarded(&window, [&] { HelpBoxes::Language1Click(&window); }); });
}

void ActionTable::FillToolBar(QToolBar& toolBar) {
  // Owned by the window, which deletes it after the tool bar.
  auto* style = new ToolBarStyle;
  // setStyle does not take ownership, so the style needs a parent that outlives the bar and the
  // buttons using it.
  style->setParent(&targets_.window);
  toolBar.setStyle(style);
  for (const auto& button : kToolButtons) {
    if (QString(button.action) == "-") {
      QAction* gap = toolBar.addSeparator();
      gap->setObjectName(button.name);
      // The name goes on both the action and its widget. The style is set on each widget as well,
      // because Qt does not pass a style set on a parent down to its children.
      if (QWidget* w = toolBar.widgetForAction(gap)) {
        w->setObjectName(button.name);
        w->setStyle(style);
        w->setFixedWidth(kSeparatorWidth);
      }
      continue;
    }
    toolBar.addAction(Action(button.action));
    // The bar makes the button for the action; the cast gives null if the widget is of another
    // kind, and the button is then left as it is.
    if (auto* w = qobject_cast<QToolButton*>(toolBar.widgetForAction(Action(button.action)))) {
      w->setObjectName(button.name);
      w->setStyle(style);
      w->setFixedSize(kButtonWidth, 27);
      // A click or the Tab key leaves the focus in the editor, so keyboard work goes on where it
      // was.
      w->setFocusPolicy(Qt::NoFocus);
    }
  }
}

}  // namespace kestrin
