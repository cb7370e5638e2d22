// A paint stroke over the char editor through the real event path: each
// mouse move with the left button held paints a pixel, redraws both views
// and lets the toolkit repaint them. The baseline is a plain copy of the two
// pictures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <memory>

#include "BenchApplication.h"
#include "ui/main/MainForm.h"
#include "ui/views/CharEditorView.h"
#include "ui/views/CharTableView.h"

namespace {

using kestrin::bench::App;

// 1000 positions along a zigzag over the whole editor.
QPoint StrokePoint(int i) {
  const int x = (i * 7) % 256;
  const int y = ((i / 37) * 13 + i) % 384;
  return {x, y};
}

void BM_StrokeEvent(benchmark::State& state) {
  App();
  auto form = std::make_unique<kestrin::TMainForm>();
  form->show();
  QApplication::processEvents();
  form->SelectColor(2);
  QWidget* editor = form->findChild<QWidget*>(QStringLiteral("CharImage"));
  // One stroke: every move below joins its undo step.
  const QPointF start(StrokePoint(0));
  QMouseEvent press(QEvent::MouseButtonPress, start, editor->mapToGlobal(start), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &press);
  int i = 0;
  for (auto _ : state) {
    const QPointF p(StrokePoint(i));
    // A new colour every move, so that every move really changes a pixel;
    // the strip's repaint for it is no part of a stroke (it is measured
    // alone below), so it happens with the clock stopped.
    state.PauseTiming();
    form->SelectColor(static_cast<std::uint8_t>(1 + i % 3));
    QApplication::processEvents();
    state.ResumeTiming();
    i = (i + 1) % 1000;
    QMouseEvent move(QEvent::MouseMove, p, editor->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(editor, &move);
    QApplication::processEvents();  // the repaint of both views
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("one mouse move of a 1000-move stroke");
  if (form->Document().History().count() != 1) state.SkipWithError("the stroke was not one step");
}
BENCHMARK(BM_StrokeEvent);

// The pieces of one stroke event, to see where its time goes.
void BM_Piece(benchmark::State& state, int part) {
  App();
  auto form = std::make_unique<kestrin::TMainForm>();
  form->show();
  QApplication::processEvents();
  auto* table = form->findChild<kestrin::CharTableView*>(QStringLiteral("CharsImage"));
  auto* editor = form->findChild<kestrin::CharEditorView*>(QStringLiteral("CharImage"));
  int i = 0;
  for (auto _ : state) {
    switch (part) {
      // Between two chars: showing the same one again is nothing to do.
      case 0:
        table->Show(0, static_cast<std::uint8_t>(i++ & 1));
        break;
      case 1:
        editor->Show(0, static_cast<std::uint8_t>(i++ & 1));
        break;
      case 2:
        editor->update();
        table->update();
        QApplication::processEvents();
        break;
      default:
        form->SelectColor(static_cast<std::uint8_t>(1 + i++ % 3));
        QApplication::processEvents();
    }
  }
}
BENCHMARK_CAPTURE(BM_Piece, RedrawTable, 0);
BENCHMARK_CAPTURE(BM_Piece, RedrawEditor, 1);
BENCHMARK_CAPTURE(BM_Piece, RepaintBothViews, 2);
BENCHMARK_CAPTURE(BM_Piece, NewColourInTheStrip, 3);

void BM_PlainCopyOfBothPictures(benchmark::State& state) {
  App();
  QImage chars(256, 384, QImage::Format_RGB32);
  QImage single(256, 384, QImage::Format_RGB32);
  chars.fill(Qt::white);
  single.fill(Qt::red);
  for (auto _ : state) {
    QImage a = chars.copy();
    QImage b = single.copy();
    benchmark::DoNotOptimize(a.constBits());
    benchmark::DoNotOptimize(b.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCopyOfBothPictures);

}  // namespace
