// The editor's own program, which `kestrin` starts when no command is given.
#include <string>
#include <vector>

#include "ui/Editor.h"

int main(int argc, char** argv) {
  // The arguments as the user gave them, before the toolkit takes its own.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return kestrin::RunEditor(argc, argv, arguments);
}
