// Scripts in the form that script inserters read (Atlas and the tools that
// read its files, as dumpers such as Cartographer write them): "#" lines are
// the inserter's commands, "//" lines are comments, and a line end of the
// file is not text; only codes and tokens end the game's lines. Commands
// name the table files the text after them is read through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

enum class ScriptForm : std::uint8_t {
  Plain,  // every line end of the file ends a line of the game
  Atlas,  // an inserter script
};

// "plain" or "atlas", or nothing.
std::optional<ScriptForm> ScriptFormNamed(std::string_view name);

// True for a line that is an inserter's command: "#" then letters then "(".
bool IsInserterCommand(std::string_view line);

// True for a line that an inserter script does not insert: a command (any
// line whose first character is "#"), a comment ("//" after any spaces), or
// a line of nothing but spaces and tabs.
bool IsInserterNonText(std::string_view line);

// The form a script seems to be in: Atlas when its first line that is
// neither blank nor a "//" comment is a command, else plain.
ScriptForm DetectScriptForm(std::string_view text);

// A table file that the script names: #VAR(Name, TABLE) declares the name,
// #ADDTBL("file", Name) gives it a file.
struct NamedTable {
  std::string name;
  std::string file;  // as the script writes it, relative to the script's folder
  std::size_t line = 0;
};

// #ACTIVETBL(Name): the table for the text after the command line.
struct TableSwitch {
  std::size_t at = 0;     // the command line's first byte in the script
  std::size_t line = 0;   // 1-based
  std::size_t table = 0;  // index into InserterCommands::tables
};

struct InserterCommands {
  std::vector<NamedTable> tables;
  std::vector<TableSwitch> switches;  // in the order of the script
};

// Reads the table commands of an inserter script (a byte-order mark at its
// start skipped; any line end). Other commands are skipped, and so is a "//"
// comment after a command. Throws ScriptFileError naming scriptFile and the
// line for a table command it cannot read: #ADDTBL without a quoted file and
// a name, or #ACTIVETBL of a name that has no file.
InserterCommands ReadInserterCommands(std::string_view text, const std::string& scriptFile);

// The text of the game line that is bytes [begin, end) of an inserter
// script: what lies between, without line ends, commands and comments.
std::string InserterLineText(std::string_view text, std::size_t begin, std::size_t end);

}  // namespace kestrin
