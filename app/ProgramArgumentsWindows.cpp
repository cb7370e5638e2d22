// The arguments from the wide command line, and the console in UTF-8.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "app/ProgramArguments.h"
#include "app/WideText.h"

namespace kestrin {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

namespace {

// The console's code page belongs to the console, which the shell and the
// programs after this one share: it is put back as it was at the end.
UINT gConsoleCodePage = 0;

void RestoreConsoleCodePage() {
  if (gConsoleCodePage != 0) SetConsoleOutputCP(gConsoleCodePage);
}

BOOL WINAPI RestoreConsoleCodePageOnEvent(DWORD) {
  RestoreConsoleCodePage();
  return FALSE;  // the handlers registered before this one end the program
}

}  // namespace

void UseUtf8Output() {
  if (const UINT old = GetConsoleOutputCP(); old != 0 && old != CP_UTF8) {
    gConsoleCodePage = old;
    SetConsoleOutputCP(CP_UTF8);
    std::atexit(RestoreConsoleCodePage);
    // Called before the ones registered earlier, such as the one that ends
    // the program on Ctrl+C.
    SetConsoleCtrlHandler(RestoreConsoleCodePageOnEvent, TRUE);
  }
  // Binary: the text is written with "\n" alone, as on every other system,
  // so that a script sees the same bytes here and there.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace kestrin
