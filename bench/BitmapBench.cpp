// Reading and writing a 128 x 192 font sheet and moving a font to and from
// it, beside a plain copy of the sheet's 24576 pixel bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bitmap/Dib.h"
#include "bitmap/FontSheet.h"
#include "font/FontDocument.h"

namespace kestrin {
namespace {

// Most of these benchmarks build their input once, before the timed loop: FillFont puts noise into
// the shared FontData, MakeSheet draws its first font into a sheet, and the loop then times one
// step alone, saving, loading, reading back or drawing. Each one counts kSheetPixels bytes a
// round, whatever else the step touches, so that its throughput can be set directly against the
// memcpy.
constexpr std::size_t kSheetPixels = 128 * 192;  // 24576

FontSet FontData;

void FillFont() {
  // The fixed seed gives the same bytes at each call, so no benchmark depends on which ones ran
  // before it.
  std::mt19937 rng(7);
  for (std::size_t i = 0; i < kFontBytes; ++i)
    FontDataBytes(FontData)[i] = static_cast<std::uint8_t>(rng());
}

std::unique_ptr<Dib> MakeSheet() {
  FillFont();
  return std::make_unique<Dib>(WriteFontSheet(FontData[0], kDefaultPalette));
}

void BM_Memcpy24576(benchmark::State& state) {
  std::vector<std::uint8_t> from(kSheetPixels, 1), to(kSheetPixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSheetPixels);
    benchmark::DoNotOptimize(to.data());
    // Makes the compiler treat the copied bytes as read; without it the repeated copy could be
    // dropped as having no effect.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSheetPixels));
}
BENCHMARK(BM_Memcpy24576);

void BM_ReadSheet(benchmark::State& state) {
  // Saved once outside the loop, so that only the loading into a new Dib is timed.
  const auto bytes = MakeSheet()->SaveToBytes();
  for (auto _ : state) {
    Dib sheet;
    sheet.LoadFromBytes(bytes);
    benchmark::DoNotOptimize(sheet.ScanLine(0));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSheetPixels));
}
BENCHMARK(BM_ReadSheet);

void BM_WriteSheet(benchmark::State& state) {
  const auto sheet = MakeSheet();
  for (auto _ : state) {
    auto bytes = sheet->SaveToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSheetPixels));
}
BENCHMARK(BM_WriteSheet);

void BM_SheetToFont(benchmark::State& state) {
  auto sheet = MakeSheet();
  for (auto _ : state) {
    ReadFontSheet(*sheet, FontData[0], kDefaultPalette);
    benchmark::DoNotOptimize(FontDataBytes(FontData));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSheetPixels));
}
BENCHMARK(BM_SheetToFont);

void BM_NewSheetFromFont(benchmark::State& state) {
  FillFont();
  for (auto _ : state) {
    Dib sheet = WriteFontSheet(FontData[0], kDefaultPalette);
    benchmark::DoNotOptimize(sheet.ScanLine(0));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSheetPixels));
}
BENCHMARK(BM_NewSheetFromFont);

}  // namespace
}  // namespace kestrin
