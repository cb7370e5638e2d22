// Replacing a file on Windows: a hidden temporary file beside the target,
// ".<name>.kestrin-XXXXXX.tmp", open without sharing the right to delete
// from its making until just before MoveFileExW puts it in the target's
// place. One that a killed program left is open in no program, and the next
// replacement in the folder removes it.
#include <atomic>
#include <string_view>

#include "platform/FileIo.h"
#include "platform/SystemFile.h"
#include "platform/windows/Interruption.h"
#include "platform/windows/Win32.h"

// After windows.h, which it needs.
#include <bcrypt.h>

namespace kestrin::sys {

using windows::Fail;
using windows::HandleOf;
using windows::InterruptionsHeldBack;

namespace {

constexpr wchar_t kTag[] = L".kestrin-";
constexpr wchar_t kEnd[] = L".tmp";
constexpr std::size_t kSuffixLength = 6;

// The attributes a replacement keeps; read-only is refused before.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool IsSuffixLetter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
}

// Six letters or digits from the system's random numbers.
std::wstring RandomSuffix() {
  static constexpr wchar_t kChars[] =
      L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<std::uint64_t> counter = 0;
  std::uint64_t bits = 0;
  if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&bits), sizeof bits,
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    // A name that is taken only means another try.
    bits = ::GetTickCount64() ^ std::uint64_t{::GetCurrentProcessId()} << 40 ^
           ++counter * 0x9E3779B97F4A7C15u;
  }
  std::wstring suffix(kSuffixLength, L'X');
  for (wchar_t& c : suffix) {
    c = kChars[bits % (std::size(kChars) - 1)];
    bits /= std::size(kChars) - 1;
  }
  return suffix;
}

// Whether name is one of our temporary files: ".", a name, the tag, six
// letters or digits, ".tmp".
bool IsTemporaryName(std::wstring_view name) {
  const std::size_t tail = std::size(kTag) - 1 + kSuffixLength + std::size(kEnd) - 1;
  if (name.size() < 2 + tail || name.front() != L'.' || !name.ends_with(kEnd)) return false;
  const std::wstring_view end = name.substr(name.size() - tail);
  if (!end.starts_with(kTag)) return false;
  for (wchar_t c : end.substr(std::size(kTag) - 1, kSuffixLength))
    if (!IsSuffixLetter(c)) return false;
  return true;
}

// A temporary file is closed a moment before its rename: one written this
// recently may be another program's in that moment, and is left for later.
constexpr ULONGLONG kLeftAfter = 10ull * 10'000'000;  // 10 seconds in FILETIME's 100 ns

ULONGLONG Ticks(const FILETIME& time) {
  return ULONGLONG{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

// Removes the temporary files that killed programs left in folder. One that a
// running program has open cannot be removed (it is open without sharing the
// right to delete), and stays.
void RemoveLeftTemporaryFiles(const std::wstring& folder) {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = windows::LongForm(folder + L"\\.*" + kTag + L"*" + kEnd);
  HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        IsTemporaryName(found.cFileName) && Ticks(found.ftLastWriteTime) + kLeftAfter < Ticks(now))
      ::DeleteFileW(windows::LongForm(folder + L"\\" + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// The file that a link (a reparse point) at name leads to, as a full path.
std::wstring FinalPath(const std::wstring& name, const std::string& path) {
  const File file(reinterpret_cast<File::Native>(::CreateFileW(
      name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  if (file.get() == File::kNone) {
    const DWORD err = ::GetLastError();
    Fail(windows::WordsFor(err), path, err);
  }
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got =
        ::GetFinalPathNameByHandleW(HandleOf(file), final.data(), static_cast<DWORD>(final.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (got == 0) Fail("File access denied", path, ::GetLastError());
    if (got < final.size()) {
      final.resize(got);
      return final;
    }
    final.resize(got);  // got is the size needed
  }
}

}  // namespace

struct Replacement::State {
  std::string path;     // as the caller named it, for messages
  std::wstring target;  // the file to replace (a link's target), a full path
  std::wstring temp;    // the temporary file's name
  File file;
  int slot = -1;  // where the file is remembered for an interruption
  DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
  bool renamed = false;

  void OpenTemporary(const std::wstring& folder, const std::wstring& name);
};

Replacement::Replacement(const std::string& path, bool mustExist)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.path = path;
  if (path.empty()) Fail("File not found", path, ERROR_PATH_NOT_FOUND);
  std::wstring name = windows::SystemPath(path);

  WIN32_FILE_ATTRIBUTE_DATA old{};
  if (::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &old)) {
    if ((old.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      // A link stays; the file it leads to is replaced.
      name = FinalPath(name, path);
      if (!::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &old))
        Fail("File access denied", path, ::GetLastError());
    }
    if ((old.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
      Fail("File access denied", path, ERROR_ACCESS_DENIED);
    s.attributes |= old.dwFileAttributes & kKeptAttributes;
  } else {
    const DWORD err = ::GetLastError();
    if (err != ERROR_FILE_NOT_FOUND || mustExist) Fail(windows::WordsFor(err), path, err);
  }

  s.target = windows::FullPath(name);
  const std::size_t cut = s.target.find_last_of(L"\\/");
  if (cut == std::wstring::npos) Fail("File not found", path, ERROR_INVALID_NAME);
  const std::wstring folder = s.target.substr(0, cut);
  RemoveLeftTemporaryFiles(folder);
  s.OpenTemporary(folder, s.target.substr(cut + 1));
}

void Replacement::State::OpenTemporary(const std::wstring& folder, const std::wstring& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = windows::LongForm(folder + L"\\." + name + kTag + RandomSuffix() + kEnd);
    // Made and remembered before the console's handler can look. Open
    // without sharing the right to delete, which tells it from one left.
    InterruptionsHeldBack held;
    const HANDLE made =
        ::CreateFileW(temp.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (made != INVALID_HANDLE_VALUE) {
      file = File(reinterpret_cast<File::Native>(made));
      slot = windows::RememberTemporaryFile(made);
      return;
    }
    const DWORD err = ::GetLastError();
    if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
      Fail(windows::WordsFor(err), path, err);
  }
  Fail("File access denied", path, ERROR_FILE_EXISTS);
}

Replacement::~Replacement() {
  State& s = *state_;
  if (s.renamed || s.temp.empty()) return;
  InterruptionsHeldBack held;
  const bool marked = s.file.get() != File::kNone && windows::RemoveWhenClosed(HandleOf(s.file));
  windows::ForgetTemporaryFile(s.slot);  // before the handle goes
  s.file = File();
  if (!marked) ::DeleteFileW(s.temp.c_str());
}

const File& Replacement::file() const {
  return state_->file;
}

void Replacement::Commit() {
  State& s = *state_;
  const HANDLE file = HandleOf(s.file);
  FILE_BASIC_INFO basic{};  // times of 0 stay as they are
  basic.FileAttributes = s.attributes;
  if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic))
    Fail("File access denied", s.path, ::GetLastError());
  if (!::FlushFileBuffers(file)) {
    const DWORD err = ::GetLastError();
    Fail(windows::WordsFor(err), s.path, err);
  }

  {
    // From the closing to the rename's end the console's handler waits: the
    // target is then new and nothing is left behind. The handle goes first,
    // for the rename, and so that the target is never held open by us.
    InterruptionsHeldBack held;
    windows::ForgetTemporaryFile(s.slot);
    s.slot = -1;
    s.file = File();
    if (!::MoveFileExW(s.temp.c_str(), windows::LongForm(s.target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD err = ::GetLastError();
      Fail(windows::WordsFor(err), s.path, err);
    }
    s.renamed = true;
  }
}

}  // namespace kestrin::sys
