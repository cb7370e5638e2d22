// The commands for build scripts, one entry each: its name, operands,
// options with their help and how their values are read, its summary and
// its runner. The parsing of a command line, its usage errors, --help, the
// manual page and the shell completion all come from the entries.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrin {

// A command with its operands and option values read, ready to run with its
// report on out and its messages on err; returns the exit code.
using ReadyCommand = std::function<int(std::ostream& out, std::ostream& err)>;

// The option values as given, in order: ("--font", "2"). Each is one the
// command takes, given once (more often when it repeats), with a value that is not empty, or for a
// flag with none: ("--advance", "").
using GivenOptions = std::vector<std::pair<std::string, std::string>>;

// What the shell offers in place of a word: nothing (a number, a token, a
// text), a few words, or files by their extensions, and folders to go into.
struct Completion {
  enum class Kind { Nothing, Words, Files } kind = Kind::Nothing;
  // Words: "plain atlas"; Files: the extensions, "png|bmp", or empty for any.
  std::string choices;
};
Completion Words(std::string words);
Completion Files(std::initializer_list<std::string_view> extensions);
Completion AnyFile();

// An operand as --help shows it, "<font file>", and what completes it.
struct Operand {
  const char* shown = "";
  Completion completion = {};
};

// An option as --help, the manual page and the completion know it.
struct OptionHelp {
  std::string name;             // "--font"
  const char* shown = nullptr;  // the value as shown, "N"; null for a flag
  std::string help;             // sentences; a word in `backquotes` is set in bold
  Completion value = {};        // what completes its value
  bool repeats = false;         // may be given more than once, each value taken in turn
};

// Another form of a command: given the first of its options, the command
// takes these operands in place of its own, and those options are for this
// form alone. --help shows it as a line of its own.
struct CommandForm {
  std::vector<Operand> operands = {};
  // The form's own options, by name, in the order --help shows them; the
  // first `needed` must be given, the first choosing the form.
  std::vector<const char*> options = {};
  std::size_t needed = 1;
  const char* example = "";
};

struct CommandEntry {
  const char* name = "";        // "insert"
  const char* alias = nullptr;  // "-i", or nullptr
  // In order; the command takes exactly these, or those of its other form.
  std::vector<Operand> operands = {};
  std::vector<OptionHelp> options = {};  // filled from the command's option rules
  const char* summary = "";              // what it does: lines of --help, without their indent
  const char* example = "";              // "kestrin insert font.kft game.gba"
  std::optional<CommandForm> otherForm = std::nullopt;
  // Reads the operands and the option values into the command's own
  // values: the command ready to run, or the usage problem.
  std::function<std::variant<ReadyCommand, std::string>(const std::vector<std::string>& operands,
                                                        const GivenOptions& options)>
      read = {};

  // The option's entry, or null when the command does not take it.
  const OptionHelp* Option(std::string_view given) const;
  // Whether the option belongs to the other form alone.
  bool IsFormOption(std::string_view option) const;
};

// Every command, in the order --help lists them.
const std::vector<CommandEntry>& CommandTable();

// The entry named name or with that alias, or null.
const CommandEntry* FindCommand(const std::string& name);

// The options of the program itself, before any command, and the "--" that
// every command takes: "-h, --help" and its help.
struct ProgramOption {
  std::vector<const char*> names;  // the short name first
  const char* shown = nullptr;     // the value as shown, or null
  const char* help = "";
  bool forCommands = false;  // also taken after a command's name
};
const std::vector<ProgramOption>& ProgramOptions();

}  // namespace kestrin
