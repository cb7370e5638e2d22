// The handover on Windows, which cannot replace a process: the editor runs as
// a process of its own, and this one waits for it and ends with its exit
// code. Windows always has a screen, so there is nothing to check first.
#include <windows.h>

#include <string>

#include "app/ProgramArguments.h"
#include "app/WideText.h"
#include "app/editor/EditorStart.h"

namespace kestrin {

namespace {

// The system's words for an error code, without the line end it adds.
std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return Utf8(message);
}

// This program's folder, from the system rather than from how it was named.
std::wstring OwnFolder(const std::string& programName) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      path = Wide(programName);
      break;
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

}  // namespace

int OpenEditor(const std::string& programName, const std::vector<std::string>& arguments,
               std::ostream& err) {
  const std::wstring editor = OwnFolder(programName) + L"kestrin-editor.exe";
  std::vector<std::string> line{Utf8(editor)};
  line.insert(line.end(), arguments.begin(), arguments.end());
  std::wstring commandLine = Wide(WindowsCommandLine(line));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(editor.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    err << "kestrin: cannot start the editor: " << Utf8(editor) << ": "
        << SystemMessage(GetLastError()) << "\n";
    return 1;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace kestrin
