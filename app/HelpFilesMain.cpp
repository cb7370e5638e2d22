// kestrin-help-files, run by the build: the manual page and the bash
// completion of kestrin, made from its table of commands and the page's
// prose or the completion's script, so that they never drift from it.
//
//   kestrin-help-files man <page template> <page>
//   kestrin-help-files completion <script template> <script>
#include <cstdio>
#include <exception>
#include <string>

#include "app/BashCompletion.h"
#include "app/ManualPage.h"
#include "platform/FileIo.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "man" && kind != "completion") {
    std::fprintf(stderr, "usage: %s man|completion <template> <output>\n", argv[0]);
    return 2;
  }
  try {
    const auto bytes = kestrin::ReadFileBytes(argv[2]);
    const std::string source(bytes.begin(), bytes.end());
    const std::string made =
        kind == "man" ? kestrin::ManualPage(source) : kestrin::BashCompletion(source);
    kestrin::WriteFileAtomic(
        argv[3], std::span(reinterpret_cast<const std::uint8_t*>(made.data()), made.size()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], e.what());
    return 1;
  }
  return 0;
}
