// The script check over a 100,000-line script: with Windows-1252 and the
// built-in codes, with a 300-entry table and 20 codes, and wrapping it;
// beside the least any pass over the same bytes costs: counting their line
// feeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/ScriptWrap.h"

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

// A translator's table: every code of the font once, as Windows-1252 has it,
// then two-letter entries on the free codes, 300 in all, and 20 codes.
const CharTable& BenchTable() {
  static const CharTable table = [] {
    std::string text;
    int entries = 0;
    char line[64];
    for (int c = 0x20; c < 0x7F; ++c, ++entries) {
      std::snprintf(line, sizeof line, "%02X=%c\n", c, c);
      text += line;
    }
    const char* const latin[] = {"é", "ü", "ß", "ñ", "ï", "è", "à", "Œ", "“", "”", "…", "—", "ö"};
    int code = 0x80;
    for (const char* l : latin) {
      ++entries;
      std::snprintf(line, sizeof line, "%02X=%s\n", code++, l);
      text += line;
    }
    const char letters[] = "etaoinshrdlucmfw";
    for (int i = 0; code < 0xFE && i < 16 * 16; ++i, ++code, ++entries) {
      std::snprintf(line, sizeof line, "%02X=%c%c\n", code, letters[i / 16], letters[i % 16]);
      text += line;
    }
    for (int i = 0; entries < 300; ++i, ++entries) {  // two-code entries fill up to 300
      std::snprintf(line, sizeof line, "%02X%02X=%c%c%c\n", 0x80 + i, 0x20 + i, letters[i % 16],
                    letters[(i / 16) % 16], 'q');
      text += line;
    }
    text += "*FE=<br>\n/FF=<end>\n";
    return ParseCharTable(text, "bench.tbl");
  }();
  return table;
}

const ControlCodes& BenchCodes() {
  static const ControlCodes codes = [] {
    std::string text;
    for (int i = 0; i < 18; ++i)
      text += "[NAME" + std::to_string(i) + "] " + std::to_string(i * 7) + "\n";
    text += "{wait} 0\n\\p box\n";
    return ParseControlCodes(text, "bench.codes");
  }();
  return codes;
}

void CheckBench(benchmark::State& state, const ScriptEncoding& encoding) {
  const auto& script = Script();
  std::size_t findings = 0;
  for (auto _ : state) {
    const ScriptCheck check = CheckScript(BenchFont(), script, encoding, {480, 1, 2});
    findings = check.findings.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

void BM_Measure(benchmark::State& state) {
  CheckBench(state, ScriptEncoding(nullptr, DefaultControlCodes()));
}
BENCHMARK(BM_Measure)->Unit(benchmark::kMicrosecond);

void BM_MeasureWithTableAndCodes(benchmark::State& state) {
  CheckBench(state, ScriptEncoding(&BenchTable(), BenchCodes()));
}
BENCHMARK(BM_MeasureWithTableAndCodes)->Unit(benchmark::kMicrosecond);

void BM_Wrap(benchmark::State& state) {
  const auto& script = Script();
  const ScriptEncoding encoding(nullptr, DefaultControlCodes());
  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  std::size_t breaks = 0;
  for (auto _ : state) {
    const WrapResult wrapped = WrapScript(BenchFont(), text, encoding, 160, 1);
    breaks = wrapped.breaks;
    benchmark::DoNotOptimize(breaks);
  }
  state.counters["breaks"] = static_cast<double>(breaks);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_Wrap)->Unit(benchmark::kMicrosecond);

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
