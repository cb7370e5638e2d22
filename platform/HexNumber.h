// A number as messages and descriptions write an offset: 0x51B018.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kestrin {

inline std::string HexNumber(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace kestrin
