// Paths are UTF-8 strings in the program. std::filesystem takes them made
// from char8_t and gives them back the same way, so that Windows does not
// read them in the ANSI code page.
#pragma once

#include <filesystem>
#include <string>

namespace kestrin {

inline std::filesystem::path Utf8Path(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

inline std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace kestrin
