// What the embedded game refuses or fails at: a ROM image that is not a GBA
// ROM, a state that cannot be read or is of another game, the core itself.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrin {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kestrin
