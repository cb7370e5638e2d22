#include "ui/Editor.h"

#include <QApplication>
#include <string>
#include <vector>

#include "ui/Dialogs.h"
#include "ui/icons/Icons.h"
#include "ui/main/MainForm.h"

namespace kestrin {

int RunEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kestrin"));
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrin"));
  QApplication::setWindowIcon(WindowIcon());

  // The window reads argument 1 itself, as the user gave it.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  TMainForm MainForm(arguments);
  MainForm.show();
  app.exec();
  return 0;
}

}  // namespace kestrin
