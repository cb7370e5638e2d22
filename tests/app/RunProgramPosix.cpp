/*
 * Starts a program with posix_spawn, waits for it to end and turns its wait status into an
 * Outcome. The redirections are file actions carried out in the child, so the test's own streams
 * stay as they are. ProgramEnvironment prepares the variables before the start; TakeText collects
 * the captured text once waitpid has returned.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "RunKestrin.h"

extern char** environ;

namespace kestrin::test {

namespace {

// The environment without the display and the toolkit platform, with
// meanwhile's values in place of the test's own.
std::vector<std::string> ProgramEnvironment(const Meanwhile& meanwhile) {
  std::vector<std::string> env;
  // The "=" is part of the compared prefix, so "PATH=/x" replaces PATH but leaves PATHEXT alone.
  auto replaced = [&](const std::string& s) {
    return std::any_of(meanwhile.env.begin(), meanwhile.env.end(), [&](const std::string& m) {
      return s.rfind(m.substr(0, m.find('=') + 1), 0) == 0;
    });
  };
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
        s.rfind("QT_QPA_PLATFORM=", 0) != 0 && !replaced(s))
      env.push_back(s);
  }
  env.insert(env.end(), meanwhile.env.begin(), meanwhile.env.end());
  return env;
}

// The file's text, and the file gone; nothing when the output went elsewhere.
std::string TakeText(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::string();
  auto b = ReadBytes(path);
  std::filesystem::remove(path);
  return std::string(b.begin(), b.end());
}

}  // namespace

Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const TempDir& dir, const std::string& stdoutPath, const Meanwhile& meanwhile) {
  const std::string errPath = dir.file(".stderr"), outPath = dir.file(".stdout");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (stdoutPath.empty())
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  else
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY, 0);
  std::vector<std::string> env = ProgramEnvironment(meanwhile);
  // These arrays only point into program, args and env, which must stay unchanged until the spawn;
  // each ends with the null pointer that posix_spawn needs.
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so strerror gets that and not errno.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
    std::error_code ec;
    std::filesystem::remove(errPath, ec);
    std::filesystem::remove(outPath, ec);
    return {-1, "", ""};
  }
  // Before waitpid the child is not yet reaped, so its process id cannot have passed to another
  // process.
  if (meanwhile.act) meanwhile.act(pid);
  int status = 0;
  waitpid(pid, &status, 0);
  // A program killed by signal 9 gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), TakeText(errPath),
          TakeText(outPath)};
}

}  // namespace kestrin::test
