// Started by bench_ui_startup: opens either the editor's window or a bare
// QMainWindow the same way, and quits as soon as the window has painted for
// the first time; or ("game") the editor with its Game View open on the test
// ROM, and quits once the view has shown the game's frame.
#include <QApplication>
#include <QMainWindow>
#include <cstring>
#include <memory>

#include "app/editor/EditorApplication.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/game/GameView.h"
#include "ui/main/MainForm.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
  const bool editor = game || (argc > 1 && std::strcmp(argv[1], "editor") == 0);
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> window;
  if (editor) {
    kestrin::SetUpApplication(app);
    window = std::make_unique<kestrin::TMainForm>();
  } else {
    window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QString::fromUtf8(kestrin::kApplicationTitle));
    window->resize(kestrin::kClientWidth, kestrin::kClientHeight);
  }
  FirstPaint watcher(window.get());
  window->show();
  if (!game) {
    window->installEventFilter(&watcher);
    return app.exec();
  }
#ifdef KESTRIN_TEST_ROM
  auto* form = static_cast<kestrin::TMainForm*>(window.get());
  form->ViewGameViewActionExecute();
  auto* view = form->findChild<kestrin::GameView*>();
  QObject::connect(view, &kestrin::GameView::FrameShown, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  view->OpenGame(KESTRIN_TEST_ROM);
  if (!view->Problem().isEmpty()) return 1;
  return app.exec();
#else
  return 1;
#endif
}
