// An editor process for the recovery tests: the window made as the editor
// makes it, driven by its arguments, which the tests kill and start again.
//
//   recovery_probe edit <font file> [--save]
//     Opens the font file and, through the window's own mouse input, paints
//     the top row of char 0 in colour 2 and narrows it by one Ctrl+wheel
//     notch; prints "edited". With --save it then waits for its recovery
//     copy, saves with Ctrl+S and prints "saved" once the copy is gone. Runs
//     until it is killed.
//   recovery_probe start [yes|no]... [--open <font file>] [--save]
//     Starts as the editor starts, with the font file if given, answering its
//     questions in order, and prints every message it showed, its title,
//     whether it is modified and how many undo steps it holds; with --save
//     saves the document (Ctrl+S). Then closes, giving up unsaved changes.
#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/EditorApplication.h"
#include "ui/main/MainForm.h"
#include "ui/recovery/RecoveryKeeper.h"

namespace {

using kestrin::TMainForm;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string Escaped(const QString& text) {
  std::string s = text.toStdString();
  for (std::size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', at + 2))
    s.replace(at, 1, "\\n");
  return s;
}

void Move(QWidget* w, QPoint p, Qt::MouseButtons held) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Edit(TMainForm& form) {
  auto* strip = form.findChild<QWidget*>(QStringLiteral("PaletteImage"));
  auto* editor = form.findChild<QWidget*>(QStringLiteral("CharImage"));
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(8, 2 * 16 + 8));
  QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(5, 5));
  for (int x = 5; x < 256; x += 32) Move(editor, QPoint(x, 5), Qt::LeftButton);
  QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(250, 5));
  // The notch over the editor goes up to the window as the toolkit passes a
  // real one on: a sent event would stop at the editor.
  const QPointF global = editor->mapToGlobal(QPointF(10, 10));
  for (QWidget* target = editor; target; target = target->parentWidget()) {
    QWheelEvent notch(target->mapFromGlobal(global), global, QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &notch);
    if (notch.isAccepted() || target->isWindow()) break;
  }
}

bool CopyExists(const TMainForm& form) {
  const auto* keeper = form.findChild<kestrin::RecoveryKeeper*>();
  return keeper && std::filesystem::exists(keeper->CopyPath());
}

int RunEdit(const std::vector<std::string>& args) {
  TMainForm form(args.at(2));
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 3;
  Edit(form);
  Say("edited");
  if (args.size() > 3 && args[3] == "--save") {
    if (!QTest::qWaitFor([&] { return CopyExists(form); }, 60000)) return 4;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return !CopyExists(form); }, 60000)) return 5;
    Say("saved");
  }
  return QApplication::exec();
}

int RunStart(const std::vector<std::string>& args) {
  kestrin::testing::DialogScript script;
  std::string fontFile;
  bool save = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "yes") script.Answer(QMessageBox::Yes);
    if (args[i] == "no") script.Answer(QMessageBox::No);
    if (args[i] == "--open") fontFile = args.at(++i);
    if (args[i] == "--save") save = true;
  }
  {
    TMainForm form(fontFile);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 3;
    if (save) QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    for (const auto& asked : script.asked)
      Say("message: icon " + std::to_string(asked.icon) + ", buttons " +
          std::to_string(asked.buttons.toInt()) + ", default " +
          std::to_string(asked.defaultButton) + ", escape " + std::to_string(asked.escapeButton) +
          ": " + Escaped(asked.text));
    Say("title: " + form.windowTitle().toStdString());
    Say(std::string("modified: ") + (form.IsModified() ? "yes" : "no"));
    Say("steps: " + std::to_string(form.Document().History().count()));
    Say("file: " + form.FileName());
    script.Answer(QMessageBox::No);  // the unsaved changes are given up
    form.close();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  QApplication app(argc, argv);
  kestrin::SetUpApplication(app);
  if (args.size() >= 3 && args[1] == "edit") return RunEdit(args);
  if (args.size() >= 2 && args[1] == "start") return RunStart(args);
  std::fprintf(stderr,
               "usage: recovery_probe edit <font file> [--save] | start [yes|no]... "
               "[--open <font file>] [--save]\n");
  return 2;
}
