// What a file's name says about its format.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrin {

// True when name ends in ending, ASCII letters compared without regard to
// case: "FONT.PNG" ends in ".png".
inline bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  const std::string_view end = name.substr(name.size() - ending.size());
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (lower(end[i]) != lower(ending[i])) return false;
  return true;
}

}  // namespace kestrin
