// The window's actions, built from one table that the main menu, the tool
// bar and the short cuts share. Each entry carries its handler and the rule
// that enables it; the rules are evaluated here, in one place, whenever the
// window says the document or the selection changed, and after each action.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;
class QUndoStack;

namespace kestrin {

class TMainForm;
class FileCommands;
class CharCommands;
class ExchangeCommands;

// What the handlers and the rules work on.
struct ActionTargets {
  TMainForm& window;
  FileCommands& files;
  CharCommands& chars;
  ExchangeCommands& exchange;
};

class ActionTable {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  // Makes the actions, the menus and the buttons of toolBar. The actions are
  // the window's own, so that their short cuts work anywhere in it; Undo and
  // Redo are history's.
  ActionTable(const ActionTargets& targets, QUndoStack& history, QToolBar& toolBar);

  // The action of that object name ("EditFlipVerticalAction"), or null.
  QAction* Action(const QString& name) const;
  // Enables each action by its rule.
  void UpdateEnabled();

 private:
  using Rule = bool (*)(const ActionTargets&);

  void CreateMenus();
  void FillToolBar(QToolBar& toolBar);

  ActionTargets targets_;
  std::map<QString, QAction*> actions_;
  std::vector<std::pair<QAction*, Rule>> rules_;
};

}  // namespace kestrin
