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

// One option of a command whose option values are an Options.
template <class Options>
struct OptionRule {
  const char* name;   // "--font"
  const char* shown;  // the value as --help shows it: "N"; null for a flag, which takes none
  // Reads text into options; returns the problem, or nothing.
  std::function<std::optional<std::string>(const std::string& text, Options& options)> read;
};

// --font: 1, 2 or 3, kept as 0, 1 or 2.
template <class Options>
OptionRule<Options> FontOption(const char* shown, int Options::*field) {
  return {"--font", shown, [field](const std::string& text, Options& options) {
            const auto n = ReadNumber(text, 1, 3);
            if (!n)
              return std::optional<std::string>("--font must be 1, 2 or 3, not '" + text + "'");
            options.*field = *n - 1;
            return std::optional<std::string>();
          }};
}

// A whole number from lowest to highest; what says what it counts in the
// message ("a number of pixels", "a row").
template <class Options>
OptionRule<Options> RangeOption(const char* name, const char* shown, const char* what, int lowest,
                                int highest, int Options::*field) {
  return {name, shown, [=](const std::string& text, Options& options) {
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
OptionRule<Options> PixelsOption(const char* name, int lowest, int highest, int Options::*field) {
  return RangeOption(name, "PX", "a number of pixels", lowest, highest, field);
}

// A count from lowest to highest.
template <class Options>
OptionRule<Options> NumberOption(const char* name, int lowest, int highest, int Options::*field) {
  return RangeOption(name, "N", "a number", lowest, highest, field);
}

// An option that takes no value: given, it sets field.
template <class Options>
OptionRule<Options> FlagOption(const char* name, bool Options::*field) {
  return {name, nullptr, [field](const std::string&, Options& options) {
            options.*field = true;
            return std::optional<std::string>();
          }};
}

// A file name, or any other text, taken as it is.
template <class Options>
OptionRule<Options> TextOption(const char* name, const char* shown, std::string Options::*field) {
  return {name, shown, [field](const std::string& text, Options& options) {
            options.*field = text;
            return std::optional<std::string>();
          }};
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
  for (const auto& rule : rules) entry.options.emplace_back(rule.name, rule.shown);
  entry.read = [rules = std::move(rules), run, check](
                   const std::vector<std::string>& operands,
                   const GivenOptions& given) -> std::variant<ReadyCommand, std::string> {
    Options options;
    for (const auto& [name, text] : given)
      for (const auto& rule : rules)
        if (name == rule.name)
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
