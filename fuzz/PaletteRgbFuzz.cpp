// GBA palette bytes of any length: refused below 32 bytes, otherwise every
// colour round-trips through the GBA form.
#include <cstdlib>

#include "palette/PaletteFile.h"
#include "platform/FileIo.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<TColor, kPaletteSize> palette{};
  try {
    DecodeGbaPalette({data, size}, palette, "fuzz.rgb");
  } catch (const InOutError&) {
    if (size >= kRgbFileBytes) std::abort();
    return 0;
  }
  if (size < kRgbFileBytes) std::abort();
  const auto back = EncodeGbaPalette(palette);
  for (std::size_t i = 0; i < kRgbFileBytes; ++i)
    if (back[i] != (i % 2 ? data[i] & 0x7F : data[i])) std::abort();
  return 0;
}
