// A path of the program's (UTF-8) as std::filesystem takes it: made from
// char8_t, so that Windows does not read it in the ANSI code page.
#pragma once

#include <filesystem>
#include <string>

namespace kestrin {

inline std::filesystem::path Utf8Path(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

}  // namespace kestrin
