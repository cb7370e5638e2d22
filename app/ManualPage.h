// The manual page of kestrin, made from the command table and a page of
// prose, so that it names every command and option as --help does.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrin {

// A page that does not fit the table: a command with no entry, an entry of
// no command, no place for the options.
struct ManualPageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The page: page as it is, but that the line `.\" {command NAME}` starts the
// prose of the command NAME, which comes after its usage lines and before
// the list of its options, and that the line `.\" {options}` stands for the
// entry of every option. Every command of the table needs its prose, in the
// table's order, the alias of one following it.
std::string ManualPage(std::string_view page);

// text set as roff: `word` in bold, each sentence on a line of its own,
// characters beyond ASCII and those roff reads as its own escaped.
std::string RoffText(std::string_view text);

}  // namespace kestrin
