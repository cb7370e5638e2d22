// The font transfer on images of arbitrary bytes and lengths. The first two
// bytes choose the length around the smallest image that holds the fonts; the
// rest is repeated to fill it. A short image must be refused untouched; a long
// enough one must survive load then insert byte for byte.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/FileIo.h"
#include "rom/RomFonts.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int offset = static_cast<std::int16_t>(data[0] | data[1] << 8);
  const std::size_t length =
      offset < -32000 ? static_cast<std::size_t>(offset + 32768) : kRomMinimumSize + offset;
  std::vector<std::uint8_t> image(length);
  for (std::size_t i = 0; i < length; ++i) image[i] = data[2 + i % (size - 2)];
  const std::vector<std::uint8_t> original = image;
  static FontSet fonts;
  try {
    ReadImageFonts(image, fonts, "fuzz.gba");
    WriteImageFonts(fonts, image, "fuzz.gba");
  } catch (const InOutError&) {
    if (length >= kRomMinimumSize || image != original) std::abort();
    return 0;
  }
  if (length < kRomMinimumSize || image != original) std::abort();
  return 0;
}
