// The program's front door, run before any GUI object exists: help, version,
// the commands for build scripts, or the editor.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kestrin {

// What the command line asks for.
struct CommandLine {
  enum class What { Editor, Help, Version, Command, UsageError } what = What::Editor;
  std::string command;                                       // "insert", "extract", ...
  std::vector<std::string> operands;                         // the command's file names and texts
  std::vector<std::pair<std::string, std::string>> options;  // ("--font", "2")
  std::string problem;  // for UsageError: one line saying what is wrong
};

// Reads the arguments after the program's name. "-i" is "insert".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text of --help.
std::string UsageText();

// Runs a parsed command (What::Command), with its messages on err and any
// report on out; returns the exit code: 0 success, 1 a file or data problem,
// 2 usage.
int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

// The whole program: parses, then prints help or version, runs a command, or
// starts the editor, a program of its own so that the commands never load
// the GUI toolkit. Returns the exit code.
int RunProgram(int argc, char** argv);

}  // namespace kestrin
