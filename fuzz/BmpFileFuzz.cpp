// The BMP reader on arbitrary file contents (file header included).
#include "BitmapFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrin::fuzz::FuzzOneBitmap(
      std::span(data, size),
      [](kestrin::Dib& dib, std::span<const std::uint8_t> bytes) { dib.LoadFromBytes(bytes); });
  return 0;
}
