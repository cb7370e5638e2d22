// JASC-PAL and GIMP palette text of any kind (the first byte chooses which):
// it is read or refused with its line, a refusal changes nothing, and what
// was read is written and read back the same.
#include <cstdlib>
#include <string_view>

#include "palette/PaletteFileError.h"
#include "palette/PaletteText.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool gimp = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  PaletteColors palette;
  palette.fill(0xFF000000u);
  const PaletteColors before = palette;
  try {
    if (gimp)
      DecodeGimpPalette(text, palette, "fuzz");
    else
      DecodeJascPalette(text, palette, "fuzz");
  } catch (const PaletteFileError&) {
    if (palette != before) std::abort();
    return 0;
  }
  for (TColor& c : palette) c &= 0xFFFFFF;
  PaletteColors again{};
  if (gimp)
    DecodeGimpPalette(EncodeGimpPalette(palette, "fuzz"), again, "fuzz");
  else
    DecodeJascPalette(EncodeJascPalette(palette), again, "fuzz");
  if (again != palette) std::abort();
  return 0;
}
