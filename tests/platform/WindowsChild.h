// A second run of this test program, for the current test alone, as a child
// process: how a test on Windows, which has no fork, plays another program.
// The test body asks ChildFolder() first and, in the child, does the child's
// part there.
#pragma once

#include <optional>
#include <string>

namespace kestrin::test {

class ChildProcess {
 public:
  // Starts the child with folder (UTF-8) for ChildFolder(); flags as
  // CreateProcessW takes them (CREATE_NO_WINDOW gives it a console of its own).
  explicit ChildProcess(const std::string& folder, unsigned long flags = 0);
  ~ChildProcess();  // ends it if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits up to ms for its end: its exit code, or nothing while it runs.
  std::optional<unsigned long> Wait(unsigned long ms);
  // Ends it at once, as a crash or the task manager would.
  void Kill();

 private:
  void* process_ = nullptr;
};

// The folder given to this process when it runs as a child, else nothing.
std::optional<std::string> ChildFolder();

// In the child: sleeps until the test kills it.
[[noreturn]] void WaitToBeKilled();

// Waits up to ms for the file at path to appear.
bool WaitForFile(const std::string& path, unsigned long ms);

}  // namespace kestrin::test
