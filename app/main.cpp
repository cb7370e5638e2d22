// The program's entry: `-i <font file> <rom file>` inserts a font file into a
// ROM image with no window; any other command line opens the editor.
#include <cstring>
#include <iostream>

#include "app/BatchInsert.h"
#include "ui/Editor.h"

int main(int argc, char** argv) {
  // Exactly "-i", case-sensitive, and exactly three arguments.
  if (argc == 4 && std::strcmp(argv[1], "-i") == 0)
    return kestrin::RunBatchInsert(argv[2], argv[3], std::cerr);
  return kestrin::RunEditor(argc, argv);
}
