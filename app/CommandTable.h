// The commands for build scripts, one entry each: its name, operands,
// options with how their values are read, its lines of --help and its
// runner. The parsing of a command line, its usage errors and --help all
// come from the entries.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kestrin {

// A command with its operands and option values read, ready to run with its
// report on out and its messages on err; returns the exit code.
using ReadyCommand = std::function<int(std::ostream& out, std::ostream& err)>;

// The option values as given, in order: ("--font", "2"). Each is one the
// command takes, given once, with a value that is not empty, or for a flag
// with none: ("--advance", "").
using GivenOptions = std::vector<std::pair<std::string, std::string>>;

// Another form of a command: given the first of its options, the command
// takes these operands in place of its own, and those options are for this
// form alone. --help shows it as a line of its own.
struct CommandForm {
  std::vector<const char*> operands = {};  // as --help shows them
  // The form's own options, by name, in the order --help shows them; the
  // first `needed` must be given, the first choosing the form.
  std::vector<const char*> options = {};
  std::size_t needed = 1;
  const char* example = "";
};

struct CommandEntry {
  const char* name = "";        // "insert"
  const char* alias = nullptr;  // "-i", or nullptr
  // As --help shows them, in order: "<font file>"; the command takes exactly
  // these, or those of its other form.
  std::vector<const char*> operands = {};
  // The options' names and the values --help shows for them: ("--font", "N");
  // a flag, which takes no value, shows null: ("--advance", nullptr).
  std::vector<std::pair<const char*, const char*>> options = {};
  const char* summary = "";  // what it does: lines of --help, without their indent
  const char* example = "";  // "kestrin insert font.kft game.gba"
  std::optional<CommandForm> otherForm = std::nullopt;
  // Reads the operands and the option values into the command's own
  // values: the command ready to run, or the usage problem.
  std::function<std::variant<ReadyCommand, std::string>(const std::vector<std::string>& operands,
                                                        const GivenOptions& options)>
      read = {};

  // The option's entry, or null when the command does not take it.
  const std::pair<const char*, const char*>* Option(const std::string& given) const;
};

// Every command, in the order --help lists them.
const std::vector<CommandEntry>& CommandTable();

// The entry named name or with that alias, or null.
const CommandEntry* FindCommand(const std::string& name);

// The commands' part of --help: each command's line, its summary and its
// example.
std::string CommandsHelp();

}  // namespace kestrin
