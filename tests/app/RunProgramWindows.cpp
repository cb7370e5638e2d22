/*
 * Starts a program with CreateProcessW on inheritable file handles, waits for it and builds an
 * Outcome from its exit code and the captured files. UTF-8 text is widened on the way in: the
 * command line, the paths and the added variables. ProgramEnvironment supplies one block of
 * null-terminated entries, and TakeText reads the capture files after the process has ended.
 */
#include <windows.h>

#include <cwchar>
#include <cwctype>

#include "RunKestrin.h"
#include "app/ProgramArguments.h"
#include "app/WideText.h"

namespace kestrin::test {

namespace {

// The name of a "NAME=value" entry in upper case: Windows compares names
// without regard to case.
std::wstring NameOf(const std::wstring& entry) {
  // The search starts at 1 because Windows keeps entries such as "=C:=C:\dir", whose name "=C:"
  // itself begins with the equals sign.
  std::wstring name = entry.substr(0, entry.find(L'=', 1));
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name;
}

// The environment block without the display and the toolkit platform, with
// meanwhile's values in place of the test's own.
std::wstring ProgramEnvironment(const Meanwhile& meanwhile) {
  std::vector<std::wstring> added;
  for (const std::string& e : meanwhile.env) added.push_back(Wide(e));
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  // Entries lie one after another, each with its own null, and an empty one ends the list; hence
  // the step of length plus one.
  for (const wchar_t* e = strings; *e; e += std::wcslen(e) + 1) {
    const std::wstring entry(e);
    const std::wstring name = NameOf(entry);
    const bool replaced = std::any_of(added.begin(), added.end(),
                                      [&](const std::wstring& a) { return NameOf(a) == name; });
    if (name == L"DISPLAY" || name == L"WAYLAND_DISPLAY" || name == L"QT_QPA_PLATFORM" || replaced)
      continue;
    block += entry;
    block += L'\0';
  }
  FreeEnvironmentStringsW(strings);
  for (const std::wstring& a : added) {
    block += a;
    block += L'\0';
  }
  // This second null in a row marks the end of the block.
  block += L'\0';
  return block;
}

// A file the program inherits as one of its standard streams.
HANDLE Inherited(const std::string& path, DWORD access, DWORD disposition) {
  // TRUE makes the handle inheritable; without it the child could not use the handle given in its
  // startup information.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Gives an empty string if the file was never made, as when standard output went to stdoutPath. A
// failed removal is ignored through ec instead of thrown.
std::string TakeText(const std::string& path) {
  const std::filesystem::path file = Utf8Path(path);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::string();
  auto b = ReadBytes(path);
  std::filesystem::remove(file, ec);
  return std::string(b.begin(), b.end());
}

}  // namespace

Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const TempDir& dir, const std::string& stdoutPath, const Meanwhile& meanwhile) {
  // Only records a failure: the program is still run, and act is not called.
  if (meanwhile.act) ADD_FAILURE() << "a running program can only be acted on on Linux";
  const std::string errPath = dir.file(".stderr"), outPath = dir.file(".stdout");
  HANDLE err = Inherited(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  // OPEN_EXISTING fails on a missing stdoutPath, while the capture file is made anew.
  HANDLE out = stdoutPath.empty() ? Inherited(outPath, GENERIC_WRITE, CREATE_ALWAYS)
                                  : Inherited(stdoutPath, GENERIC_WRITE, OPEN_EXISTING);
  HANDLE in = Inherited("NUL", GENERIC_READ, OPEN_EXISTING);

  std::vector<std::string> line{program};
  line.insert(line.end(), args.begin(), args.end());
  // CreateProcessW may write into its command line, so it gets a buffer of its own that can be
  // changed.
  std::wstring commandLine = Wide(WindowsCommandLine(line));
  std::wstring environment = ProgramEnvironment(meanwhile);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(Wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process);
  // Read before the CloseHandle calls, which could replace the error.
  const DWORD startError = GetLastError();
  // The child holds its own inherited copies, so the test's can be closed whether or not the start
  // succeeded.
  for (HANDLE h : {err, out, in})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!started) {
    ADD_FAILURE() << "cannot start " << program << ": error " << startError;
    // Called only to remove the files; the text is dropped.
    TakeText(errPath);
    TakeText(outPath);
    return {-1, "", ""};
  }
  CloseHandle(process.hThread);
  // Until the process ends its exit code reads as STILL_ACTIVE and its output may be incomplete.
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  // Codes above 0x7FFFFFFF come out negative: an access violation, 0xC0000005, is -1073741819.
  return {static_cast<int>(code), TakeText(errPath), TakeText(outPath)};
}

}  // namespace kestrin::test
