// What the preview of new letters is made of: the base letter of each, the
// font's char shown beside it, and the default sample line.
#include "faces/GlyphPreview.h"

#include <gtest/gtest.h>

#include <memory>

#include "faces/BaseLetters.h"

namespace kestrin {
namespace {

TEST(GlyphPreviewTest, ALetterIsShownBesideTheLetterItIsMadeFrom) {
  const std::pair<char32_t, std::optional<char32_t>> cases[] = {
      {U'\u00C9', U'E'},         {U'\u00E8', U'e'},        {U'\u0105', U'a'},
      {U'\u017C', U'z'},         {U'\u01D6', U'u'},       // ǖ: two marks
      {U'\u1EA4', U'A'},         {U'\u0419', U'\u0418'},  // Й, И
      {U'\u03AC', U'\u03B1'},                             // ά, α
      {U'\u0142', U'l'},         {U'\u0141', U'L'},        {U'\u00F8', U'o'},
      {U'\u0111', U'd'},         {U'\u00DF', U's'},        {U'A', std::nullopt},
      {U'\u00E6', std::nullopt},  // æ is a letter of its own
      {U'\u20AC', std::nullopt}, {U'\u0000', std::nullopt}};
  for (const auto& [letter, base] : cases)
    EXPECT_EQ(BaseLetter(letter), base) << static_cast<unsigned>(letter);
  // The generated table is sorted, as the search needs.
  const auto letters = DecomposedLetters();
  EXPECT_TRUE(
      std::is_sorted(letters.begin(), letters.end(),
                     [](const LetterBase& a, const LetterBase& b) { return a.letter < b.letter; }));
}

TEST(GlyphPreviewTest, TheSampleAndThePairsGoThroughTheCodes) {
  const std::vector<CharacterCode> characters = {
      {U'\u0105', 0x81}, {U'\u0119', 0x82}, {U'\u0142', 0x83}, {U'x', 'x'}};
  EXPECT_EQ(SampleText(characters, nullptr), "a\u0105e\u0119l\u0142x");
  // A table without l: ł has no base letter to follow.
  const CharTable table = ParseCharTable("61=a\n65=e\n81=\xC4\x85\n", "pl.tbl");
  EXPECT_EQ(SampleText(characters, &table), "a\u0105e\u0119\u0142x");

  struct OneFont {
    Font chars = {};
  };
  auto font = std::make_unique<OneFont>();
  font->chars['a'].Width = 5;
  font->chars['a'].Pixels[40] = 3;
  ImportedGlyph a{U'\u0105', 0x81, {}, {}};
  a.record.Pixels[50] = 1;
  ImportedGlyph l{U'\u0142', 0x83, {}, {1, 0, 0, 0}};
  const auto pairs = PreviewPairs({a, l}, font->chars, &table);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].base, font->chars['a']);
  EXPECT_EQ(pairs[0].glyph, a.record);
  EXPECT_FALSE(pairs[0].cut);
  EXPECT_EQ(pairs[1].base, std::nullopt);
  EXPECT_TRUE(pairs[1].cut);
}

}  // namespace
}  // namespace kestrin
