// The letter an accented letter is made from (É from E, ł from l), so that a
// new letter can be shown beside the font's own.
#pragma once

#include <optional>
#include <span>

namespace kestrin {

struct LetterBase {
  char16_t letter;
  char16_t base;
};

// The letters whose canonical decomposition is a letter and marks, sorted by
// letter (a generated table).
std::span<const LetterBase> DecomposedLetters();

// The letter c without its accents: by Unicode decomposition, or for the few
// letters with a stroke or of two letters that none takes apart, ł -> l,
// Ł -> L, ø -> o, Ø -> O, đ -> d, Đ -> D, ħ -> h, Ħ -> H, ŧ -> t, Ŧ -> T,
// ß -> s, ẞ -> S. Nothing for a character with no accents or not a letter.
std::optional<char32_t> BaseLetter(char32_t c);

}  // namespace kestrin
