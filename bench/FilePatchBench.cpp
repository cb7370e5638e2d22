// Patching a 16 MiB ROM image in place of rewriting it: PatchFileAtomic (the
// kernel copies the file, only the three font tables are written) against
// reading the whole file, changing it in memory and writing it all back
// through WriteFileAtomic. Both flush the file and its folder, so the times
// include the disk. KESTRIN_BENCH_DIR picks the folder (the file system
// decides whether a reflink is possible); the default is the system's
// temporary folder. Also the CRC-32 of the image, in memory and from the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/Crc32.h"
#include "platform/FileIo.h"
#include "platform/FilePatch.h"

namespace kestrin {
namespace {

constexpr std::size_t kImageBytes = 16 << 20;
constexpr std::uint64_t kFontBase = 0x51B018, kFontStride = 0x1884;
constexpr std::size_t kFontBlockBytes = 6272;

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// One image file for the whole run, removed at the end.
class Image {
 public:
  Image() {
    const char* base = std::getenv("KESTRIN_BENCH_DIR");
    std::string tmpl =
        (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
         "kestrin-bench-XXXXXX")
            .string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    path_ = dir_ + "/rom.gba";
    WriteFileAtomic(path_, RandomBytes(kImageBytes, 1));
    for (int i = 0; i < 3; ++i) blocks_.push_back(RandomBytes(kFontBlockBytes, 2 + i));
    for (int i = 0; i < 3; ++i) patches_.push_back({kFontBase + i * kFontStride, blocks_[i]});
  }
  ~Image() { std::filesystem::remove_all(dir_); }
  const std::string& path() const { return path_; }
  const std::vector<FilePatch>& patches() const { return patches_; }

 private:
  std::string dir_, path_;
  std::vector<std::vector<std::uint8_t>> blocks_;
  std::vector<FilePatch> patches_;
};

Image& TheImage() {
  static Image image;
  return image;
}

const char* WayName(testing::PatchCopy way) {
  switch (way) {
    case testing::PatchCopy::Clone:
      return "clone";
    case testing::PatchCopy::CopyFileRange:
      return "copy_file_range";
    default:
      return "read/write";
  }
}

void BM_PatchFileAtomic(benchmark::State& state) {
  Image& image = TheImage();
  testing::FirstPatchCopy = static_cast<testing::PatchCopy>(state.range(0));
  for (auto _ : state) PatchFileAtomic(image.path(), image.patches());
  state.SetLabel(std::string("copied by ") + WayName(testing::LastPatchCopy));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
  testing::FirstPatchCopy = testing::PatchCopy::Clone;
}
BENCHMARK(BM_PatchFileAtomic)
    ->ArgName("first_way")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ReadChangeWriteAtomic(benchmark::State& state) {
  Image& image = TheImage();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(image.path());
    for (const FilePatch& p : image.patches())
      std::copy(p.Bytes.begin(), p.Bytes.end(),
                bytes.begin() + static_cast<std::ptrdiff_t>(p.Offset));
    WriteFileAtomic(image.path(), bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_ReadChangeWriteAtomic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Crc32Memory(benchmark::State& state) {
  const auto bytes = RandomBytes(kImageBytes, 9);
  for (auto _ : state) benchmark::DoNotOptimize(Crc32(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_Crc32Memory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin
