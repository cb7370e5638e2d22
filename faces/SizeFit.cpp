/*
 * Tries sizes from large to small, rendering all the characters at each, and stops at the first
 * that has no cut or alike letters. Until then it keeps the best import so far, from which the
 * notes are written if no size fits.
 */
#include "faces/SizeFit.h"

#include <algorithm>
#include <set>

#include "faces/GlyphNotes.h"

namespace kestrin {

namespace {

// The letters that stand in the way of import: cut, or alike.
std::set<std::size_t> LettersInTheWay(const GlyphImport& import) {
  // A set, so that a letter both cut and alike counts once.
  std::set<std::size_t> letters;
  for (std::size_t i = 0; i < import.glyphs.size(); ++i)
    if (import.glyphs[i].cut) letters.insert(i);
  for (const auto& group : AlikeGroups(import.glyphs)) letters.insert(group.begin(), group.end());
  return letters;
}

}  // namespace

SizeFit FitGlyphSize(FaceFile& face, const std::vector<CharacterCode>& characters,
                     GlyphSettings settings) {
  std::vector<int> sizes;
  if (face.Scalable()) {
    for (int size = kLargestFitSize; size >= kSmallestFitSize; --size) sizes.push_back(size);
  } else {
    sizes = face.StrikeHeights();
    std::sort(sizes.rbegin(), sizes.rend());
    // unique drops only neighbours, so the sort must come first.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    if (sizes.empty()) sizes.push_back(settings.size);  // a face with no strikes: its own
  }
  SizeFit best;
  // More than the letters that can be in the way, so the first size tried becomes the best.
  std::size_t fewest = characters.size() + 1;
  for (const int size : sizes) {
    settings.size = size;
    GlyphImport import = RenderGlyphs(face, characters, settings);
    if (!import.missing.empty()) return {false, size, std::move(import), {}};
    const std::size_t inTheWay = LettersInTheWay(import).size();
    if (inTheWay == 0) return {true, size, std::move(import), {}};
    // Strictly fewer, so a tie keeps the larger size.
    if (inTheWay < fewest) {
      fewest = inTheWay;
      best.size = size;
      best.import = std::move(import);
    }
  }
  best.problems = CutNotes(best.import.glyphs);
  for (std::string& note : AlikeNotes(best.import.glyphs)) best.problems.push_back(std::move(note));
  return best;
}

}  // namespace kestrin
