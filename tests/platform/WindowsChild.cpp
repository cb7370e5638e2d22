/*
 * Runs this test program again as a child, filtered to the current test, so that one test body
 * plays both sides. The constructor hands the folder over in an environment variable; ChildFolder
 * finds it in the child and nothing in the parent, which is how the body knows its side. The
 * parent then waits for a file or an exit code, or kills the child.
 */
#include "WindowsChild.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <stdexcept>

#include "TempDir.h"

namespace kestrin::test {

namespace {

constexpr wchar_t kFolderVariable[] = L"KESTRIN_TEST_CHILD_FOLDER";

std::wstring Wide(const std::string& text) {
  return Utf8Path(text).wstring();
}

}  // namespace

ChildProcess::ChildProcess(const std::string& folder, unsigned long flags) {
  wchar_t program[MAX_PATH * 4];
  const DWORD length =
      ::GetModuleFileNameW(nullptr, program, static_cast<DWORD>(std::size(program)));
  // A result as long as the buffer means the path was cut short.
  if (length == 0 || length >= std::size(program))
    throw std::runtime_error("cannot find this program");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The path is quoted because it may hold spaces. Suite and test names include any parameter
  // suffix, so the child runs the same instance.
  std::wstring command = L"\"" + std::wstring(program, length) + L"\" --gtest_filter=" +
                         Wide(std::string(test->test_suite_name()) + "." + test->name());
  // The environment is inherited: set for the child's start alone.
  ::SetEnvironmentVariableW(kFolderVariable, Wide(folder).c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer.
  const BOOL made = ::CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, flags,
                                     nullptr, nullptr, &startup, &started);
  ::SetEnvironmentVariableW(kFolderVariable, nullptr);
  if (!made) throw std::runtime_error("cannot start a child: " + std::to_string(::GetLastError()));
  ::CloseHandle(started.hThread);
  process_ = started.hProcess;
}

ChildProcess::~ChildProcess() {
  if (Wait(0)) {
    ::CloseHandle(process_);
    return;
  }
  Kill();
  ::CloseHandle(process_);
}

std::optional<unsigned long> ChildProcess::Wait(unsigned long ms) {
  if (::WaitForSingleObject(process_, ms) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  ::GetExitCodeProcess(process_, &code);
  return code;
}

// TerminateProcess returns without waiting for the end, so the wait makes sure that the process is
// gone when this returns.
void ChildProcess::Kill() {
  ::TerminateProcess(process_, 9);
  ::WaitForSingleObject(process_, INFINITE);
}

std::optional<std::string> ChildFolder() {
  wchar_t folder[MAX_PATH * 4];
  const DWORD length =
      ::GetEnvironmentVariableW(kFolderVariable, folder, static_cast<DWORD>(std::size(folder)));
  // Zero means unset or empty; a value that does not fit returns the size it needs.
  if (length == 0 || length >= std::size(folder)) return std::nullopt;
  const std::u8string text = std::filesystem::path(std::wstring(folder, length)).u8string();
  return std::string(text.begin(), text.end());
}

void WaitToBeKilled() {
  for (;;) ::Sleep(INFINITE);
}

bool WaitForFile(const std::string& path, unsigned long ms) {
  for (unsigned long waited = 0;; waited += 10) {
    if (std::filesystem::exists(Utf8Path(path))) return true;
    // Tested after the look at the file, so even an ms of 0 looks once. Only the sleeps are
    // counted, so the real wait can be longer.
    if (waited >= ms) return false;
    ::Sleep(10);
  }
}

}  // namespace kestrin::test
