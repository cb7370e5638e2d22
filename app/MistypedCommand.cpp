#include "app/MistypedCommand.h"

#include <algorithm>
#include <vector>

namespace kestrin {

namespace {
// Two slips of the fingers; more and a font file's name could pass for a
// command.
constexpr std::size_t kMostEdits = 2;
}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Three rows of the table of distances between prefixes: the one before
  // last, for a swap of two letters, the last and this one.
  const std::size_t width = b.size() + 1;
  std::vector<std::size_t> older(width), last(width), row(width);
  for (std::size_t j = 0; j < width; ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j < width; ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], older[j - 2] + 1);
    }
    std::swap(older, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

const CommandEntry* NearestCommand(std::string_view word) {
  const CommandEntry* nearest = nullptr;
  std::size_t fewest = kMostEdits + 1;
  for (const CommandEntry& entry : CommandTable()) {
    const std::size_t edits = EditDistance(word, entry.name);
    if (edits < fewest) {
      fewest = edits;
      nearest = &entry;
    }
  }
  return nearest;
}

}  // namespace kestrin
