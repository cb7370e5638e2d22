// The editor's own program, which `kestrin` starts when no command is given.
#include "app/editor/EditorApplication.h"

int main(int argc, char** argv) {
  return kestrin::RunEditor(argc, argv);
}
