// A stand-in for kestrin-editor in the start's tests: writes the arguments it
// was given after its name, read as the editor reads them (UTF-8), each
// followed by a zero byte, to the file that KESTRIN_STAND_IN_FILE names, and
// ends with the exit code that KESTRIN_STAND_IN_EXIT gives.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ProgramArguments.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = kestrin::ProgramArguments(argc, argv);
  const char* file = std::getenv("KESTRIN_STAND_IN_FILE");
  const char* code = std::getenv("KESTRIN_STAND_IN_EXIT");
  if (!file || !code) return 125;
  std::FILE* out = std::fopen(file, "wb");
  if (!out) return 126;
  for (std::size_t i = 1; i < arguments.size(); ++i)
    std::fwrite(arguments[i].c_str(), 1, arguments[i].size() + 1, out);
  return std::fclose(out) == 0 ? std::atoi(code) : 127;
}
