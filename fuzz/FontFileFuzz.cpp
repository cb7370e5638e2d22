// LoadFontFile on arbitrary file contents: it must either refuse the file and
// leave the store alone, or take it byte for byte.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

#include "font/FontFile.h"
#include "font/FontStore.h"
#include "palette/Palette.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/kestrin-fuzz-font-" + std::to_string(::getpid()) + ".kft";
  // Small inputs stand for themselves; a one-byte tail of 0xFF makes the rest
  // be repeated to exactly the size of a font file, so both paths are reached.
  std::vector<std::uint8_t> bytes(data, data + size);
  if (size > 1 && data[size - 1] == 0xFF) {
    bytes.resize(kFontFileBytes);
    for (std::size_t i = size - 1; i < kFontFileBytes; ++i) bytes[i] = data[i % (size - 1)];
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::memset(FontDataBytes(), 0x5A, kFontDataBytes);
  ResetPalette();
  const bool loaded = LoadFontFile(path);
  if (loaded != (bytes.size() == kFontFileBytes)) std::abort();
  if (loaded && std::memcmp(FontDataBytes(), bytes.data(), kFontDataBytes) != 0) std::abort();
  if (!loaded)
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      if (FontDataBytes()[i] != 0x5A) std::abort();
  ::unlink(path.c_str());
  return 0;
}
