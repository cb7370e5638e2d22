#include "app/editor/EditorApplication.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ProgramArguments.h"
#include "app/editor/EditorSettings.h"
#include "app/editor/EditorStart.h"
#include "ui/icons/Icons.h"
#include "ui/language/Language.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

// The platform style, except that the extension buttons of the menu bar and
// tool bar (never shown: the window is fixed and everything fits) get a
// chevron drawn here. The toolkit would otherwise read its own picture file
// for them while the window is made, and to tell that file's format it loads
// every image format plugin, which costs start-up time and memory.
class EditorStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
      return Chevron(icon == SP_ToolBarVerticalExtensionButton);
    return QProxyStyle::standardIcon(icon, option, widget);
  }

 private:
  static QIcon Chevron(bool vertical) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    for (int k : {0, 4}) {
      const QPolygon arrow({{5 + k, 4}, {8 + k, 7}, {5 + k, 10}});
      painter.drawPolyline(vertical ? QTransform().rotate(90).translate(0, -16).map(arrow) : arrow);
    }
    painter.end();
    return QIcon(pixmap);
  }
};

}  // namespace

void SetUpApplication(QApplication& app) {
  NameSettingsPlace();
  TakeOverEarlierSettings();
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrin"));
  if (!dynamic_cast<EditorStyle*>(QApplication::style())) QApplication::setStyle(new EditorStyle);
  app.setWindowIcon(WindowIcon());
}

int RunEditor(int argc, char** argv) {
  // The arguments as the user gave them (in UTF-8, whatever the system's
  // code page), before the toolkit takes its own.
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  QApplication app(argc, argv);
  SetUpApplication(app);
  const EditorArguments read = ReadEditorArguments(arguments);
  // The language asked for, or the system's; one that cannot be had leaves
  // the window in English, and says why where the user started it.
  const LanguageSetting language = InstallLanguage(QString::fromStdString(read.language));
  if (!language.problem.isEmpty())
    std::fprintf(stderr, "kestrin-editor: %s\n", language.problem.toLocal8Bit().constData());

  TMainForm MainForm(read.fontFile);
  MainForm.show();
  MainForm.activateWindow();  // take the keyboard, also where no window manager gives it
  app.exec();
  return 0;
}

}  // namespace kestrin
