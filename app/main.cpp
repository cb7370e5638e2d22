// The program's entry: the command line decides between a command for build
// scripts and the editor, before any GUI object exists.
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  return kestrin::RunProgram(argc, argv);
}
