// Fonts read and written through a layout, beside a plain copy of the same
// bytes; Find Widths over a 32 MiB image, beside reading the image once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

#include "layout/FindWidths.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"

namespace kestrin {
namespace {

// Random images stand in for ROMs, each from a fixed seed, so that runs can be compared. The font
// benchmarks move 512 chars between such an image and a LayoutFont through the layout that Font()
// parses from kLayout. The Find Widths ones search a FindWidthsFixture, whose width table lies at
// a known place, and check that it is found. The yardsticks count the same number of bytes a round
// as the work they are measured against.
constexpr std::size_t kImageBytes = std::size_t{32} << 20;

// The numbers must agree with each other and with the 0x100000-byte images used below: 16 x 16
// pixels of 4 bits are 128 bytes, the stride, so 512 glyphs fill 0x20000 to 0x30000, and the 512
// width bytes end at 0x1F200, before the glyphs.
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

const FontLayout& Font() {
  // Parsed at the first call only, so calling Font() inside a timed loop does not parse the text
  // each round.
  static const FontLayout font = ReadLayoutDescription(kLayout, "bench.toml").fonts.at(0);
  return font;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> bytes(size);
  std::mt19937_64 rng(seed);
  // Fills whole words of 8 bytes; a size that is no multiple of 8 would leave its last bytes zero.
  // The sizes used here all divide by 8.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = rng();
    std::memcpy(bytes.data() + i, &word, 8);
  }
  return bytes;
}

void BM_ReadLayoutFont512Chars16x16x4(benchmark::State& state) {
  const auto image = RandomBytes(0x100000, 1);
  for (auto _ : state) {
    LayoutFont font = ReadLayoutFont(image, Font(), 0);
    benchmark::DoNotOptimize(font.pixels.data());
  }
  // 128 glyph bytes and one width byte a char, 66048 bytes a round, the same as BM_MemcpyFontBytes
  // copies.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 512 * (128 + 1));
}
BENCHMARK(BM_ReadLayoutFont512Chars16x16x4);

void BM_WriteLayoutFont512Chars16x16x4(benchmark::State& state) {
  auto image = RandomBytes(0x100000, 2);
  const LayoutFont font = ReadLayoutFont(RandomBytes(0x100000, 3), Font(), 0);
  for (auto _ : state) {
    WriteLayoutFont(image, Font(), 0, font);
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 512 * (128 + 1));
}
BENCHMARK(BM_WriteLayoutFont512Chars16x16x4);

// The yardstick: copying the font's bytes (glyphs and widths) as they are.
void BM_MemcpyFontBytes(benchmark::State& state) {
  const auto from = RandomBytes(512 * (128 + 1), 4);
  std::vector<std::uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * from.size()));
}
BENCHMARK(BM_MemcpyFontBytes);

// A font of 256 chars, the first 32 blank, the others of random ink widths,
// and a 32 MiB image of noise with its width table planted (a byte a char,
// ink width + 1) near the end.
struct FindWidthsFixture {
  LayoutFont font;
  // Filled with noise before the constructor's body runs, which then writes the table over it.
  std::vector<std::uint8_t> image = RandomBytes(kImageBytes, 5);
  FindWidthsFixture(int cellWidth, int bits) {
    font.count = 256;
    font.cellWidth = cellWidth;
    font.cellHeight = 12;
    font.bpp = 2;
    font.pixels.assign(256 * font.CellPixels(), 0);
    font.widths.assign(256, 0);
    std::mt19937 rng(6);
    // The table takes 256 bytes, or 128 with 4-bit entries, so it fits well within the last 4096.
    // The entries of the 32 blank chars stay noise.
    const std::size_t at = kImageBytes - 4096;
    for (int c = 32; c < 256; ++c) {
      // From 1 to cellWidth - 1, so the planted width, ink + 1, is never more than the cell's.
      const int ink = 1 + static_cast<int>(rng() % static_cast<unsigned>(cellWidth - 1));
      font.Glyph(c)[ink - 1] = 1;
      if (bits == 8)
        image[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ink + 1);
      else
        image[at + static_cast<std::size_t>(c / 2)] = static_cast<std::uint8_t>(
            (image[at + static_cast<std::size_t>(c / 2)] & (c % 2 ? 0x0F : 0xF0)) |
            (ink + 1) << (c % 2 ? 4 : 0));
    }
  }
};

void FindWidthsOver32MiB(benchmark::State& state, int cellWidth, int bits) {
  const FindWidthsFixture fixture(cellWidth, bits);
  for (auto _ : state) {
    const auto found = FindWidths(fixture.image, fixture.font);
    // A time means nothing unless the planted table is the first result, so any other answer marks
    // the run as failed.
    if (found.empty() || found[0].at != kImageBytes - 4096) state.SkipWithError("table not found");
    benchmark::DoNotOptimize(found.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
void BM_FindWidths32MiBByteTable(benchmark::State& state) {
  FindWidthsOver32MiB(state, 16, 8);
}
BENCHMARK(BM_FindWidths32MiBByteTable)->Unit(benchmark::kMillisecond);
void BM_FindWidths32MiBNibbleTable(benchmark::State& state) {
  // Cells 8 wide keep ink + 1 at 8 or less, which fits a nibble; at 16 wide it could reach 16,
  // which does not.
  FindWidthsOver32MiB(state, 8, 4);
}
BENCHMARK(BM_FindWidths32MiBNibbleTable)->Unit(benchmark::kMillisecond);

// The yardsticks: reading the image from its file (the page cache) once, and
// one pass over the bytes in memory.
void BM_ReadImageFile32MiB(benchmark::State& state) {
  const std::filesystem::path path = std::filesystem::current_path() / "bench-layout-image.gba";
  {
    const auto image = RandomBytes(kImageBytes, 7);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the timed reads begin.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
  }
  for (auto _ : state) {
    // Allocating and zeroing the buffer is timed along with opening and reading the file.
    std::vector<std::uint8_t> image(kImageBytes);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    benchmark::DoNotOptimize(image.data());
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_ReadImageFile32MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SumPass32MiB(benchmark::State& state) {
  const auto image = RandomBytes(kImageBytes, 8);
  for (auto _ : state) {
    // The start value sets the type of the sum: 32 MiB of bytes can add up to 8556380160, too much
    // for 32 bits.
    const std::uint64_t sum = std::accumulate(image.begin(), image.end(), std::uint64_t{0});
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_SumPass32MiB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin
