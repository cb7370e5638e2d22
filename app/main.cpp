// The program's entry: the command line decides between a command for build
// scripts and the editor, before any GUI object exists.
#include "app/CommandLine.h"
#include "app/ProgramArguments.h"
#include "platform/Interruption.h"

int main(int argc, char** argv) {
  // Ctrl+C or a build tool's SIGTERM leaves the file being written as it was,
  // and nothing beside it. The editor, started by exec, gets its own handling.
  kestrin::RemoveTemporaryFilesOnInterruption();
  // After it: on Windows, Ctrl+C puts the console's code page back first.
  kestrin::UseUtf8Output();
  return kestrin::RunProgram(kestrin::ProgramArguments(argc, argv));
}
