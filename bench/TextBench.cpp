// The script check over a 100,000-line script: with Windows-1252 and the
// built-in codes, with a 300-entry table and 20 codes, the same lines as an
// inserter script, and wrapping it; beside the least any pass over the same
// bytes costs: counting their line feeds. And what each check builds first;
// and wrapping messages that are all on one line of the file.
//
// Medians of CPU time, pinned to one core (taskset -c 1; 3 rounds of 2 x 5
// repetitions on a 2-core Xeon shared with other builds), before the check
// measured through its walk and after:
//                                    before     after
//   BM_Measure                       11.7 ms    11.2 ms
//   BM_MeasureWithTableAndCodes      33.7 ms    12.5 ms   2.9x plain, now 1.12x
//   BM_MeasureInserterScript         37.2 ms    14.3 ms   1.10x the plain script
//                                                         through the table, now 1.14x
//   BM_Wrap                          32.7 ms    33.4 ms
//   BM_MakeMeasuringWalk (135 states)     -     38 us
//   BM_MakeMeasuringWalk (363 states)     -    102 us
//
// Wrapping where Unicode's line-breaking rules allow (libunibreak, asked near
// where each part of a line stops fitting) rather than at spaces only; and
// about 2 MB of messages as an inserter script, a message a line of the file
// or all on one line, whose breaks each searched the rest of the file's line:
//                                    spaces     rules
//   BM_Wrap                          46.1 ms    197 ms    libunibreak ~45% of it
//   BM_WrapInserterMessages/0        41.0 ms    86.4 ms
//   BM_WrapInserterMessages/1         195 s     98.7 ms   1.14x a message a line
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "script/InserterScript.h"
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

// The same lines as an inserter script: in messages of one or two lines,
// the lines of a message joined by the table's line-break entry and the
// message ended by its end entry, each on a line of the file, with a comment
// and a command now and then.
const std::vector<std::uint8_t>& InserterScript() {
  static const std::vector<std::uint8_t> script = [] {
    const auto& plain = Script();
    std::string text = "#VAR(Main, TABLE)\n#ADDTBL(\"bench.tbl\", Main)\n#ACTIVETBL(Main)\n\n";
    std::mt19937 rng(3);
    std::size_t at = 0;
    for (int message = 0; at < plain.size(); ++message) {
      if (message % 500 == 0) {
        text += "// Block " + std::to_string(message / 500) + "\n";
        text += "#JMP($" + std::to_string(0x10000 + message * 4) + ")\n";
      }
      const int lines = 1 + static_cast<int>(rng() % 2);
      for (int line = 0; line < lines && at < plain.size(); ++line) {
        const std::size_t next = static_cast<std::size_t>(
            std::find(plain.begin() + static_cast<std::ptrdiff_t>(at), plain.end(), '\n') -
            plain.begin());
        text.append(plain.begin() + static_cast<std::ptrdiff_t>(at),
                    plain.begin() + static_cast<std::ptrdiff_t>(next));
        at = next + 1;
        text += line + 1 < lines && at < plain.size() ? "<br>\n" : "<end>\n\n";
      }
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }();
  return script;
}

void CheckBench(benchmark::State& state, const std::vector<std::uint8_t>& script,
                const ScriptReading& reading) {
  std::size_t findings = 0;
  for (auto _ : state) {
    const ScriptCheck check = CheckScript(BenchFont(), script, reading, {480, 1, 2});
    findings = check.findings.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

void BM_Measure(benchmark::State& state) {
  const ScriptEncoding encoding(nullptr, DefaultControlCodes());
  CheckBench(state, Script(), {ScriptForm::Plain, &encoding, {}});
}
BENCHMARK(BM_Measure)->Unit(benchmark::kMicrosecond);

void BM_MeasureWithTableAndCodes(benchmark::State& state) {
  const ScriptEncoding encoding(&BenchTable(), BenchCodes());
  CheckBench(state, Script(), {ScriptForm::Plain, &encoding, {}});
}
BENCHMARK(BM_MeasureWithTableAndCodes)->Unit(benchmark::kMicrosecond);

// The same game lines as an inserter script, whose #ACTIVETBL chooses the table.
void BM_MeasureInserterScript(benchmark::State& state) {
  const ScriptEncoding encoding(&BenchTable(), BenchCodes());
  const auto& script = InserterScript();
  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  ScriptReading reading{ScriptForm::Atlas, &encoding, {}};
  for (const TableSwitch& s : ReadInserterCommands(text, "bench.txt").switches)
    reading.switches.push_back({s.at, &encoding});
  CheckBench(state, script, reading);
}
BENCHMARK(BM_MeasureInserterScript)->Unit(benchmark::kMicrosecond);

// The same messages as a dump whose table has no line end marks writes
// them: all on one line of the file after the commands. Reading it must
// take no longer than reading the same text a message a line.
const std::vector<std::uint8_t>& OneLineInserterScript() {
  static const std::vector<std::uint8_t> script = [] {
    const auto& lines = InserterScript();
    std::string text = "#VAR(Main, TABLE)\n#ADDTBL(\"bench.tbl\", Main)\n#ACTIVETBL(Main)\n";
    std::string body;
    const std::string_view all(reinterpret_cast<const char*>(lines.data()), lines.size());
    for (std::size_t at = text.size(); at < all.size();) {
      const std::size_t end = std::min(all.find('\n', at), all.size());
      const std::string_view line = all.substr(at, end - at);
      if (!line.starts_with('#') && !line.starts_with("//")) body += line;
      at = end + 1;
    }
    text += body + "\n";
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }();
  return script;
}

void BM_MeasureInserterScriptOnOneLine(benchmark::State& state) {
  const ScriptEncoding encoding(&BenchTable(), BenchCodes());
  const auto& script = OneLineInserterScript();
  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  ScriptReading reading{ScriptForm::Atlas, &encoding, {}};
  for (const TableSwitch& s : ReadInserterCommands(text, "bench.txt").switches)
    reading.switches.push_back({s.at, &encoding});
  CheckBench(state, script, reading);
}
BENCHMARK(BM_MeasureInserterScriptOnOneLine)->Unit(benchmark::kMicrosecond);

// A table of 20,902 CJK characters, each three bytes of UTF-8 for two codes:
// 363 states of the walk, more than any table of letters makes.
const CharTable& CjkTable() {
  static const CharTable table = [] {
    std::string text;
    char line[64];
    for (char32_t c = 0x4E00; c <= 0x9FA5; ++c) {
      std::snprintf(line, sizeof line, "%04X=%s\n", static_cast<unsigned>(c - 0x4E00 + 0x8000),
                    ToUtf8(c).c_str());
      text += line;
    }
    return ParseCharTable(text, "cjk.tbl");
  }();
  return table;
}

// What each check builds before it reads the text: the walk with the font's
// widths, for the table of letters and for the CJK table.
void BM_MakeMeasuringWalk(benchmark::State& state) {
  const ScriptEncoding encoding(state.range(0) ? &CjkTable() : &BenchTable(), BenchCodes());
  std::vector<std::int64_t> widths(encoding.ItemCount());
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = static_cast<std::int64_t>(i % 9);
  std::size_t states = 0;
  for (auto _ : state) {
    const MeasuringWalk walk = encoding.MakeMeasuringWalk(widths);
    states = walk.depth.size();
    benchmark::DoNotOptimize(walk.cells.data());
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_MakeMeasuringWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// About 2 MB of messages as an inserter script: each on a line of the file,
// or all on one line. A game line may run over lines of the file, so what a
// break writes depends on the rest of the file's line; finding it must not
// read the rest of a long line again at each break.
std::string MakeInserterMessages() {
  std::string text;
  std::mt19937 rng(4);
  const auto& plain = Script();
  for (auto at = plain.begin(); text.size() < 2'000'000;) {
    const auto lines = 1 + rng() % 3;
    for (unsigned line = 0; line < lines; ++line) {
      const auto end = std::find(at, plain.end(), '\n');
      text.append(at, end);
      at = end + 1;
      text += line + 1 < lines ? "<br>" : "<end>\n";
    }
  }
  return text;
}

const std::string& InserterMessages(bool oneFileLine) {
  static const std::string perLine = MakeInserterMessages();
  static const std::string oneLine = [] {
    std::string one = perLine;
    std::erase(one, '\n');
    return one + '\n';
  }();
  return oneFileLine ? oneLine : perLine;
}

void BM_WrapInserterMessages(benchmark::State& state) {
  const std::string& text = InserterMessages(state.range(0) != 0);
  const ScriptEncoding encoding(&BenchTable(), BenchCodes());
  WrapSettings settings;
  settings.boxWidth = 160;
  settings.spacing = 1;
  std::size_t breaks = 0;
  for (auto _ : state) {
    const WrapResult wrapped =
        WrapScript(BenchFont(), text, ScriptReading{ScriptForm::Atlas, &encoding, {}}, settings);
    breaks = wrapped.breaks;
    benchmark::DoNotOptimize(breaks);
  }
  state.counters["breaks"] = static_cast<double>(breaks);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// 0: a message a line of the file; 1: all on one line.
BENCHMARK(BM_WrapInserterMessages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
