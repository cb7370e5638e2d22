// The problem with one line of a table file or a codes file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kestrin {

// "<file>: line <n>: <problem>", or a message that names file and line in
// its own words.
class ScriptFileError : public std::runtime_error {
 public:
  ScriptFileError(const std::string& file, std::size_t line, const std::string& problem)
      : std::runtime_error(file + ": line " + std::to_string(line) + ": " + problem) {}
  explicit ScriptFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kestrin
