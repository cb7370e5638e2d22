// The toolkit's options before the font file, as in "kestrin -reverse
// font.kft", ask for the editor and are no usage error: with no display the
// program says it cannot open the window and exits 1, not 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "font/FontFile.h"

extern char** environ;

namespace kestrin::test {
namespace {

struct Exit {
  int code = -1;
  std::string err;
};

// Runs the program with no display in its environment.
Exit RunWithoutDisplay(const std::vector<std::string>& args, const TempDir& dir) {
  const std::string errPath = dir.file("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
        s.rfind("QT_QPA_PLATFORM=", 0) != 0)
      envp.push_back(*e);
  }
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(KESTRIN_EXE)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  Exit result;
  const int spawned = posix_spawn(&pid, KESTRIN_EXE, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0);
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const auto bytes = ReadBytes(errPath);
  result.err.assign(bytes.begin(), bytes.end());
  return result;
}

TEST(EditorArgumentsTest, ToolkitOptionsBeforeTheFontFileAskForTheEditor) {
  TempDir dir;
  const std::string font = dir.file("font.kft");
  WriteBytes(font, std::vector<std::uint8_t>(kFontFileBytes, 0));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-reverse", font},
        std::vector<std::string>{"-style", "fusion", font}}) {
    SCOPED_TRACE(args.front());
    const Exit r = RunWithoutDisplay(args, dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "kestrin: cannot open the editor window: no display\n");
  }
}

}  // namespace
}  // namespace kestrin::test
