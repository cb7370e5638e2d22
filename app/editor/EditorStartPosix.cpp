// The handover on Linux and the like: this process becomes the editor, which
// so keeps the process, its exit code and its signals.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/editor/EditorStart.h"

namespace kestrin {

namespace {

// True where the editor's window can be shown: a display, or a toolkit
// platform named in the environment or among the arguments.
bool CanOpenWindow(const std::vector<std::string>& arguments) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
    return a == "-platform" || a == "--platform" || a.rfind("-platform=", 0) == 0 ||
           a.rfind("--platform=", 0) == 0;
  });
}

}  // namespace

int OpenEditor(const std::string& programName, const std::vector<std::string>& arguments,
               std::ostream& err) {
  if (!CanOpenWindow(arguments)) {
    err << "kestrin: cannot open the editor window: no display\n";
    return 1;
  }
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string editor =
      (ec ? std::filesystem::path(programName).parent_path() : self.parent_path()) /
      "kestrin-editor";
  std::vector<char*> argv{const_cast<char*>(editor.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(editor.c_str(), argv.data());
  err << "kestrin: cannot start the editor: " << editor << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace kestrin
