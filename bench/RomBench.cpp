// The tile codec over all 768 chars, and batch insertion into a 16 MiB
// image, each beside the plain copy it should come close to.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

FontSet FontData;
constexpr std::size_t kTiles = kFontCount * kCharCount;

std::vector<std::uint8_t> RandomBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::mt19937 rng(42);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

void BM_EncodeAllChars(benchmark::State& state) {
  std::memcpy(FontDataBytes(FontData), RandomBytes(kFontDataBytes).data(), kFontDataBytes);
  std::vector<std::uint8_t> tiles(kTiles * kCharTileBytes);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kTiles; ++i)
      ConvertCharTile(std::span<std::uint8_t, kCharTileBytes>(tiles.data() + i * kCharTileBytes,
                                                              kCharTileBytes),
                      FontData[i / kCharCount][i % kCharCount].Pixels, RomDirection::ToRom);
    benchmark::DoNotOptimize(tiles.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTiles * kPixelCount));
}
BENCHMARK(BM_EncodeAllChars);

void BM_DecodeAllChars(benchmark::State& state) {
  std::vector<std::uint8_t> tiles = RandomBytes(kTiles * kCharTileBytes);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kTiles; ++i)
      ConvertCharTile(std::span<std::uint8_t, kCharTileBytes>(tiles.data() + i * kCharTileBytes,
                                                              kCharTileBytes),
                      FontData[i / kCharCount][i % kCharCount].Pixels, RomDirection::FromRom);
    benchmark::DoNotOptimize(FontData);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTiles * kPixelCount));
}
BENCHMARK(BM_DecodeAllChars);

// The yardstick: copying the 768 chars' pixel bytes.
void BM_MemcpyAllCharPixels(benchmark::State& state) {
  std::vector<std::uint8_t> from = RandomBytes(kTiles * kPixelCount), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * from.size()));
}
BENCHMARK(BM_MemcpyAllCharPixels);

// Files for the insertion benchmarks, beside the build so that they live on
// the same disk as a user's work.
struct Files {
  std::filesystem::path dir = std::filesystem::current_path() / "bench-rom-files";
  std::string rom = (dir / "game.gba").string();
  std::string font = (dir / "font.kft").string();
  Files() {
    std::filesystem::create_directories(dir);
    auto image = RandomBytes(16 << 20);
    WriteFileAtomic(rom, image);
    WriteFileAtomic(font, RandomBytes(kFontFileBytes));
  }
  ~Files() { std::filesystem::remove_all(dir); }
};

// What `kestrin -i` does: load the font file, insert into the image on disk.
void BM_BatchInsert16MiB(benchmark::State& state) {
  Files files;
  auto document = std::make_unique<FontDocument>();
  for (auto _ : state) {
    if (!LoadFontFile(files.font, *document)) state.SkipWithError("font file did not load");
    WriteRomFonts(document->FontData, files.rom);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (16 << 20));
}
BENCHMARK(BM_BatchInsert16MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: read the image and write it back in place, flushed.
void BM_PlainFlushedCopy16MiB(benchmark::State& state) {
  Files files;
  std::vector<std::uint8_t> image(16 << 20);
  for (auto _ : state) {
    int in = ::open(files.rom.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(in, image.data(), image.size()));
    ::close(in);
    int out = ::open(files.rom.c_str(), O_WRONLY | O_TRUNC);
    benchmark::DoNotOptimize(::write(out, image.data(), image.size()));
    ::fsync(out);
    ::close(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (16 << 20));
}
BENCHMARK(BM_PlainFlushedCopy16MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kestrin
