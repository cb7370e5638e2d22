/*
 * Takes a character's base letter from two tables in turn: a short list scanned entry by entry,
 * then the longer one by binary search, which works only while DecomposedLetters() stays in
 * ascending order of letter.
 */
#include "faces/BaseLetters.h"

#include <algorithm>

namespace kestrin {

namespace {

constexpr LetterBase kUndecomposedLetters[] = {
    {u'\u00D8', u'O'}, {u'\u00DF', u's'}, {u'\u00F8', u'o'}, {u'\u0110', u'D'},
    {u'\u0111', u'd'}, {u'\u0126', u'H'}, {u'\u0127', u'h'}, {u'\u0141', u'L'},
    {u'\u0142', u'l'}, {u'\u0166', u'T'}, {u'\u0167', u't'}, {u'\u1E9E', u'S'},
};

}  // namespace

std::optional<char32_t> BaseLetter(char32_t c) {
  for (const LetterBase& entry : kUndecomposedLetters)
    if (entry.letter == c) return entry.base;
  const auto letters = DecomposedLetters();
  const auto at = std::lower_bound(
      letters.begin(), letters.end(), c,
      [](const LetterBase& entry, char32_t value) { return char32_t{entry.letter} < value; });
  // lower_bound stops at the first entry not below c, which can be a later letter or the end.
  if (at == letters.end() || at->letter != c) return std::nullopt;
  return at->base;
}

}  // namespace kestrin
