// Choosing a layout: by name, and by a ROM image's size and game code, with
// the built-in layout taking every image the editor has always taken.
#include "layout/LayoutChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "layout/BuiltInLayouts.h"
#include "layout/LayoutDescription.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

// Builds layouts that differ only in name and match rules, and images that differ only in size and
// game code, then checks which layout is picked. RequireMatchingLayout must return one layout or
// throw a LayoutError that tells what was tried. The built-in layouts go through the same choice,
// and are also looked up by name.
GameLayout Layout(const std::string& name, const std::string& match) {
  return ReadLayoutDescription("name = \"" + name + "\"\n[match]\n" + match +
                                   "\n[[font]]\nname = \"F\"\ncount = 1\ncell = [8, 8]\n"
                                   "bpp = 1\nglyphs = { at = 0, stride = 8, codec = "
                                   "\"linear-1bpp\" }\nwidths = { form = \"none\" }\n",
                               name + ".toml");
}

// With no code given, the bytes at 0xAC stay 0x11, which is neither a capital letter nor a digit.
std::vector<std::uint8_t> Image(std::size_t size, const char* code = nullptr) {
  std::vector<std::uint8_t> image(size, 0x11);
  // As much of the code as the image holds: a short one has no whole header.
  if (code && size > 0xAC)
    std::memcpy(image.data() + 0xAC, code, std::min<std::size_t>(4, size - 0xAC));
  return image;
}

TEST(LayoutChoice, TheLayoutOfTheGameCodeComesBeforeOneOfSizeAlone) {
  const std::vector<GameLayout> layouts = {
      Layout("Any", "min_size = 0x100"), Layout("Coded", "min_size = 0x100\ngame_code = \"ABCD\""),
      Layout("Large", "min_size = 0x1000")};
  // Coded wins although Any fits too and stands before it in the list.
  EXPECT_EQ(RequireMatchingLayout(Image(0x100, "ABCD"), layouts, "a.gba").name, "Coded");
  EXPECT_EQ(RequireMatchingLayout(Image(0x100, "ABCE"), layouts, "a.gba").name, "Any");
  // Any and Large both fit 0x1000 bytes, and the first in the list is taken, not the one with the
  // higher minimum.
  EXPECT_EQ(RequireMatchingLayout(Image(0x1000), layouts, "a.gba").name, "Any");
  try {
    // One byte short of 0x100: the matching game code does not make up for the size.
    RequireMatchingLayout(Image(0xFF, "ABCD"), layouts, "small.gba");
    FAIL() << "no layout fits 255 bytes";
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(),
                 "small.gba: no layout fits the ROM image (255 bytes, game code ABCD); tried "
                 "\"Any\", at least 256 bytes (0x100), any game; \"Coded\", at least 256 bytes "
                 "(0x100), game code ABCD; \"Large\", at least 4096 bytes (0x1000), any game. "
                 "Give the layout with --layout NAME|FILE");
  }
  EXPECT_THROW(RequireMatchingLayout(Image(0x100), {}, "a.gba"), LayoutError);
}

TEST(LayoutChoice, TheBuiltInLayoutTakesExactlyTheImagesLongEnoughForTheFontTables) {
  const GameLayout& builtIn = BuiltInLayouts().at(0);
  for (const std::size_t size : {kRomMinimumSize, kRomMinimumSize + 1, std::size_t{0x800000}})
    EXPECT_EQ(&RequireMatchingLayout(Image(size, "AXVE"), BuiltInLayouts(), "g.gba"), &builtIn);
  // The sizes go down to an empty image, which must be refused like the others.
  for (const std::size_t size : {kRomMinimumSize - 1, std::size_t{0xAC}, std::size_t{0}})
    EXPECT_THROW(RequireMatchingLayout(Image(size), BuiltInLayouts(), "g.gba"), LayoutError)
        << size;
}

TEST(LayoutChoice, BuiltInLayoutsAreFoundByNameInAnyCaseAndGameCodesReadFromTheHeader) {
  const GameLayout& builtIn = BuiltInLayouts().at(0);
  std::string upper = builtIn.name;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(FindBuiltInLayout(builtIn.name), &builtIn);
  EXPECT_EQ(FindBuiltInLayout(upper), &builtIn);
  // The whole name has to match; the name without its first letter finds nothing.
  EXPECT_EQ(FindBuiltInLayout(builtIn.name.substr(1)), nullptr);
  EXPECT_EQ(FindBuiltInLayout(""), nullptr);

  // 0xB0 bytes is the shortest image with the whole code, 0xAC + 4; at 0xAF its last letter is cut
  // off.
  EXPECT_EQ(GameCodeOf(Image(0xB0, "BPRE")), "BPRE");
  EXPECT_EQ(GameCodeOf(Image(0xAF, "BPRE")), "");  // no whole header
  EXPECT_EQ(GameCodeOf(Image(0xB0, "bp\x01E")), "");
}

}  // namespace
}  // namespace kestrin
