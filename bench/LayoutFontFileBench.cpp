// A font file of another layout read and written whole: 512 chars of
// 16 x 16 at 4 bits a pixel, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "font/LayoutFontFile.h"
#include "layout/LayoutDescription.h"

namespace kestrin {
namespace {

// Times encoding a font document to file bytes and decoding it back, against a memcpy of those
// bytes. The description below is parsed once into a document, whose pixels and widths are then
// filled with random values, and the three benchmarks share it. Each sets its throughput from the
// encoded size, so the three rates compare directly.
const char* const kLayout = R"(name = "A 16 x 16 font of 4 bits a pixel"
[match]
min_size = 0x100000
[[font]]
name = "Main"
count = 512
cell = [16, 16]
bpp = 4
glyphs = { at = 0x20000, stride = 128, codec = "gba-4bpp", tiles = "rows" }
widths = { form = "table", at = 0x1F000, bits = 8 }
)";

// Built on the first call and kept for the rest of the run. The fixed seed gives the same values
// in every run.
const LayoutDocument& Document() {
  static const LayoutDocument document = [] {
    LayoutDocument made = MakeLayoutDocument(ReadLayoutDescription(kLayout, "bench.toml"));
    std::mt19937 rng(1);
    for (LayoutFont& font : made.fonts) {
      // The mask keeps each pixel within 4 bits, 0 to 15, as bpp = 4 asks.
      for (auto& p : font.pixels) p = static_cast<std::uint8_t>(rng() & 15);
      for (auto& w : font.widths) w = static_cast<std::uint8_t>(rng());
    }
    return made;
  }();
  return document;
}

void BM_EncodeLayoutFontFile512Chars16x16x4(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = EncodeLayoutFontFile(Document());
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeLayoutFontFile512Chars16x16x4);

void BM_DecodeLayoutFontFile512Chars16x16x4(benchmark::State& state) {
  // Encoded once before the loop, so only decoding is timed.
  const std::vector<std::uint8_t> bytes = EncodeLayoutFontFile(Document());
  for (auto _ : state) {
    LayoutDocument document = DecodeLayoutFontFile(bytes, "bench.kft");
    benchmark::DoNotOptimize(document.fonts.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeLayoutFontFile512Chars16x16x4);

// The floor: copying the file's bytes into a new buffer.
void BM_MemcpyLayoutFontFileBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = EncodeLayoutFontFile(Document());
  for (auto _ : state) {
    // A new buffer each round, so the floor includes allocating and zero-filling it as well as the
    // copy.
    std::vector<std::uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpyLayoutFontFileBytes);

}  // namespace
}  // namespace kestrin
