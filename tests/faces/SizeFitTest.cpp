// The size that fits: DejaVu Sans (Debian's fonts-dejavu-core) for the
// letters of Polish, French and German, checked against rendering at every
// size, and a bitmap face's strike.
#include "faces/SizeFit.h"

#include <gtest/gtest.h>

#include <set>

#include "FaceFiles.h"
#include "TempDir.h"
#include "faces/GlyphNotes.h"

namespace kestrin {
namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<CharacterCode> Coded(std::u32string_view characters) {
  std::vector<CharacterCode> coded;
  for (const char32_t c : characters)
    coded.push_back({c, static_cast<std::uint8_t>(0x80 + coded.size())});
  return coded;
}

const std::u32string kPolish =
    U"\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C"
    U"\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B";
const std::u32string kFrench =
    U"\u00E0\u00E2\u00E6\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u0153\u00F9\u00FB"
    U"\u00FC\u00FF\u00C0\u00C2\u00C7\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF\u00D4\u00D9\u00DB"
    U"\u00DC";
const std::u32string kGerman = U"\u00E4\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC";

// The letters that stand in the way at a size: cut, or alike.
std::size_t InTheWay(const GlyphImport& import) {
  std::set<std::size_t> letters;
  for (std::size_t i = 0; i < import.glyphs.size(); ++i)
    if (import.glyphs[i].cut) letters.insert(i);
  for (const auto& group : AlikeGroups(import.glyphs)) letters.insert(group.begin(), group.end());
  return letters.size();
}

TEST(SizeFitTest, TheLargestSizeAtWhichEveryLetterFitsAndNoneAreAlike) {
  const std::pair<const std::u32string*, int> cases[] = {
      {&kPolish, 9}, {&kPolish, 10}, {&kGerman, 9}, {&kGerman, 10}, {&kFrench, 10}};
  FaceFile face(kDejaVuSans);
  for (const auto& [letters, baseline] : cases) {
    SCOPED_TRACE("baseline " + std::to_string(baseline) + ", " + std::to_string(letters->size()) +
                 " letters");
    GlyphSettings settings;
    settings.baseline = baseline;
    const SizeFit fit = FitGlyphSize(face, Coded(*letters), settings);
    ASSERT_TRUE(fit.fits);
    EXPECT_TRUE(fit.problems.empty());
    EXPECT_GE(fit.size, kSmallestFitSize);
    EXPECT_LE(fit.size, kLargestFitSize);
    EXPECT_EQ(InTheWay(fit.import), 0u);
    // The glyphs are those of that size.
    settings.size = fit.size;
    const GlyphImport again = RenderGlyphs(face, Coded(*letters), settings);
    ASSERT_EQ(again.glyphs.size(), fit.import.glyphs.size());
    for (std::size_t i = 0; i < again.glyphs.size(); ++i)
      EXPECT_EQ(again.glyphs[i].record, fit.import.glyphs[i].record) << i;
    // Every larger size cuts a letter or makes two alike.
    for (int larger = fit.size + 1; larger <= kLargestFitSize; ++larger) {
      settings.size = larger;
      EXPECT_GT(InTheWay(RenderGlyphs(face, Coded(*letters), settings)), 0u) << larger;
    }
  }
}

// French on row 9: the capitals' accents reach out of the cell at the larger
// sizes, and at the smaller ones È, Ê and the rest come out the same.
TEST(SizeFitTest, WhenNoSizeFitsTheClosestSaysWhatStandsInTheWay) {
  FaceFile face(kDejaVuSans);
  GlyphSettings settings;
  const SizeFit fit = FitGlyphSize(face, Coded(kFrench), settings);
  EXPECT_FALSE(fit.fits);
  std::size_t fewest = kFrench.size() + 1;
  int closest = 0;
  for (int size = kLargestFitSize; size >= kSmallestFitSize; --size) {
    settings.size = size;
    const std::size_t n = InTheWay(RenderGlyphs(face, Coded(kFrench), settings));
    EXPECT_GT(n, 0u) << size;
    if (n < fewest) {
      fewest = n;
      closest = size;
    }
  }
  EXPECT_EQ(fit.size, closest);
  std::vector<std::string> problems = CutNotes(fit.import.glyphs);
  for (const std::string& note : AlikeNotes(fit.import.glyphs)) problems.push_back(note);
  EXPECT_EQ(fit.problems, problems);
  EXPECT_FALSE(fit.problems.empty());

  // A letter the face lacks ends the search with it named.
  const SizeFit missing = FitGlyphSize(face, Coded(U"A\u65E5"), GlyphSettings{});
  EXPECT_FALSE(missing.fits);
  EXPECT_EQ(missing.import.missing, std::vector<char32_t>{U'\u65E5'});
}

TEST(SizeFitTest, ABitmapFaceIsTriedAtItsOwnStrike) {
  test::TempDir dir;
  const std::vector<test::BdfGlyph> glyphs = {
      {U'a', 4, 5, 0, 0, 5, std::vector<std::uint8_t>(20, 1)},
      {U'b', 4, 5, 0, 0, 5, std::vector<std::uint8_t>(20, 1)},
      {U'c', 3, 4, 0, 0, 4, std::vector<std::uint8_t>(12, 1)}};
  const std::string text = test::BdfText(1, glyphs);
  test::WriteBytes(dir.file("face.bdf"), std::vector<std::uint8_t>(text.begin(), text.end()));
  FaceFile face(dir.file("face.bdf"));
  ASSERT_EQ(face.StrikeHeights().size(), 1u);
  const SizeFit fits = FitGlyphSize(face, Coded(U"ac"), GlyphSettings{});
  EXPECT_TRUE(fits.fits);
  EXPECT_EQ(fits.size, face.StrikeHeights()[0]);
  // a and b are the same glyph at the one strike there is.
  const SizeFit alike = FitGlyphSize(face, Coded(U"abc"), GlyphSettings{});
  EXPECT_FALSE(alike.fits);
  EXPECT_EQ(alike.problems, std::vector<std::string>{"a and b come out the same"});
}

}  // namespace
}  // namespace kestrin
