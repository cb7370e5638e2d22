// The program's front door, run before any GUI object exists: help, version,
// the commands for build scripts, or the editor.
#pragma once

#include <string>
#include <vector>

#include "app/CommandTable.h"

namespace kestrin {

// What the command line asks for.
struct CommandLine {
  enum class What { Editor, Help, CommandHelp, Version, Command, UsageError } what = What::Editor;
  ReadyCommand command;                 // for Command: the command with its values read
  const CommandEntry* entry = nullptr;  // for CommandHelp: the command asked about
  std::string problem;                  // for UsageError: one line saying what is wrong
};

// Reads the arguments after the program's name. A first word that is no
// command and names no file is taken for a mistyped command, and refused,
// when another name follows it or it is near a command's name; otherwise it
// is the font file the editor opens, a new one if it does not exist.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text of --help.
std::string UsageText();

// The whole program: parses, then prints help or version, runs a command, or
// starts the editor, a program of its own so that the commands never load
// the GUI toolkit. Returns the exit code: 0 success, 1 a file or data
// problem, 2 usage. programArguments are UTF-8, the program's name first.
int RunProgram(const std::vector<std::string>& programArguments);

}  // namespace kestrin
