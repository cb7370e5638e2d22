// A fresh folder for one test, removed with everything in it afterwards, and
// the file helpers the tests share. Paths are UTF-8 strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Utf8Path.h"

namespace kestrin::test {

using kestrin::Utf8Name;
using kestrin::Utf8Path;

// A fresh folder under the system's temporary folder; its path is UTF-8.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Names of everything in the folder (UTF-8), sorted.
  std::vector<std::string> entries() const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// size bytes of noise, the same for the same seed.
std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed);

}  // namespace kestrin::test
