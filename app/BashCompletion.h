// The bash completion of kestrin, its words made from the command table so
// that it offers every command, option and file that --help names.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrin {

struct BashCompletionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The script: script as it is, but that its line `# {tables}` becomes the
// shell's variables and functions that say what the commands take.
std::string BashCompletion(std::string_view script);

}  // namespace kestrin
