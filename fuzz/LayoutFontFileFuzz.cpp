// Reading a font file of either form from arbitrary bytes: it must either
// refuse them with a FontFileError or take them whole, and what it took must
// be written back to the same bytes (or, for a file in the form with a
// layout that carries the built-in game's, to a .kft that reads the same).
#include <cstdlib>
#include <vector>

#include "font/FontFile.h"
#include "font/LayoutFontFile.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As for the .kft decoder: a tail of 0xFF repeats the rest to a .kft's size.
  std::vector<std::uint8_t> bytes(data, data + size);
  if (size > 1 && data[size - 1] == 0xFF) {
    bytes.resize(kFontFileBytes);
    for (std::size_t i = size - 1; i < kFontFileBytes; ++i) bytes[i] = data[i % (size - 1)];
  }
  LayoutDocument document;
  try {
    document = DecodeLayoutFontFile(bytes, "fuzz.kft");
  } catch (const FontFileError&) {
    return 0;
  }
  const std::vector<std::uint8_t> written = EncodeLayoutFontFile(document);
  if (written == bytes) return 0;
  if (!IsLayoutFontFile(bytes) || !IsBuiltInGameLayout(document.layout)) std::abort();
  if (!(DecodeLayoutFontFile(written, "fuzz.kft") == document)) std::abort();
  return 0;
}
