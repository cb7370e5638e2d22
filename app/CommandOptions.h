// How an entry of the command table reads its option values into the
// command's own typed options, and turns a runner of those options into the
// entry's reader.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CommandTable.h"

namespace kestrin {

// A whole number from lowest to highest written in decimal digits alone (no
// sign, no space), or nothing.
std::optional<int> ReadNumber(std::string_view text, int lowest, int highest);

// One option of a command whose option values are an Options: its help, and
// how its value is read.
template <class Options>
struct OptionRule {
  OptionHelp about;
  // Reads text into options; returns the problem, or nothing.
  std::function<std::optional<std::string>(const std::string& text, Options& options)> read;
};

// The help of a whole number with "from 1 to 255" where it says {range}, and
// the number unless given where it says {default}.
std::string FillInHelp(std::string help, int lowest, int highest, int initial);

// --font: 1, 2 or 3, kept as 0, 1 or 2.
template <class Options>
OptionRule<Options> FontOption(const char* shown, int Options::*field) {
  return {{"--font", shown, "The font to use, 1, 2 or 3; 1 unless given.", Words("1 2 3")},
          [field](const std::string& text, Options& options) {
            const auto n = ReadNumber(text, 1, 3);
            if (!n)
              return std::optional<std::string>("--font must be 1, 2 or 3, not '" + text + "'");
            options.*field = *n - 1;
            return std::optional<std::string>();
          }};
}

// A whole number from lowest to highest; what says what it counts in the
// message ("a number of pixels", "a row"). {range} in the help is the range.
template <class Options>
OptionRule<Options> RangeOption(const char* name, const char* shown, const char* what, int lowest,
                                int highest, int Options::*field, std::string help) {
  return {{name, shown, FillInHelp(std::move(help), lowest, highest, Options().*field)},
          [=](const std::string& text, Options& options) {
            const auto n = ReadNumber(text, lowest, highest);
            if (!n)
              return std::optional<std::string>(std::string(name) + " must be " + what + " from " +
                                                std::to_string(lowest) + " to " +
                                                std::to_string(highest) + ", not '" + text + "'");
            options.*field = *n;
            return std::optional<std::string>();
          }};
}

// A number of pixels from lowest to highest.
template <class Options>
OptionRule<Options> PixelsOption(const char* name, int lowest, int highest, int Options::*field,
                                 std::string help) {
  return RangeOption(name, "PX", "a number of pixels", lowest, highest, field, std::move(help));
}

// A count from lowest to highest.
template <class Options>
OptionRule<Options> NumberOption(const char* name, int lowest, int highest, int Options::*field,
                                 std::string help) {
  return RangeOption(name, "N", "a number", lowest, highest, field, std::move(help));
}

// An option that takes no value: given, it sets field.
template <class Options>
OptionRule<Options> FlagOption(const char* name, bool Options::*field, std::string help) {
  return {{name, nullptr, std::move(help)}, [field](const std::string&, Options& options) {
            options.*field = true;
            return std::optional<std::string>();
          }};
}

// A text, taken as it is: a token, a code.
template <class Options>
OptionRule<Options> TextOption(const char* name, const char* shown, std::string Options::*field,
                               std::string help) {
  return {{name, shown, std::move(help)}, [field](const std::string& text, Options& options) {
            options.*field = text;
            return std::optional<std::string>();
          }};
}

// A file's name, taken as it is; files completes it.
template <class Options>
OptionRule<Options> FileOption(const char* name, const char* shown, Completion files,
                               std::string Options::*field, std::string help) {
  OptionRule<Options> rule = TextOption(name, shown, field, std::move(help));
  rule.about.value = std::move(files);
  return rule;
}

// What a command does with its operands and options; returns the exit code.
template <class Options>
using CommandRunner = int (*)(const std::vector<std::string>& operands, const Options& options,
                              std::ostream& out, std::ostream& err);

// A check of the operands and options together, beyond what each says alone
// (a patch file's extension, an option that is not for that kind of
// output): the problem, or nothing.
template <class Options>
using CommandCheck = std::optional<std::string> (*)(const std::vector<std::string>& operands,
                                                    const Options& options);

// The entry with its options and its reader: the option values given are
// read into an Options in the order given, then checked with the operands,
// and the runner bound to both.
template <class Options>
CommandEntry MakeCommand(CommandEntry entry, std::vector<OptionRule<Options>> rules,
                         CommandRunner<Options> run, CommandCheck<Options> check = nullptr) {
  for (const auto& rule : rules) entry.options.push_back(rule.about);
  entry.read = [rules = std::move(rules), run, check](
                   const std::vector<std::string>& operands,
                   const GivenOptions& given) -> std::variant<ReadyCommand, std::string> {
    Options options;
    for (const auto& [name, text] : given)
      for (const auto& rule : rules)
        if (name == rule.about.name)
          if (auto problem = rule.read(text, options)) return *problem;
    if (check)
      if (auto problem = check(operands, options)) return *problem;
    return ReadyCommand([operands, options, run](std::ostream& out, std::ostream& err) {
      return run(operands, options, out, err);
    });
  };
  return entry;
}

}  // namespace kestrin
