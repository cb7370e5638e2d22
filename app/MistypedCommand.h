// What a word that names no command was meant as, so that a mistyped
// command says which one it was near instead of opening the editor on a file
// of that name.
#pragma once

#include <cstddef>
#include <string_view>

#include "app/CommandTable.h"

namespace kestrin {

// The fewest letters inserted, removed, changed or swapped with the next one
// that turn a into b.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The command whose name is nearest to word, within two such edits; the
// first in the table's order of the nearest; or null.
const CommandEntry* NearestCommand(std::string_view word);

}  // namespace kestrin
