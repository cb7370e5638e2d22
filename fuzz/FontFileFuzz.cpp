// The font file decoder on arbitrary bytes: it must either refuse them and
// leave the document alone, or take them byte for byte, and encode them back
// unchanged.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "font/FontFile.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Small inputs stand for themselves; a one-byte tail of 0xFF makes the rest
  // be repeated to exactly the size of a font file, so both paths are reached.
  std::vector<std::uint8_t> bytes(data, data + size);
  if (size > 1 && data[size - 1] == 0xFF) {
    bytes.resize(kFontFileBytes);
    for (std::size_t i = size - 1; i < kFontFileBytes; ++i) bytes[i] = data[i % (size - 1)];
  }
  static FontDocument document;
  std::memset(FontDataBytes(document.FontData), 0x5A, kFontDataBytes);
  document.Palette = kDefaultPalette;
  const bool loaded = DecodeFontFile(bytes, document);
  if (loaded != (bytes.size() == kFontFileBytes)) std::abort();
  if (loaded && EncodeFontFile(document) != bytes) std::abort();
  if (!loaded) {
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      if (FontDataBytes(document.FontData)[i] != 0x5A) std::abort();
    if (document.Palette != kDefaultPalette) std::abort();
  }
  return 0;
}
