/*
 * Reads scripts that mix text with "#Name(...)" commands and "//" comments. One pass tells which
 * form a script has, and another collects the table commands as a list of tables and the places
 * where the active one switches. InserterLineText then gives the text of one game line, which may
 * run over several file lines, without the commands and comments between them. The same line tests
 * serve these steps, so a change to one of them shifts what counts as text.
 */
#include "script/InserterScript.h"

#include <algorithm>
#include <iterator>

#include "script/ScriptFileError.h"
#include "script/TextFileLines.h"

namespace kestrin {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsComment(std::string_view line) {
  return Trimmed(line).starts_with("//");
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), IsSpace);
}

// Setting bit 0x20 folds the case of ASCII letters and leaves digits as they are. That is enough
// for command names, which hold nothing else; other characters could be confused, such as "@" with
// "`".
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20);
         });
}

// A command line taken apart: its name and its arguments, a quoted one
// without its quotes. Nothing when the line is not "#Name(...)".
struct Command {
  std::string_view name;
  std::vector<std::string> arguments;
  bool quoted[2] = {false, false};
};

// Splits the arguments at commas outside quotes and stops at the first ")" outside quotes,
// ignoring what follows it. #ADDTBL("a,b.tbl", Main) gives "a,b.tbl", marked as quoted, and
// "Main". Empty parentheses give one empty argument, not none, so callers test for empty text as
// well as for the count.
std::optional<Command> ParseCommand(std::string_view line) {
  if (!IsInserterCommand(line)) return std::nullopt;
  Command command;
  // The loop below has no bounds check: IsInserterCommand has already found a "(" that ends the
  // name.
  std::size_t i = 1;
  while (IsLetter(line[i]) || (line[i] >= '0' && line[i] <= '9')) ++i;
  command.name = line.substr(1, i - 1);
  ++i;  // "("
  std::string argument;
  bool inQuotes = false, quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"')
        inQuotes = false;
      else
        argument += c;
      continue;
    }
    if (c == '"') {
      argument.clear();  // the spaces before the quotes
      inQuotes = quoted = true;
    } else if (c == ',' || c == ')') {
      // Before the push, the size is this argument's index; the array has room for two flags, so
      // later arguments get none.
      if (command.arguments.size() < 2) command.quoted[command.arguments.size()] = quoted;
      // Quoted text keeps its outer spaces, while bare text is trimmed.
      command.arguments.emplace_back(quoted ? argument : std::string(Trimmed(argument)));
      argument.clear();
      quoted = false;
      // A character between a closing quote and the next comma or parenthesis is dropped, as
      // quoted stays set until then.
      if (c == ')') return command;
    } else if (!quoted) {
      argument += c;
    }
  }
  return std::nullopt;  // no closing parenthesis
}

}  // namespace

std::optional<ScriptForm> ScriptFormNamed(std::string_view name) {
  if (name == "plain") return ScriptForm::Plain;
  if (name == "atlas") return ScriptForm::Atlas;
  return std::nullopt;
}

bool IsInserterCommand(std::string_view line) {
  if (line.size() < 3 || line[0] != '#' || !IsLetter(line[1])) return false;
  std::size_t i = 1;
  while (i < line.size() && (IsLetter(line[i]) || (line[i] >= '0' && line[i] <= '9'))) ++i;
  return i < line.size() && line[i] == '(';
}

// Broader than IsInserterCommand: "#note" is no command, yet it is not text either.
bool IsInserterNonText(std::string_view line) {
  return line.starts_with('#') || IsComment(line) || IsBlank(line);
}

ScriptForm DetectScriptForm(std::string_view text) {
  std::optional<ScriptForm> form;
  ForEachTextLine(text, [&form](std::string_view line, std::size_t) {
    // The first line that is neither blank nor a comment decides, and later ones are passed over.
    // A script that opens with "#note" is Plain, as no parenthesis follows the name.
    if (form || IsBlank(line) || IsComment(line)) return;
    form = IsInserterCommand(line) ? ScriptForm::Atlas : ScriptForm::Plain;
  });
  return form.value_or(ScriptForm::Plain);
}

InserterCommands ReadInserterCommands(std::string_view text, const std::string& scriptFile) {
  InserterCommands commands;
  const auto tableNamed = [&commands](std::string_view name) {
    // The last file given to a name is the one that name stands for from there on.
    const auto found = std::find_if(commands.tables.rbegin(), commands.tables.rend(),
                                    [name](const NamedTable& t) { return t.name == name; });
    // base() points one past the element found, hence the step back. Without a match it would be
    // begin(), which has nothing before it, so that case is handled apart. With "Main" at indexes
    // 0 and 2, the result is 2.
    return found == commands.tables.rend() ? commands.tables.end() : std::prev(found.base());
  };
  ForEachTextLine(text, [&](std::string_view line, std::size_t number) {
    if (!line.starts_with('#')) return;
    const std::optional<Command> command = ParseCommand(line);
    // A "#" line that does not parse as a command is passed over without an error.
    if (!command) return;
    const std::vector<std::string>& args = command->arguments;
    if (SameLetters(command->name, "ADDTBL")) {
      if (args.size() != 2 || !command->quoted[0] || args[0].empty() || args[1].empty())
        throw ScriptFileError(scriptFile, number,
                              "#ADDTBL takes a quoted table file and a name: #ADDTBL(\"game.tbl\", "
                              "Table)");
      commands.tables.push_back({args[1], args[0], number});
    } else if (SameLetters(command->name, "ACTIVETBL")) {
      if (args.size() != 1 || args[0].empty())
        throw ScriptFileError(scriptFile, number, "#ACTIVETBL takes the name of a table");
      const auto known = tableNamed(args[0]);
      if (known == commands.tables.end())
        throw ScriptFileError(scriptFile, number,
                              "#ACTIVETBL(" + args[0] + ") names no table that #ADDTBL has given");
      // The offset is a pointer difference, so line must be a view into text itself. The table is
      // kept as an index because a later #ADDTBL may reallocate the vector and leave iterators
      // dangling.
      commands.switches.push_back({static_cast<std::size_t>(line.data() - text.data()), number,
                                   static_cast<std::size_t>(known - commands.tables.begin())});
    }
  });
  return commands;
}

// Joins the pieces of [begin, end) with nothing in between: "Good \n// note\nday" gives "Good
// day". A space between words has to be in the script itself.
std::string InserterLineText(std::string_view text, std::size_t begin, std::size_t end) {
  std::string out;
  std::size_t pos = begin;
  bool lineStart = false;  // begin is the game line's first character, never a line's start
  while (pos < end) {
    // Looked for in the game line's bytes only: a file line may hold many.
    const std::size_t lineEnd = std::min(text.substr(0, end).find_first_of("\r\n", pos), end);
    const std::string_view piece = text.substr(pos, lineEnd - pos);
    // The first piece is kept whatever it looks like, so a game line that begins with "#" partway
    // through a file line keeps that text.
    if (!lineStart || !IsInserterNonText(piece)) out.append(piece);
    pos = lineEnd;
    // When no line end was found, pos is already end and the loop finishes.
    if (pos < end) pos += LineEndLength(text, pos);
    lineStart = true;
  }
  return out;
}

}  // namespace kestrin
