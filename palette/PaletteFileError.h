// The problem with one line of a palette file in text.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kestrin {

// "<file>: line <n>: <problem>".
class PaletteFileError : public std::runtime_error {
 public:
  PaletteFileError(const std::string& file, std::size_t line, const std::string& problem)
      : std::runtime_error(file + ": line " + std::to_string(line) + ": " + problem) {}
};

}  // namespace kestrin
