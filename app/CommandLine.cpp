#include "app/CommandLine.h"

#include <filesystem>
#include <iostream>

#include "app/CommandHelp.h"
#include "app/Commands.h"
#include "app/MistypedCommand.h"
#include "app/editor/EditorStart.h"
#include "platform/Utf8Path.h"

#ifndef KESTRIN_VERSION
#define KESTRIN_VERSION "unknown"
#endif

namespace kestrin {

namespace {

CommandLine Usage(std::string problem) {
  CommandLine line;
  line.what = CommandLine::What::UsageError;
  line.problem = std::move(problem);
  return line;
}

// The value of an option, or null when it is not given.
const std::string* Option(const GivenOptions& options, const std::string& name) {
  for (const auto& [n, v] : options)
    if (n == name) return &v;
  return nullptr;
}

// Whether name is anything on disk: a file, a folder, a device.
bool Exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(Utf8Path(name), ec);
}

// A usage error on err: one line saying what is wrong, then where to look.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "kestrin: " << problem << "\nTry 'kestrin --help' for more information.\n";
  return kExitUsage;
}

// The arguments after a command's name, as typed: its operands and its
// options, each known to the command and given once with a value.
CommandLine ParseCommand(const CommandEntry& entry, const std::vector<std::string>& arguments) {
  const std::string& typed = arguments.front();
  std::vector<std::string> operands;
  GivenOptions options;
  // A lone "--" ends the options, so that a text or file name may start with "--".
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (optionsEnded) {
      operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    if (a.rfind("--", 0) == 0) {
      const auto equals = a.find('=');
      const std::string name = a.substr(0, equals);
      if (name == "--help") {
        if (equals != std::string::npos) return Usage("option '--help' takes no value");
        CommandLine help;
        help.what = CommandLine::What::CommandHelp;
        help.entry = &entry;
        return help;
      }
      const auto* option = entry.Option(name);
      if (!option) return Usage("unknown option '" + name + "' for '" + entry.name + "'");
      if (!option->shown) {  // a flag
        if (equals != std::string::npos) return Usage("option '" + name + "' takes no value");
        if (Option(options, name)) return Usage("option '" + name + "' given twice");
        options.emplace_back(name, std::string());
        continue;
      }
      std::string value;
      if (equals != std::string::npos) {
        value = a.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      // An empty value, as from an unset variable in a script, is no value.
      if (value.empty()) return Usage("option '" + name + "' needs a value");
      // A script that gives one twice has a mistake in it: neither is taken.
      if (!option->repeats && Option(options, name))
        return Usage("option '" + name + "' given twice");
      options.emplace_back(name, value);
      continue;
    }
    operands.push_back(a);
  }
  // The other form, when its first option is given; its options are its own.
  const CommandForm* form = nullptr;
  std::string formName = typed;
  if (const auto& other = entry.otherForm) {
    if (Option(options, other->options.front())) {
      form = &*other;
      formName = typed + " " + other->options.front();
      for (std::size_t i = 1; i < other->needed; ++i)
        if (!Option(options, other->options[i]))
          return Usage("'" + formName + "' needs '" + other->options[i] + "'");
    } else {
      for (const char* name : other->options)
        if (Option(options, name))
          return Usage("option '" + std::string(name) + "' is for '" + typed + " " +
                       other->options.front() + "'");
    }
  }
  const std::size_t wanted = form ? form->operands.size() : entry.operands.size();
  if (operands.size() != wanted)
    return Usage("'" + formName + "' takes " + std::to_string(wanted) + " arguments, not " +
                 std::to_string(operands.size()));
  auto read = entry.read(operands, options);
  if (auto* problem = std::get_if<std::string>(&read)) return Usage(std::move(*problem));
  CommandLine line;
  line.what = CommandLine::What::Command;
  line.command = std::get<ReadyCommand>(std::move(read));
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (arguments.empty()) return line;
  const std::string& first = arguments[0];
  if (first == "--help" || first == "-h") {
    if (arguments.size() > 1) return Usage("'" + first + "' takes no arguments");
    line.what = CommandLine::What::Help;
    return line;
  }
  if (first == "--version") {
    if (arguments.size() > 1) return Usage("'--version' takes no arguments");
    line.what = CommandLine::What::Version;
    return line;
  }
  if (const CommandEntry* entry = FindCommand(first)) return ParseCommand(*entry, arguments);
  // Not a command: the editor, with a font file and the toolkit's options.
  const EditorArguments editor = ReadEditorArguments(arguments);
  if (!editor.fontFile.empty() && !Exists(editor.fontFile)) {
    const CommandEntry* meant = NearestCommand(editor.fontFile);
    if (meant || editor.moreNames)
      return Usage("unknown command '" + editor.fontFile + "'" +
                   (meant ? "; did you mean '" + std::string(meant->name) + "'?" : ""));
  }
  if (!editor.problem.empty()) return Usage(editor.problem);
  return line;
}

std::string UsageText() {
  return R"(Usage: kestrin [font file]        open the editor, with the font file if given
       kestrin --lang CODE [font file]
                                  the editor in another language: fr, pt_BR, ...
       kestrin <command> [arguments]

Commands for build scripts (no window is opened):
)" + CommandsHelp() +
         "\nOptions:\n" + ProgramOptionsHelp() +
         R"(
Each command's options, with what they do: kestrin <command> --help.

Exit codes: 0 success, 1 a file or data problem (one line on standard error names
the file and the problem; no output file is created or changed), 2 a usage error.
)";
}

int RunProgram(const std::vector<std::string>& programArguments) {
  const std::string programName = programArguments.empty() ? "kestrin" : programArguments[0];
  const std::vector<std::string> arguments(
      programArguments.begin() + (programArguments.empty() ? 0 : 1), programArguments.end());
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.what) {
    case CommandLine::What::Help:
      std::cout << UsageText();
      return kExitOk;
    case CommandLine::What::CommandHelp:
      std::cout << CommandHelp(*line.entry);
      return kExitOk;
    case CommandLine::What::Version:
      std::cout << "kestrin " << KESTRIN_VERSION << "\n";
      return kExitOk;
    case CommandLine::What::UsageError:
      return UsageError(std::cerr, line.problem);
    case CommandLine::What::Command:
      return line.command(std::cout, std::cerr);
    case CommandLine::What::Editor:
      break;
  }
  return OpenEditor(programName, arguments, std::cerr);
}

}  // namespace kestrin
