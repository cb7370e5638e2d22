// The arguments as the system gives them: already UTF-8 bytes.
#include "app/ProgramArguments.h"

namespace kestrin {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseUtf8Output() {}

}  // namespace kestrin
