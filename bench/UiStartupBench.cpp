// Start-up of the editor to its first shown window, and its peak memory,
// against a bare QMainWindow started the same way. Each run starts a fresh
// process (kestrin_startup_probe) that quits at its window's first paint.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

struct Run {
  double seconds;
  long peakKiB;
};

Run StartProbe(const char* mode) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string path = KESTRIN_STARTUP_PROBE;
  std::string arg = mode;
  char* argv[] = {path.data(), arg.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
    throw std::runtime_error("cannot start " + path);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(path + " " + mode + " failed");
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

void BM_StartUp(benchmark::State& state, const char* mode) {
  long peak = 0;
  for (auto _ : state) {
    const Run run = StartProbe(mode);
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKiB);
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
}
BENCHMARK_CAPTURE(BM_StartUp, editor, "editor")->UseManualTime()->Unit(benchmark::kMillisecond);
// The editor with the Game View open on the test ROM, its frame shown: its
// peak against the editor's is the view's memory.
#ifdef KESTRIN_TEST_ROM
BENCHMARK_CAPTURE(BM_StartUp, editor_with_game_view, "game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_CAPTURE(BM_StartUp, bare_QMainWindow, "bare")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
