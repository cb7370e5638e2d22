// The Text Preview following an edit: 40 lines at 4x, one char of the text
// changed through the document and the preview redrawn and repainted. The
// baseline is a plain copy of a picture of the same size.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "BenchApplication.h"
#include "ui/main/MainForm.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/TextPreviewWindow.h"

namespace {

using kestrin::bench::App;

struct Preview {
  std::unique_ptr<kestrin::TMainForm> form;
  kestrin::TextPreviewWindow* window = nullptr;
};

// The main window with the preview open on 40 lines of about 50 chars at 4x,
// the other settings as they first are.
Preview OpenPreview() {
  App();
  // The preview remembers its settings: start from the first ones.
  QSettings().remove(QStringLiteral("TextPreview"));
  Preview p;
  p.form = std::make_unique<kestrin::TMainForm>();
  p.form->show();
  // Chars 4 to 6 wide with pixels in four colours: some lines pass the box.
  auto document = std::make_unique<kestrin::FontDocument>(p.form->Document().Data());
  for (int c = 0; c < kestrin::kCharCount; ++c) {
    kestrin::CharRecord& record = document->FontData[0][c];
    record.Width = static_cast<std::uint8_t>(4 + c % 3);
    for (int i = 0; i < kestrin::kPixelCount; ++i)
      record.Pixels[i] = static_cast<std::uint8_t>((c + i) % 4);
  }
  p.form->Document().Reset(*document);
  p.form->Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  p.window = p.form->findChild<kestrin::TextPreviewWindow*>();
  p.window->findChild<QComboBox*>(QStringLiteral("PreviewZoom"))->setCurrentIndex(3);
  QString text;
  for (int i = 0; i < 40; ++i)
    text += QStringLiteral("%1. The quick brown fox jumps over the lazy dog\n").arg(i);
  text.chop(1);
  p.window->findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))->setPlainText(text);
  QApplication::processEvents();
  return p;
}

const kestrin::TextPreviewCanvas& Canvas(const Preview& p) {
  return *p.window->findChild<kestrin::TextPreviewCanvas*>(QStringLiteral("PreviewCanvas"));
}

// Each iteration changes one pixel of code in font 0 (one merged undo step)
// and lets the preview repaint.
void EditAndRepaint(benchmark::State& state, Preview& p, std::uint8_t code, bool width) {
  kestrin::EditorDocument& document = p.form->Document();
  int i = 0;
  for (auto _ : state) {
    kestrin::CharRecord record = document.Char(0, code);
    if (width)
      record.Width = static_cast<std::uint8_t>(4 + i % 2);
    else
      record.Pixels[i % kestrin::kPixelCount] ^= 1;
    ++i;
    document.EditChar(0, code, record, QStringLiteral("Paint"), kestrin::MergeKind::Stroke, 1);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
  const QSize size = Canvas(p).Picture().size();
  state.SetLabel(std::to_string(size.width()) + " x " + std::to_string(size.height()) + " picture");
}

// 'o' is in every line: every line is drawn again.
void BM_PreviewPixelOfACharInEveryLine(benchmark::State& state) {
  Preview p = OpenPreview();
  EditAndRepaint(state, p, 'o', false);
}
BENCHMARK(BM_PreviewPixelOfACharInEveryLine)->Unit(benchmark::kMicrosecond);

// '7' is in four lines.
void BM_PreviewPixelOfARareChar(benchmark::State& state) {
  Preview p = OpenPreview();
  EditAndRepaint(state, p, '7', false);
}
BENCHMARK(BM_PreviewPixelOfARareChar)->Unit(benchmark::kMicrosecond);

// A new width: every line measured and drawn afresh.
void BM_PreviewWidthOfACharInEveryLine(benchmark::State& state) {
  Preview p = OpenPreview();
  EditAndRepaint(state, p, 'o', true);
}
BENCHMARK(BM_PreviewWidthOfACharInEveryLine)->Unit(benchmark::kMicrosecond);

// With a script of 5,000 lines under Check Script: a pixel of a drawn char
// changes no finding and checks nothing, so a stroke costs what it costs
// without the script.
void BM_PreviewPixelWithAScriptChecked(benchmark::State& state) {
  Preview p = OpenPreview();
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("script.txt")));
  if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the script");
  for (int i = 0; i < 5000; ++i)
    file.write(QStringLiteral("%1. The quick brown fox jumps over the lazy dog\n").arg(i).toUtf8());
  file.close();
  auto* checker = p.window->findChild<kestrin::ScriptChecker*>(QStringLiteral("ScriptChecker"));
  checker->Check(file.fileName());
  while (checker->Checking()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  int checks = 0;
  QObject::connect(checker, &kestrin::ScriptChecker::CheckStarted, [&checks] { ++checks; });
  EditAndRepaint(state, p, 'o', false);
  if (checks != 0) state.SkipWithError("a pixel started a check of the script");
}
BENCHMARK(BM_PreviewPixelWithAScriptChecked)->Unit(benchmark::kMicrosecond);

void BM_PlainCopyOfAPictureOfThatSize(benchmark::State& state) {
  Preview p = OpenPreview();
  const QImage picture = Canvas(p).Picture().copy();
  for (auto _ : state) {
    QImage copy = picture.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
}
BENCHMARK(BM_PlainCopyOfAPictureOfThatSize)->Unit(benchmark::kMicrosecond);

}  // namespace
