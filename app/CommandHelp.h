// The texts of --help, made from the command table: the commands' part of
// the program's help, and each command's own.
#pragma once

#include <string>
#include <string_view>

#include "app/CommandTable.h"

namespace kestrin {

// The commands' part of --help: each command's usage lines, its summary and
// its example.
std::string CommandsHelp();

// The program's options as --help lists them, each with its help.
std::string ProgramOptionsHelp();

// `kestrin <command> --help`: the command's usage, summary, options with
// their help, and example.
std::string CommandHelp(const CommandEntry& entry);

// A help text as the terminal shows it: the `backquotes` of bold words gone.
std::string PlainHelp(std::string_view help);

}  // namespace kestrin
