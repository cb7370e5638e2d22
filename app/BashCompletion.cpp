/*
 * Fills a bash script with shell variables and case functions built from CommandTable() and
 * ProgramOptions(). BashCompletion finds the marker line and puts the text of Tables in its place.
 * Tables walks the commands once, gathering words and lists of key and answer pairs, then passes
 * each list to CaseFunction, which renders it as a shell function. Offer writes the answers for
 * option values and operands in the form that the script's _kestrin_offer reads.
 */
#include "app/BashCompletion.h"

#include <vector>

#include "app/CommandTable.h"

namespace kestrin {

namespace {

constexpr std::string_view kTablesMarker = "# {tables}";

// How _kestrin_offer reads what a word takes: "words:1 2 3",
// "files:kft|gba" (a pattern of _kestrin_files, whose "." is escaped),
// "none".
std::string Offer(const Completion& completion) {
  switch (completion.kind) {
    case Completion::Kind::Words:
      return "words:" + completion.choices;
    case Completion::Kind::Files: {
      std::string pattern;
      // Only the dot is escaped; a "|" passes through and separates the alternatives, so choices
      // "a.b|c" give "files:a\.b|c".
      for (const char c : completion.choices)
        pattern += c == '.' ? std::string("\\.") : std::string(1, c);
      return "files:" + pattern;
    }
    case Completion::Kind::Nothing:
      break;
  }
  return "none";
}

// A case statement over $1 or "$1:$2", its keys with the same answer
// joined, in the order they first come.
std::string CaseFunction(const std::string& name, const std::string& comment,
                         const std::string& subject,
                         const std::vector<std::pair<std::string, std::string>>& answers) {
  // A linear search per answer keeps first-come order, which a map would lose. The pairs x:1/none,
  // y:1/words:1 2 and z:1/none become the two branches "x:1 | z:1" and "y:1".
  std::vector<std::pair<std::string, std::string>> joined;  // keys, answer
  for (const auto& [key, answer] : answers) {
    bool found = false;
    for (auto& [keys, same] : joined)
      if (same == answer) {
        keys += " | " + key;
        found = true;
      }
    if (!found) joined.emplace_back(key, answer);
  }
  std::string text = comment + name + "() {\n  case " + subject + " in\n";
  // The answer stands in double quotes in the shell text: "$1" is expanded when the function runs,
  // while the backslash of "\." is kept. With no answers the case has no branches and the function
  // prints nothing.
  for (const auto& [keys, answer] : joined)
    text += "    " + keys + ") printf '%s\\n' \"" + answer + "\" ;;\n";
  return text + "  esac\n}\n";
}

std::string Tables() {
  const auto& table = CommandTable();
  std::string commands, programOptions;
  // Starts and ends with a space so that the search below matches whole names: " --a " is not
  // found inside " --all ". A flag shared by several commands is thus listed once. --help is put
  // in by hand because ParseCommand handles it itself, before it looks at the entry's options.
  std::string flags = " --help ";
  std::vector<std::pair<std::string, std::string>> aliases, options, values, forms, operands;
  for (const CommandEntry& entry : table) {
    commands += (commands.empty() ? "" : " ") + std::string(entry.name);
    if (entry.alias) {
      commands += " " + std::string(entry.alias);
      programOptions += std::string(entry.alias) + " ";
      aliases.emplace_back(entry.alias, entry.name);
    }
    std::string names;
    for (const OptionHelp& option : entry.options) {
      names += option.name + " ";
      // A null shown marks a flag, which goes into the common list; an option with a value gets
      // its own key, command and option joined by ":".
      if (!option.shown) {
        if (flags.find(" " + option.name + " ") == std::string::npos) flags += option.name + " ";
      } else {
        values.emplace_back(std::string(entry.name) + ":" + option.name, Offer(option.value));
      }
    }
    options.emplace_back(entry.name, names + "--help");
    for (std::size_t i = 0; i < entry.operands.size(); ++i)
      operands.emplace_back(std::string(entry.name) + ":" + std::to_string(i + 1),
                            Offer(entry.operands[i].completion));
    if (entry.otherForm) {
      // The first option of the other form selects it, as in ParseCommand, so that list must not
      // be empty. Its operands are keyed by command and option joined, which keeps them apart from
      // the operands of the command's own form.
      const std::string chooser = entry.otherForm->options.front();
      forms.emplace_back(entry.name, chooser);
      for (std::size_t i = 0; i < entry.otherForm->operands.size(); ++i)
        operands.emplace_back(std::string(entry.name) + chooser + ":" + std::to_string(i + 1),
                              Offer(entry.otherForm->operands[i].completion));
    }
  }
  for (const ProgramOption& option : ProgramOptions())
    for (const char* name : option.names)
      if (std::string_view(name) != "--") programOptions += std::string(name) + " ";
  // Drops the space after the last name. The string must not be empty here, so the tables have to
  // supply at least one alias or program option.
  programOptions.pop_back();
  // The catch-all must stay last, since a shell case takes the first branch that matches. A word
  // that is no alias comes back unchanged.
  aliases.emplace_back("*", "$1");
  return "# Made from the program's table of commands.\n\n"
         "# The commands, and the options of the program before one.\n"
         "_kestrin_commands=\"" +
         commands +
         "\"\n"
         "_kestrin_program_options=\"" +
         programOptions +
         "\"\n\n"
         "# The options that take no value.\n"
         "_kestrin_flags=\"" +
         flags + "\"\n\n" +
         CaseFunction("_kestrin_command", "# The command that the word $1 names.\n", "$1",
                      aliases) +
         "\n" +
         CaseFunction("_kestrin_options", "# The options of the command $1.\n", "$1", options) +
         "\n" +
         CaseFunction("_kestrin_value",
                      "# What the value of option $2 of command $1 takes, for _kestrin_offer;\n"
                      "# nothing for a word that is no option of the command with a value.\n",
                      "$1:$2", values) +
         "\n" +
         CaseFunction("_kestrin_form",
                      "# The option that chooses the other form of command $1, whose operands\n"
                      "# _kestrin_operand gives under the two joined: render--script.\n",
                      "$1", forms) +
         "\n" +
         CaseFunction("_kestrin_operand",
                      "# What operand $2 (counted from 1) of command $1 takes, for\n"
                      "# _kestrin_offer; nothing past the last.\n",
                      "$1:$2", operands);
}

}  // namespace

std::string BashCompletion(std::string_view script) {
  // The marker has to fill a whole line: it is searched with its newline, and must begin the
  // script or follow another newline.
  const std::size_t at = script.find(std::string(kTablesMarker) + "\n");
  if (at == std::string_view::npos || (at > 0 && script[at - 1] != '\n'))
    throw BashCompletionError("the script has no line '" + std::string(kTablesMarker) + "'");
  // The 1 skips the marker's own newline; Tables ends with one, so the rest of the script still
  // starts on a fresh line.
  return std::string(script.substr(0, at)) + Tables() +
         std::string(script.substr(at + kTablesMarker.size() + 1));
}

}  // namespace kestrin
