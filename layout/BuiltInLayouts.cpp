#include "layout/BuiltInLayouts.h"

#include <string_view>

#include "layout/LayoutDescription.h"

namespace kestrin {

namespace {

constexpr std::size_t kGameCodeOffset = 0xAC;

// The pixels of a char are 24 bytes in three bands of four rows; a band is
// 4 bytes of the values' low bits, then 4 of their high bits; a byte holds
// two columns, the left one in the low nibble, one bit a row from the top
// (the nibble's lowest bit). The width table of 128 bytes comes right before
// the chars.
constexpr std::string_view kGameFonts =
    R"(name = "The built-in game: three fonts of 8 x 12, 2 bits a pixel"

[match]
min_size = 0x51F9A0

[[font]]
name = "Font"
count = 256
first_code = 0
cell = [8, 12]
bpp = 2
instances = 3
instance_step = 0x1884
glyphs = { at = 0x51B098, stride = 24, planes = [32, 0], x = [4, 0, 12, 8, 20, 16, 28, 24], y = [3, 2, 1, 0, 67, 66, 65, 64, 131, 130, 129, 128] }
widths = { form = "table", at = 0x51B018, bits = 4, nibble_order = "low-first" }
)";

}  // namespace

const std::vector<GameLayout>& BuiltInLayouts() {
  static const std::vector<GameLayout> layouts = {
      ReadLayoutDescription(kGameFonts, "built-in"),
  };
  return layouts;
}

bool LayoutMatches(const GameLayout& layout, std::span<const std::uint8_t> rom) {
  if (rom.size() < layout.minSize) return false;
  if (layout.gameCode.empty()) return true;
  if (rom.size() < kGameCodeOffset + 4) return false;
  return std::string_view(reinterpret_cast<const char*>(rom.data() + kGameCodeOffset), 4) ==
         layout.gameCode;
}

const GameLayout* MatchLayout(std::span<const std::uint8_t> rom,
                              std::span<const GameLayout> layouts) {
  const GameLayout* bySize = nullptr;
  for (const GameLayout& layout : layouts) {
    if (!LayoutMatches(layout, rom)) continue;
    if (!layout.gameCode.empty()) return &layout;
    if (!bySize) bySize = &layout;
  }
  return bySize;
}

const GameLayout* MatchLayout(std::span<const std::uint8_t> rom) {
  return MatchLayout(rom, BuiltInLayouts());
}

}  // namespace kestrin
