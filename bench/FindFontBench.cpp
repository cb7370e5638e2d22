// Find Font In ROM's page drawn again, as each key press does: 256 glyphs
// decoded into the picture, against a key repeat of some 30 a second.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ui/layout/GlyphPageView.h"

namespace kestrin {
namespace {

const std::vector<std::uint8_t>& Image() {
  static const std::vector<std::uint8_t> image = [] {
    std::vector<std::uint8_t> bytes(std::size_t{4} << 20);
    std::mt19937 rng(5);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
  }();
  return image;
}

// Arguments: the cell's width and height.
void BM_DrawGlyphPage(benchmark::State& state, const char* codec, int bit) {
  GlyphProbe probe;
  probe.codec = codec;
  probe.cellWidth = static_cast<int>(state.range(0));
  probe.cellHeight = static_cast<int>(state.range(1));
  probe.stride = NaturalStride(*FindNamedCodec(codec), "", probe.cellWidth, probe.cellHeight) + 1;
  probe.bitOffset = 0x1000 * 8 + static_cast<std::uint64_t>(bit);
  for (auto _ : state) {
    QImage page = DrawGlyphPage(Image(), probe);
    benchmark::DoNotOptimize(page.constBits());
    probe.bitOffset += 8;  // the next byte, as Ctrl+Right
  }
}
BENCHMARK_CAPTURE(BM_DrawGlyphPage, gba_4bpp, "gba-4bpp", 0)
    ->Args({8, 8})
    ->Args({16, 16})
    ->Args({32, 32})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGlyphPage, nds_1bpp_bit_3, "nds-1bpp", 3)
    ->Args({8, 12})
    ->Args({32, 32})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin

BENCHMARK_MAIN();
