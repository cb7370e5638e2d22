// Glyphs of bitmap faces: a BDF font written here, with boxes of every size
// and offset, read back through FreeType and placed in the cells, against a
// plain reading of the same BDF glyphs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FaceFiles.h"
#include "TempDir.h"
#include "faces/FaceError.h"
#include "faces/GlyphImport.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::BdfGlyph;
using test::BdfText;
using test::TempDir;
using test::WriteBytes;

// The cell the BDF glyph should give: its pixel (col, row) at
// x = xoff + col, y = baseline - (yoff + height) + row, 1-bit pixels as ink.
ImportedGlyph Expected(const BdfGlyph& g, int bpp, const GlyphSettings& settings) {
  ImportedGlyph e;
  int rightmost = -1;
  for (int row = 0; row < g.height; ++row)
    for (int col = 0; col < g.width; ++col) {
      int value = g.values[static_cast<std::size_t>(row * g.width + col)];
      if (value == 0) continue;
      if (bpp == 1) value = settings.ink;
      const int x = g.xoff + col, y = settings.baseline - (g.yoff + g.height) + row;
      if (x < 0 || x > 7 || y < 0 || y > 11) {
        // How far out of the cell, on each side, the farthest ink lies.
        e.cut.top = std::max(e.cut.top, -y);
        e.cut.bottom = std::max(e.cut.bottom, y - 11);
        e.cut.left = std::max(e.cut.left, -x);
        e.cut.right = std::max(e.cut.right, x - 7);
        continue;
      }
      e.record.Pixels[8 * y + x] = static_cast<std::uint8_t>(value);
      rightmost = std::max(rightmost, x);
    }
  e.record.Width = static_cast<std::uint8_t>(
      settings.advance || rightmost < 0 ? g.dwidth : rightmost + 1 + settings.gap);
  return e;
}

// Glyphs of many boxes: some inside the cell, many reaching out of it on any
// side, a few empty (a space) or with no ink.
std::vector<BdfGlyph> VariedGlyphs(int bpp, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<BdfGlyph> glyphs = {
      {0x20, 0, 0, 0, 0, 4, {}},                                  // a space: no bitmap at all
      {0x21, 3, 2, 1, 0, 5, std::vector<std::uint8_t>(6, 0)},     // a box with no ink
      {0x22, 8, 12, 0, -3, 9, std::vector<std::uint8_t>(96, 1)},  // the whole cell
  };
  for (char32_t c = 0x23; c < 0x7F; ++c) {
    BdfGlyph g{c, pick(1, 11), pick(1, 15), pick(-3, 6), pick(-6, 5), pick(0, 14), {}};
    for (int i = 0; i < g.width * g.height; ++i)
      g.values.push_back(pick(0, 9) < 4 ? 0 : static_cast<std::uint8_t>(pick(1, (1 << bpp) - 1)));
    glyphs.push_back(g);
  }
  return glyphs;
}

class BdfGlyphsTest : public ::testing::Test {
 protected:
  // The BDF file of glyphs, written into the test's folder.
  std::string Write(int bpp, const std::vector<BdfGlyph>& glyphs) {
    const std::string text = BdfText(bpp, glyphs);
    const std::string path = dir.file("test" + std::to_string(bpp) + ".bdf");
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    return path;
  }

  TempDir dir;
};

TEST_F(BdfGlyphsTest, EveryPixelLandsWhereItsBoxPutsIt) {
  GlyphSettings fitted;
  GlyphSettings advances;
  advances.advance = true;
  advances.ink = 3;
  GlyphSettings high;
  high.baseline = 0;
  high.ink = 15;
  high.gap = 0;
  GlyphSettings low;
  low.baseline = 12;
  low.gap = 7;
  for (const int bpp : {1, 2}) {
    const std::vector<BdfGlyph> glyphs = VariedGlyphs(bpp, 40u + static_cast<unsigned>(bpp));
    FaceFile face(Write(bpp, glyphs));
    EXPECT_FALSE(face.Scalable());
    std::vector<CharacterCode> characters;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
      characters.push_back({glyphs[i].encoding, static_cast<std::uint8_t>(255 - i)});
    for (const GlyphSettings& settings : {fitted, advances, high, low}) {
      SCOPED_TRACE("bpp " + std::to_string(bpp) + ", baseline " +
                   std::to_string(settings.baseline));
      const GlyphImport import = RenderGlyphs(face, characters, settings);
      EXPECT_TRUE(import.missing.empty());
      ASSERT_EQ(import.glyphs.size(), glyphs.size());
      int cut = 0;
      for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(glyphs[i].encoding));
        const ImportedGlyph expected = Expected(glyphs[i], bpp, settings);
        const ImportedGlyph& got = import.glyphs[i];
        EXPECT_EQ(got.character, glyphs[i].encoding);
        EXPECT_EQ(got.code, 255 - i);
        EXPECT_EQ(got.record, expected.record);
        EXPECT_EQ(got.cut, expected.cut);
        cut += got.cut.Any() ? 1 : 0;
      }
      // The boxes reach out of the cell often, but not always.
      EXPECT_GT(cut, 10);
      EXPECT_LT(cut, static_cast<int>(glyphs.size()) - 3);
    }
  }
}

TEST_F(BdfGlyphsTest, ACharacterTheFaceLacksIsListedAndTheOthersStillCome) {
  const std::vector<BdfGlyph> glyphs = VariedGlyphs(2, 7);
  FaceFile face(Write(2, glyphs));
  const GlyphImport import =
      RenderGlyphs(face, {{U'A', 1}, {U'\u0142', 2}, {U'~', 3}, {U'\x7F', 4}}, GlyphSettings{});
  EXPECT_EQ(import.missing, (std::vector<char32_t>{U'\u0142', U'\x7F'}));
  ASSERT_EQ(import.glyphs.size(), 2u);
  EXPECT_EQ(import.glyphs[0].code, 1);
  EXPECT_EQ(import.glyphs[1].code, 3);
}

// FreeType gives a glyph with a box but no BITMAP as a box with no pixel
// data at all; it is a glyph with no ink, not a read through nothing.
TEST_F(BdfGlyphsTest, ABoxWithNoBitmapHasNoInk) {
  std::string text = BdfText(1, {{U'M', 6, 9, 1, 0, 7, std::vector<std::uint8_t>(54, 1)}});
  const std::size_t rows = text.find("BITMAP\n");
  text.erase(rows, text.find("ENDCHAR") - rows);
  const std::string path = dir.file("empty.bdf");
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  FaceFile face(path);
  GlyphSettings settings;
  settings.gap = 0;
  const GlyphImport import = RenderGlyphs(face, {{U'M', 9}}, settings);
  ASSERT_EQ(import.glyphs.size(), 1u);
  ImportedGlyph expected;
  expected.record.Width = 7;  // no ink: the advance
  EXPECT_EQ(import.glyphs[0].record, expected.record);
  EXPECT_FALSE(import.glyphs[0].cut);
}

TEST_F(BdfGlyphsTest, AFileFreeTypeCannotReadIsRefusedByName) {
  const std::string path = dir.file("notes.bdf");
  WriteBytes(path, {'h', 'e', 'l', 'l', 'o', '\n'});
  try {
    FaceFile face(path);
    ADD_FAILURE() << path << " was read";
  } catch (const FaceError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
  }
  // A file that is not there is the file layer's error, as for every other file.
  const std::string none = dir.file("none.ttf");
  try {
    FaceFile face(none);
    ADD_FAILURE() << none << " was read";
  } catch (const InOutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File not found: " + none, 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace kestrin
