// What the Windows files of platform/ share: UTF-8 paths made UTF-16 for the
// system's W calls, and the run time's words with the system's reason for an
// error code. Not for use outside platform/.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "platform/SystemFile.h"

namespace kestrin::windows {

// path (UTF-8) as the system takes it: UTF-16, and in the long form
// ("\\?\C:\...") when it is longer than the system's usual limit. A path
// that is not UTF-8 names no file: "File not found".
std::wstring SystemPath(const std::string& path);

// name made absolute, with "\" only and no "." or ".."; as it is when the
// system cannot.
std::wstring FullPath(const std::wstring& name);

// name in the long form when it is longer than the system's usual limit.
std::wstring LongForm(const std::wstring& name);

// UTF-16 text as UTF-8.
std::string Utf8(const std::wstring& text);

// The system's text for an error code, in UTF-8, without its line end.
std::string Reason(DWORD err);

// "File not found", "Disk full" or "File access denied" for an error code.
const char* WordsFor(DWORD err);

// An InOutError: words, path and the system's reason for err.
[[noreturn]] void Fail(const char* words, const std::string& path, DWORD err);

inline HANDLE HandleOf(const sys::File& file) {
  return reinterpret_cast<HANDLE>(file.get());
}

}  // namespace kestrin::windows
