// Undo and redo through the window, views redrawn and repainted: a whole
// font loaded from a sheet, and one paint stroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <memory>
#include <random>

#include "BenchApplication.h"
#include "ui/main/MainForm.h"

namespace {

using kestrin::bench::App;

// Events are processed once here so that the window's first paint is done before any measuring
// starts.
std::unique_ptr<kestrin::TMainForm> ShownForm() {
  App();
  auto form = std::make_unique<kestrin::TMainForm>();
  form->show();
  QApplication::processEvents();
  return form;
}

// One undo, then one redo, each with the repaint it causes; the figure is
// per undo or redo.
void UndoRedo(benchmark::State& state, kestrin::TMainForm& form) {
  // Undo followed by redo brings the history back to where it was, so each iteration repeats the
  // same work. The caller must have left a step to undo.
  QUndoStack& history = form.Document().History();
  for (auto _ : state) {
    history.undo();
    QApplication::processEvents();
    history.redo();
    QApplication::processEvents();
  }
  // Each iteration counts as two items, one undo and one redo.
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_UndoRedoLoadAll(benchmark::State& state) {
  auto form = ShownForm();
  auto sheet = std::make_unique<kestrin::FontDocument>();
  // The fixed seed gives the same sheet on every run, with pixel values 0 to 3.
  std::mt19937 rng(5);
  for (auto& record : sheet->FontData[0])
    for (auto& pixel : record.Pixels) pixel = static_cast<std::uint8_t>(rng() % 4);
  form->Document().EditFont(0, sheet->FontData[0], QStringLiteral("Load All From Bitmap"));
  UndoRedo(state, *form);
  state.SetLabel("per undo or redo of a whole font");
}
BENCHMARK(BM_UndoRedoLoadAll)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoStroke(benchmark::State& state) {
  auto form = ShownForm();
  form->SelectColor(2);
  QWidget* editor = form->findChild<QWidget*>(QStringLiteral("CharImage"));
  auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton button) {
    QMouseEvent e(type, p, editor->mapToGlobal(p), button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &e);
  };
  send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
  // The first move repeats the press position and the last, at i = 39, lands on (239, 356); the
  // release then goes to (245, 365).
  for (int i = 0; i < 40; ++i) send(QEvent::MouseMove, {5.0 + 6 * i, 5.0 + 9 * i}, Qt::NoButton);
  send(QEvent::MouseButtonRelease, {245, 365}, Qt::LeftButton);
  // With more than one step in the history, a single undo would take back only part of the stroke
  // and the figure would be too small.
  if (form->Document().History().count() != 1) state.SkipWithError("the stroke was not one step");
  UndoRedo(state, *form);
  state.SetLabel("per undo or redo of a 40-pixel stroke");
}
BENCHMARK(BM_UndoRedoStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
