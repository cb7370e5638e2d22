// Where a line of text may break: Unicode's line-breaking rules (UAX #14) as
// libunibreak gives them, with the tailorings it has for some languages.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kestrin {

// The languages whose rules libunibreak tailors, by the code it takes:
// quotation marks for German, English, Spanish, French, Russian and Chinese
// (in French « and » hold to the words they enclose), and characters of
// ambiguous width as ideographs for Chinese, Japanese and Korean.
std::span<const std::string_view> TextLanguages();
bool IsTextLanguage(std::string_view code);

// breaks[i] says whether a line may break after text[i], before text[i + 1];
// the last char's is false. A char after which a line must break (U+2028)
// counts as one after which it may. language is "" for the rules as they
// are, or one of TextLanguages().
void FindLineBreaks(std::span<const char32_t> text, std::string_view language,
                    std::vector<char>& breaks);

}  // namespace kestrin
