// The BMP reader on arbitrary clipboard data (no file header).
#include "BitmapFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrin::fuzz::FuzzOneBitmap(std::span(data, size),
                               [](kestrin::Dib& dib, std::span<const std::uint8_t> bytes) {
                                 dib.LoadFromClipboardData(bytes);
                               });
  return 0;
}
