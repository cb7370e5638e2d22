// Glyphs of an outline face: DejaVu Sans, which Debian ships, rendered into
// the cells.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "faces/GlyphImport.h"
#include "font/CharEdits.h"

namespace kestrin {
namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The characters with made-up codes, in order.
std::vector<CharacterCode> Coded(std::u32string_view characters) {
  std::vector<CharacterCode> coded;
  for (const char32_t c : characters)
    coded.push_back({c, static_cast<std::uint8_t>(0x80 + coded.size())});
  return coded;
}

// The rows of the cell that hold ink, top first.
std::vector<int> InkRows(const CharRecord& r) {
  std::vector<int> rows;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x)
      if (r.Pixels[8 * y + x]) {
        rows.push_back(y);
        break;
      }
  return rows;
}

class OutlineGlyphsTest : public ::testing::Test {
 protected:
  GlyphImport Render(std::u32string_view characters, const GlyphSettings& settings) {
    GlyphImport import = RenderGlyphs(face, Coded(characters), settings);
    EXPECT_TRUE(import.missing.empty());
    EXPECT_EQ(import.glyphs.size(), characters.size());
    return import;
  }

  FaceFile face{kDejaVuSans};
};

TEST_F(OutlineGlyphsTest, EveryLetterHasInkAndAWidthFittedToIt) {
  GlyphSettings small;  // a size at which the accents fit the cell (m does not)
  small.size = 10;
  small.baseline = 10;
  small.ink = 2;
  const std::u32string letters =
      U"abcdefghijklnopqrstuvxyz0123456789áàâäãåéèêëíóòôöõúùûüçñýÿąęłżźśćń";
  EXPECT_TRUE(face.Scalable());
  for (const int gap : {0, 1, 3}) {
    small.gap = gap;
    const GlyphImport import = Render(letters, small);
    for (const ImportedGlyph& g : import.glyphs) {
      SCOPED_TRACE(std::to_string(g.character));
      EXPECT_FALSE(g.cut);
      int rightmost = -1;
      for (int i = 0; i < kPixelCount; ++i) {
        EXPECT_TRUE(g.record.Pixels[i] == 0 || g.record.Pixels[i] == 2);
        if (g.record.Pixels[i]) rightmost = std::max(rightmost, i % 8);
      }
      ASSERT_GE(rightmost, 0);
      EXPECT_EQ(g.record.Width, rightmost + 1 + gap);
    }
  }
}

TEST_F(OutlineGlyphsTest, AccentedLettersAreToldApart) {
  GlyphSettings small;
  small.size = 10;
  small.baseline = 10;
  const std::u32string families[] = {U"aáàâäãåą", U"eéèêëę", U"oóòôöõ", U"uúùûü", U"cçć", U"nñń",
                                     U"sś",       U"zżź",    U"lł",     U"iíìîï", U"yýÿ"};
  for (const std::u32string& family : families) {
    const GlyphImport import = Render(family, small);
    std::set<std::vector<std::uint8_t>> cells;
    for (const ImportedGlyph& g : import.glyphs)
      cells.insert(
          std::vector<std::uint8_t>(std::begin(g.record.Pixels), std::end(g.record.Pixels)));
    EXPECT_EQ(cells.size(), family.size()) << family.size();
  }
}

TEST_F(OutlineGlyphsTest, LettersStandOnTheBaseline) {
  GlyphSettings settings;  // 12 pixels on row 9
  const GlyphImport at9 = Render(U"Hxpi", settings);
  const std::vector<int> h = InkRows(at9.glyphs[0].record);
  ASSERT_FALSE(h.empty());
  EXPECT_EQ(h.back(), 8);                                       // the row above the baseline row
  EXPECT_LT(h.front(), InkRows(at9.glyphs[1].record).front());  // x is lower than H
  EXPECT_EQ(InkRows(at9.glyphs[1].record).back(), 8);
  EXPECT_GE(InkRows(at9.glyphs[2].record).back(), 10);  // p's descender

  // One row lower is the same cells moved down by one row.
  settings.baseline = 10;
  const GlyphImport at10 = Render(U"Hxpi", settings);
  for (const std::size_t i : {0, 1, 3}) {  // p would lose its lowest row
    CharRecord moved = at9.glyphs[i].record;
    MoveDown(moved);
    EXPECT_EQ(at10.glyphs[i].record, moved) << i;
  }
}

TEST_F(OutlineGlyphsTest, AdvancesAndCutGlyphs) {
  GlyphSettings settings;
  settings.advance = true;
  const GlyphImport advances = Render(U" imW", settings);
  settings.advance = false;
  const GlyphImport fitted = Render(U" imW", settings);
  // A space has no ink: its advance either way.
  EXPECT_GT(advances.glyphs[0].record.Width, 0);
  EXPECT_EQ(fitted.glyphs[0].record.Width, advances.glyphs[0].record.Width);
  EXPECT_LT(advances.glyphs[1].record.Width, advances.glyphs[2].record.Width);
  EXPECT_GT(advances.glyphs[2].record.Width, 8);  // m is wider than the cell at 12 pixels
  EXPECT_TRUE(advances.glyphs[3].cut);            // and so is W
  EXPECT_FALSE(advances.glyphs[1].cut);
  EXPECT_EQ(advances.glyphs[1].record.Pixels[0], 0);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(std::equal(std::begin(advances.glyphs[i].record.Pixels),
                           std::end(advances.glyphs[i].record.Pixels),
                           std::begin(fitted.glyphs[i].record.Pixels)));
}

TEST_F(OutlineGlyphsTest, ACharacterWithNoGlyphIsMissing) {
  const GlyphImport import = RenderGlyphs(face, Coded(U"A\u65E5b"), GlyphSettings{});
  EXPECT_EQ(import.missing, std::vector<char32_t>{U'\u65E5'});
  ASSERT_EQ(import.glyphs.size(), 2u);
  EXPECT_EQ(import.glyphs[1].character, U'b');
}

}  // namespace
}  // namespace kestrin
