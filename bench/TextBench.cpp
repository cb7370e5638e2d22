// The line-fit check over a 100,000-line script, beside the least any pass
// over the same bytes costs: counting their line feeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "font/TextFit.h"

namespace kestrin {
namespace {

constexpr int kScriptLines = 100'000;

// A translated script: mostly ASCII words, some with Windows-1252 letters or
// punctuation, and now and then a character that the code page lacks.
std::vector<std::uint8_t> MakeScript() {
  const char* const ascii[] = {
      "the",   "sword",   "of",     "King",  "Arven", "you",  "must",   "go",    "north", "and",
      "find",  "Hmm,",    "really", "what?", "I",     "have", "never",  "seen",  "such",  "a",
      "thing", "before.", "Take",   "this",  "key",   "to",   "castle", "gate!", "We",    "will",
      "meet",  "again",   "at",     "dawn.", "Yes",   "No",   "Maybe",  "later", "gold",  "coins"};
  const char* const latin[] = {"café", "über",  "Straße", "señor", "naïve", "crème",
                               "déjà", "Œuvre", "“Yes”",  "…",     "—",     "Müller"};
  const char* const unknown[] = {"→", "Ω", "★"};
  std::mt19937 rng(1);
  std::string text;
  for (int line = 0; line < kScriptLines; ++line) {
    const std::size_t length = 20 + rng() % 41;  // 20..60 bytes of words
    std::string current;
    while (current.size() < length) {
      if (!current.empty()) current += ' ';
      const auto pick = rng() % 1000;
      if (pick < 5) {
        current += unknown[rng() % std::size(unknown)];
      } else if (pick < 125) {
        current += latin[rng() % std::size(latin)];
      } else {
        current += ascii[rng() % std::size(ascii)];
      }
    }
    text += current;
    text += '\n';
  }
  return {text.begin(), text.end()};
}

const Font& BenchFont() {
  static Font font;
  static const bool made = [] {
    std::mt19937 rng(2);
    for (auto& record : font) record.Width = static_cast<std::uint8_t>(3 + rng() % 7);
    return true;
  }();
  (void)made;
  return font;
}

const std::vector<std::uint8_t>& Script() {
  static const std::vector<std::uint8_t> script = MakeScript();
  return script;
}

void BM_CheckScriptFit(benchmark::State& state) {
  const auto& script = Script();
  std::size_t longLines = 0;
  for (auto _ : state) {
    const ScriptFit fit = CheckScriptFit(BenchFont(), script, 480, 1);
    longLines = fit.longLines.size();
    benchmark::DoNotOptimize(longLines);
  }
  state.counters["long_lines"] = static_cast<double>(longLines);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_CheckScriptFit)->Unit(benchmark::kMicrosecond);

// The yardstick: one pass that counts the line feeds.
void BM_CountLineFeeds(benchmark::State& state) {
  const auto& script = Script();
  for (auto _ : state) {
    benchmark::DoNotOptimize(script.data());
    const auto lines = std::count(script.begin(), script.end(), std::uint8_t{'\n'});
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_CountLineFeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrin
