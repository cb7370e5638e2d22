// Photoshop palette bytes of any length: entries fully covered change, the
// others keep their colours, nothing is read past the data.
#include <cstdlib>

#include "palette/PaletteFile.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<TColor, kPaletteSize> palette;
  palette.fill(0xFF000000u);
  DecodeActPalette({data, size}, palette);
  for (std::size_t i = 0; i < kPaletteSize; ++i) {
    const bool covered = 3 * i + 3 <= size;
    if (covered != (palette[i] != 0xFF000000u)) std::abort();
  }
  return 0;
}
