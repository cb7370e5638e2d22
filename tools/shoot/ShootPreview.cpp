// The README's picture of the Text Preview: the main window with a sample
// font and, beside it, the preview with a few translated lines, one of them
// too wide for the box, grabbed under the offscreen platform (no display).
//
//   kestrin_shoot_preview [picture.png]      (docs/text-preview.png by default)
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "app/editor/EditorApplication.h"
#include "tools/shoot/SampleFont.h"
#include "ui/main/MainForm.h"
#include "ui/preview/TextPreviewWindow.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The preview's remembered settings stay out of the user's own, from the
  // first look at them (the application's set-up takes an earlier place's over).
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  kestrin::SetUpApplication(app);
  QSettings().remove(QStringLiteral("TextPreview"));
  const QString path =
      argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("docs/text-preview.png");

  kestrin::TMainForm form;
  form.Document().Reset(kestrin::shoot::SampleFont());
  form.show();
  form.SelectChar(0xE9);  // é
  form.SelectColor(1);
  form.Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  kestrin::TextPreviewWindow& preview = *form.findChild<kestrin::TextPreviewWindow*>();
  preview.resize(820, std::max(form.height(), 620));
  form.Script().SetCodesText(QStringLiteral("[HERO] 40\n\\p box"));
  preview.findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))->setPlainText(
      QString::fromUtf8("Bienvenue à Port-Émeraude, [HERO] !\n"
                        "L'aubergiste t'attend près du quai.\\p\n"
                        "\n"
                        "Tu veux vraiment partir sans ton épée ? Réfléchis bien, l'ami…\n"
                        "Bonne chance,\n"
                        "et à bientôt ♥\\p"));
  QApplication::processEvents();

  const QImage left = form.grab().toImage();
  const QImage right = preview.grab().toImage();
  constexpr int kGap = 12;
  QImage shot(left.width() + kGap + right.width(), std::max(left.height(), right.height()),
              QImage::Format_RGB32);
  shot.fill(QColor(0xE8, 0xE8, 0xE8));
  QPainter painter(&shot);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width() + kGap, 0, right);
  painter.end();
  if (!shot.save(path, "PNG")) {
    std::fprintf(stderr, "kestrin_shoot_preview: cannot write %s\n", qPrintable(path));
    return 1;
  }

  // With a second name, the main window alone, on a letter just edited, so
  // that Undo is there to take the stroke back.
  if (argc > 2) {
    preview.close();
    form.SelectChar('A');
    kestrin::CharRecord record = form.CurrentChar();
    record.Pixels[8 * 11 + 3] = 2;
    form.Document().EditChar(form.CurrentFont(), form.CurrentCode(), record,
                             QStringLiteral("Paint"));
    // The pointer over the pixel just painted, for the status bar.
    QWidget* editor = form.findChild<QWidget*>(QStringLiteral("CharImage"));
    const QPointF at(3 * 32 + 5, 11 * 32 + 5);
    QMouseEvent move(QEvent::MouseMove, at, editor->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(editor, &move);
    QApplication::processEvents();
    const QString editorPath = QString::fromUtf8(argv[2]);
    if (!form.grab().toImage().save(editorPath, "PNG")) {
      std::fprintf(stderr, "kestrin_shoot_preview: cannot write %s\n", qPrintable(editorPath));
      return 1;
    }
  }
  return 0;
}
