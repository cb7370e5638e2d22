/*
 * Turns imported glyphs into the lines a user reads about them. AlikeGroups compares the new
 * glyphs with one another and AlikeNotes words its groups, while FontAlikeNotes compares them with
 * the rest of a font. CutNotes words the cell overruns that PlaceGlyph measures. The functions
 * share no state and change neither glyphs nor font, so they may be called in any order.
 */
#include "faces/GlyphNotes.h"

#include <algorithm>

#include "faces/CharacterCodes.h"
#include "script/Utf8.h"

namespace kestrin {

namespace {

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With no items the text stays empty, which is what CutText returns for a glyph that is not
    // cut.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool HasInk(const CharRecord& record) {
  return std::any_of(std::begin(record.Pixels), std::end(record.Pixels),
                     [](std::uint8_t value) { return value != 0; });
}

}  // namespace

std::string ShownCharacter(char32_t c) {
  return IsVisibleCharacter(c) ? ToUtf8(c) : CodePointName(c);
}

std::string CutText(const CellCut& cut) {
  std::vector<std::string> sides;
  if (cut.top > 0) sides.push_back(Counted(cut.top, "row", "rows") + " cut at the top");
  if (cut.bottom > 0) sides.push_back(Counted(cut.bottom, "row", "rows") + " cut at the bottom");
  if (cut.left > 0) sides.push_back(Counted(cut.left, "column", "columns") + " cut at the left");
  if (cut.right > 0) sides.push_back(Counted(cut.right, "column", "columns") + " cut at the right");
  return Joined(sides);
}

std::vector<std::vector<std::size_t>> AlikeGroups(const std::vector<ImportedGlyph>& glyphs) {
  std::vector<std::vector<std::size_t>> groups;
  // Marks the glyphs already taken into an earlier group. For cells A, B, A, B the groups are {0,
  // 2} and {1, 3}; without the marks a third equal cell would also start a group of its own.
  std::vector<bool> grouped(glyphs.size(), false);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // Testing ink here is enough: a record equal to one with ink has ink too.
    if (grouped[i] || !HasInk(glyphs[i].record)) continue;
    std::vector<std::size_t> group = {i};
    for (std::size_t j = i + 1; j < glyphs.size(); ++j)
      if (!grouped[j] && glyphs[j].record == glyphs[i].record) {
        group.push_back(j);
        grouped[j] = true;
      }
    if (group.size() > 1) groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<std::string> CutNotes(const std::vector<ImportedGlyph>& glyphs) {
  std::vector<std::string> notes;
  for (const ImportedGlyph& glyph : glyphs)
    if (glyph.cut) notes.push_back(CharacterList({glyph.character}) + ": " + CutText(glyph.cut));
  return notes;
}

std::vector<std::string> AlikeNotes(const std::vector<ImportedGlyph>& glyphs) {
  std::vector<std::string> notes;
  for (const auto& group : AlikeGroups(glyphs)) {
    std::vector<std::string> names;
    for (const std::size_t i : group) names.push_back(ShownCharacter(glyphs[i].character));
    notes.push_back(Joined(names) + " come out the same");
  }
  return notes;
}

std::vector<std::string> FontAlikeNotes(const std::vector<ImportedGlyph>& glyphs, const Font& font,
                                        const CharTable* table) {
  std::vector<std::string> notes;
  bool imported[kCharCount] = {};
  // A pass of its own, so that the first glyph's search already skips the codes of the later ones.
  for (const ImportedGlyph& glyph : glyphs) imported[glyph.code] = true;
  for (const ImportedGlyph& glyph : glyphs) {
    if (!HasInk(glyph.record)) continue;
    std::vector<std::string> chars;
    for (int code = 0; code < kCharCount; ++code)
      if (!imported[code] && font[code] == glyph.record)
        chars.push_back(CharCodeName(static_cast<std::uint8_t>(code), table));
    if (!chars.empty())
      notes.push_back(ShownCharacter(glyph.character) + " comes out the same as " + Joined(chars) +
                      " of the font");
  }
  return notes;
}

}  // namespace kestrin
