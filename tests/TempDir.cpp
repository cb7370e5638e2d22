/*
 * Claims a randomly named folder in the constructor, empties and deletes it in the destructor, and
 * moves whole files between disk and byte vectors. Paths are held as UTF-8 strings, so Utf8Path
 * converts them on the way into filesystem and stream calls and Utf8Name on the way back. Failing
 * to claim a folder or to read or write a file throws, while the clean-up ignores its errors.
 */
#include "TempDir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kestrin::test {

TempDir::TempDir() {
  // A random name, made only if no other test has it: as mkdtemp does, on
  // every system.
  static std::mt19937_64 random(std::random_device{}() ^
                                std::chrono::steady_clock::now().time_since_epoch().count());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate =
        base / ("kestrin-test-" + std::to_string(random() % 1'000'000'000'000u));
    std::error_code ec;
    // False without an error means that the name is taken; a clash and a real error both lead to
    // the next attempt, up to 100.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = Utf8Name(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder in " + Utf8Name(base));
}

TempDir::~TempDir() {
  std::error_code ec;
  // Give back write permission first so that read-only fixtures can go.
  const std::filesystem::path folder = Utf8Path(path_);
  // Never throws: a destructor that threw would end the test program.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  // The iterator does not visit the folder itself, and on POSIX its entries cannot be removed
  // while it lacks write permission.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(folder, ec);
}

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(Utf8Path(path_)))
    names.push_back(Utf8Name(e.path().filename()));
  // directory_iterator promises no order, and tests compare this list with literal ones.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(Utf8Path(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  // Opened at the end so that tellg gives the size, hence the seek back before reading.
  std::ifstream in(Utf8Path(path), std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + path);
  // One read of the whole file: ROM images are megabytes.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read sets the fail bit; an empty file passes and gives an empty vector.
  if (!in) throw std::runtime_error("cannot read " + path);
  return bytes;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

}  // namespace kestrin::test
