#include "ui/Editor.h"

#include <iostream>

namespace kestrin {

int RunEditor(int, char**) {
  std::cerr << "kestrin: the editor window is not built yet; use -i <font file> <rom file>\n";
  return 2;
}

}  // namespace kestrin
