/*
 * Runs libunibreak over UTF-32 text and reduces its break classes to 0 or 1 for each char, with
 * the tailoring of a listed language or none.
 */
#include "script/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <array>

namespace kestrin {
namespace {

constexpr std::array<std::string_view, 8> kLanguages = {"de", "en", "es", "fr",
                                                        "ja", "ko", "ru", "zh"};

}  // namespace

std::span<const std::string_view> TextLanguages() {
  return kLanguages;
}

bool IsTextLanguage(std::string_view code) {
  return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

void FindLineBreaks(std::span<const char32_t> text, std::string_view language,
                    std::vector<char>& breaks) {
  // libunibreak builds its look-up index once; a static's start is thread-safe.
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  static_assert(sizeof(utf32_t) == sizeof(char32_t));
  breaks.resize(text.size());
  // An empty text ends here, as breaks.back() below needs an element.
  if (text.empty()) return;
  // libunibreak wants a C string: the list's own, which are.
  const char* lang = nullptr;
  // A code not in the list, "" among them, leaves lang null: the untailored rules.
  for (const std::string_view code : kLanguages)
    if (code == language) lang = code.data();
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), lang,
                       breaks.data());
  for (char& b : breaks) b = b == LINEBREAK_ALLOWBREAK || b == LINEBREAK_MUSTBREAK;
  // Nothing follows the last char, so the library's answer there is dropped.
  breaks.back() = 0;
}

}  // namespace kestrin
