/*
 * Carries paths and errors across the border between UTF-8 strings and the system's UTF-16 calls.
 * A path is widened first and then, if long, made absolute and prefixed; an error code becomes one
 * of three fixed phrases plus the system's own text, thrown together as one exception. No state is
 * kept between calls.
 */
#include "platform/windows/Win32.h"

#include "platform/FileIo.h"

namespace kestrin::windows {

namespace {

// Paths at least this long take the long form: MAX_PATH less room for the
// 8.3 name that CreateDirectoryW keeps free.
constexpr std::size_t kLongPath = MAX_PATH - 12;

// text is what gets converted; path only names the file in the error message. The first call
// measures, the second fills.
std::wstring Widen(const std::string& text, const std::string& path) {
  if (text.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) Fail("File not found", path, ::GetLastError());
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), size);
  return wide;
}

}  // namespace

std::wstring SystemPath(const std::string& path) {
  return LongForm(Widen(path, path));
}

std::wstring FullPath(const std::wstring& name) {
  // Asked with no buffer, the system returns the size with the closing null; on success the second
  // call returns the length without it: 5, then 4 for "C:\a".
  const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return name;
  std::wstring full(size, L'\0');
  const DWORD got = ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  // The current directory can change between the two calls, so a relative name may no longer fit;
  // got is then a needed size, not a length.
  if (got == 0 || got >= size) return name;
  full.resize(got);
  return full;
}

std::wstring LongForm(const std::wstring& name) {
  // A name already prefixed passes through unchanged, so applying this twice is harmless.
  if (name.size() < kLongPath || name.starts_with(L"\\\\?\\") || name.starts_with(L"\\\\.\\"))
    return name;
  // The long form is taken as it stands, so it must be the full path.
  const std::wstring full = FullPath(name);
  // A share keeps one prefix: "\\server\share\f" loses its first two backslashes and becomes
  // "\\?\UNC\server\share\f".
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string narrow(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                        nullptr, nullptr);
  return narrow;
}

std::string Reason(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD size = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, err, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // The system allocated buffer, so its text is copied before LocalFree releases it.
  std::wstring text = size > 0 && buffer ? std::wstring(buffer, size) : std::wstring();
  if (buffer) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  if (text.empty()) return "error " + std::to_string(err);
  return Utf8(text);
}

const char* WordsFor(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_NO_UNICODE_TRANSLATION:
      return "File not found";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "Disk full";
    default:  // ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION and the rest
      return "File access denied";
  }
}

// err comes by value because the calls made while building the message may overwrite the thread's
// last error.
void Fail(const char* words, const std::string& path, DWORD err) {
  throw InOutError(FileErrorText(words, path, Reason(err)));
}

}  // namespace kestrin::windows
