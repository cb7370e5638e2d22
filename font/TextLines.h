// Cutting text into lines, for the Text Preview and the render command. The
// lines are views into the text given, without their line ends.
#pragma once

#include <string_view>
#include <vector>

namespace kestrin {

// Splits text at every "\n", "\r\n" and lone "\r". Each break starts a new
// line, so n breaks give n + 1 lines: "" is one empty line and "a\n" is "a"
// then "", as a text box shows them.
std::vector<std::string_view> SplitLines(std::string_view text);

// The render command's text argument: as SplitLines, and the two characters
// backslash and 'n' start a new line too, so that a shell user can type
// "Hello\nWorld". A backslash before any other character stays as it is.
std::vector<std::string_view> SplitRenderArgument(std::string_view argument);

}  // namespace kestrin
