/*
 * Looks for kestrin-editor in the folder of the running executable, read from /proc/self/exe, or
 * in that of argv[0] when the link cannot be read.
 */
#include "app/EditorStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace kestrin {

int StartEditor(char** argv, std::ostream& err) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string editor =
      (ec ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) / "kestrin-editor";
  // The pointer leads into editor, which has to stay alive and unchanged until execv.
  argv[0] = const_cast<char*>(editor.c_str());
  ::execv(editor.c_str(), argv);
  err << "kestrin: cannot start the editor: " << editor << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace kestrin
