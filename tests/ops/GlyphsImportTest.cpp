// Import Glyphs as one function: every character coded before the face is
// read, the size and baseline chosen, and the notes both front ends show.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "faces/FaceFiles.h"
#include "ops/GlyphsImport.h"
#include "tests/ops/FontHolder.h"

namespace kestrin {
namespace {

using test::FontHolder;

// A bitmap face: a and b the same block, c a smaller one, é a block taller
// than the cell.
FaceFile& Face(std::unique_ptr<FaceFile>& face) {
  // Each pixel list holds width times height ones: 4 x 5 is 20, 3 x 4 is 12 and 3 x 14 is 42, so a
  // change of size needs a change of count. a and b must stay equal in all but their code, as the
  // notes about likeness rest on it.
  const std::vector<test::BdfGlyph> glyphs = {
      {U'a', 4, 5, 0, 0, 5, std::vector<std::uint8_t>(20, 1)},
      {U'b', 4, 5, 0, 0, 5, std::vector<std::uint8_t>(20, 1)},
      {U'c', 3, 4, 0, 0, 4, std::vector<std::uint8_t>(12, 1)},
      {U'\u00E9', 3, 14, 0, 0, 4, std::vector<std::uint8_t>(42, 1)}};
  const std::string text = test::BdfText(1, glyphs);
  // The caller's pointer owns the face. Another call replaces it and ends the life of the one
  // before, so a reference from an earlier call must not be kept.
  face =
      std::make_unique<FaceFile>(std::vector<std::uint8_t>(text.begin(), text.end()), "face.bdf");
  return *face;
}

TEST(GlyphsImportTest, ACharacterWithNoCodeStopsBeforeTheFaceIsRead) {
  const auto font = std::make_unique<FontHolder>();
  bool read = false;
  const ImportedGlyphs result = ImportGlyphs({.face = [&]() -> FaceFile& {
                                                // Were the loader called, the flag would record it,
                                                // and the exception stands in for a face it doesn't
                                                // have.
                                                read = true;
                                                throw std::runtime_error("read");
                                              },
                                              .characters = "a\u017C",
                                              .font = font->chars});
  EXPECT_FALSE(read);
  EXPECT_EQ(result.uncoded, std::vector<char32_t>{U'\u017C'});
  EXPECT_FALSE(result.Ready());
  // Even a, which is not among the uncoded, gets no glyph: one character without a code stops the
  // whole import.
  EXPECT_TRUE(result.glyphs.empty());
}

TEST(GlyphsImportTest, GlyphsComeWithTheirNotesCutFirst) {
  const auto font = std::make_unique<FontHolder>();
  std::unique_ptr<FaceFile> face;
  const ImportedGlyphs result = ImportGlyphs({.face = [&]() -> FaceFile& { return Face(face); },
                                              .characters = "ab\u00E9c",
                                              .font = font->chars});
  ASSERT_TRUE(result.Ready());
  ASSERT_EQ(result.glyphs.size(), 4u);
  EXPECT_EQ(result.glyphs[2].code, 0xE9);
  ASSERT_EQ(result.cutNotes.size(), 1u);
  EXPECT_EQ(result.cutNotes[0].rfind("\u00E9 (U+00E9): ", 0), 0u) << result.cutNotes[0];
  // Here likeness is only a note and the result is still ready. When a size is to be fitted, the
  // same sentence becomes a problem.
  EXPECT_EQ(result.alikeNotes, std::vector<std::string>{"a and b come out the same"});
}

TEST(GlyphsImportTest, FitSizeTellsTheClosestSizeAndKeepsItsGlyphsToBeSeen) {
  const auto font = std::make_unique<FontHolder>();
  std::unique_ptr<FaceFile> face;
  GlyphsImport request{
      .face = [&]() -> FaceFile& { return Face(face); }, .characters = "abc", .font = font->chars};
  request.fitSize = true;
  const ImportedGlyphs alike = ImportGlyphs(request);
  EXPECT_FALSE(alike.fits);
  EXPECT_FALSE(alike.Ready());
  EXPECT_EQ(alike.problems, std::vector<std::string>{"a and b come out the same"});
  // Though no size fits, the glyphs of the closest one are returned so that they can be shown.
  // Ready() is what tells a caller not to take them.
  EXPECT_EQ(alike.glyphs.size(), 3u);
  EXPECT_EQ(alike.settings.size, face->StrikeHeights()[0]);
  EXPECT_TRUE(alike.cutNotes.empty());

  // Without b no two glyphs are alike, so the same face now fits. This shows that the pair alone
  // stood in the way.
  request.characters = "ac";
  EXPECT_TRUE(ImportGlyphs(request).Ready());
  // A character the face lacks ends the search, whatever fits.
  request.characters = "ad";
  const ImportedGlyphs missing = ImportGlyphs(request);
  // The face has no d. Unlike a character without a code, this is found only once the face has
  // been read, and it leaves no glyphs, not even the one for a.
  EXPECT_EQ(missing.missing, std::vector<char32_t>{U'd'});
  EXPECT_TRUE(missing.glyphs.empty());
  EXPECT_FALSE(missing.Ready());
}

TEST(GlyphsImportTest, TheFontsOwnBaselineIsUsedOnlyWhenAskedFor) {
  const auto font = std::make_unique<FontHolder>();
  std::unique_ptr<FaceFile> face;
  GlyphsImport request{
      .face = [&]() -> FaceFile& { return Face(face); }, .characters = "c", .font = font->chars};
  // Without ownBaseline the row set here is used as given. With it, the row is replaced, and the
  // returned settings tell the one used.
  request.settings.baseline = 4;
  EXPECT_EQ(ImportGlyphs(request).settings.baseline, 4);
  request.ownBaseline = true;
  const ImportedGlyphs own = ImportGlyphs(request);
  // An empty font has too few letters to tell its own: the default.
  EXPECT_FALSE(own.baseline.own);
  EXPECT_EQ(own.settings.baseline, own.baseline.row);
  // This holds only while the default row is not 4; the baseline set above has to differ from it
  // for the test to tell the two apart.
  EXPECT_NE(own.settings.baseline, 4);
}

}  // namespace
}  // namespace kestrin
