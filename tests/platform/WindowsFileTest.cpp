// What the file layer does on Windows alone: UTF-16 names at the system,
// temporary files that killed programs left, files that others hold open,
// attributes, long paths and the system's reasons in the error texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FilePatch.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::Utf8Path;
using test::WriteBytes;

const std::vector<std::uint8_t> kOld = {1, 2, 3, 4};
const std::vector<std::uint8_t> kNew = {9, 8, 7, 6, 5};

std::wstring Wide(const std::string& path) {
  return Utf8Path(path).wstring();
}

// An open handle on path that closes itself.
struct Opened {
  Opened(const std::string& path, DWORD access, DWORD sharing, DWORD creation, DWORD flags = 0)
      : handle(::CreateFileW(Wide(path).c_str(), access, sharing, nullptr, creation, flags,
                             nullptr)) {}
  ~Opened() {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
  HANDLE handle;
};

// The system's own text for err, as the error texts should carry it: UTF-8,
// without the line end. Its words differ between Windows and wine.
std::string SystemText(DWORD err) {
  wchar_t text[512] = {};
  DWORD size = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                err, 0, text, 512, nullptr);
  while (size > 0 && (text[size - 1] == L'\r' || text[size - 1] == L'\n')) --size;
  const std::u8string utf8 = std::filesystem::path(std::wstring(text, size)).u8string();
  return std::string(utf8.begin(), utf8.end());
}

// Expects "<words>: <path> (<the system's text for err>)"; any text when err
// is 0.
template <typename Call>
void ExpectErrorWithReason(Call call, const std::string& words, const std::string& path,
                           DWORD err) {
  try {
    call();
    ADD_FAILURE() << "no error; expected " << words;
  } catch (const InOutError& e) {
    const std::string message = e.what();
    const std::string start = words + ": " + path + " (";
    ASSERT_TRUE(message.starts_with(start) && message.ends_with(")")) << message;
    const std::string reason = message.substr(start.size(), message.size() - start.size() - 1);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << message;
    if (err != 0) {
      EXPECT_EQ(reason, SystemText(err));
    }
  }
}

// Sets the file's last write an hour back.
void MakeOld(const std::string& path) {
  Opened file(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
              OPEN_EXISTING);
  ASSERT_NE(file.handle, INVALID_HANDLE_VALUE) << path;
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER time{};
  time.LowPart = now.dwLowDateTime;
  time.HighPart = now.dwHighDateTime;
  time.QuadPart -= 3600ull * 10'000'000;
  const FILETIME old{time.LowPart, time.HighPart};
  ASSERT_TRUE(::SetFileTime(file.handle, nullptr, nullptr, &old));
}

class AtomicWriteOnWindowsTest : public ::testing::Test {
 protected:
  void TearDown() override { testing::FailWriteAfter.reset(); }
  TempDir dir;
};

TEST_F(AtomicWriteOnWindowsTest, LeftTemporaryFilesGoWithTheNextWriteButOnesInUseStay) {
  const std::string target = dir.file("font.kft");
  WriteBytes(target, kOld);
  // Two that killed programs left a while ago, of this target and another.
  for (const char* left : {".font.kft.kestrin-Ab3dE9.tmp", ".rom.gba.kestrin-ZZZZZZ.tmp"}) {
    WriteBytes(dir.file(left), kNew);
    MakeOld(dir.file(left));
  }
  // One written a moment ago: it may be another writer's, closed just before
  // its rename, and stays for a later write.
  const std::string recent = ".rom.gba.kestrin-n0w0n0.tmp";
  WriteBytes(dir.file(recent), kNew);
  // One that a running writer has open, as ours are: without sharing the
  // right to delete.
  const std::string live = dir.file(".pal.act.kestrin-q1w2e3.tmp");
  Opened writer(live, GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, CREATE_NEW);
  ASSERT_NE(writer.handle, INVALID_HANDLE_VALUE);
  // Others' files that only look alike.
  const std::vector<std::string> others = {
      ".font.kft.kestrin-Ab3dE.tmp", "font.kft.kestrin-Ab3dE9.tmp",
      ".font.kft.kestrin-Ab3dE9.tmp.bak", ".font.kft.kestrin-Ab-dE9.tmp"};
  for (const std::string& other : others) WriteBytes(dir.file(other), kNew);

  for (const std::string& other : others) MakeOld(dir.file(other));
  MakeOld(live);

  WriteFileAtomic(target, kNew);
  EXPECT_EQ(ReadBytes(target), kNew);
  std::vector<std::string> expected = others;
  expected.push_back(recent);
  expected.push_back(".pal.act.kestrin-q1w2e3.tmp");
  expected.push_back("font.kft");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.entries(), expected);
}

TEST_F(AtomicWriteOnWindowsTest, NewFileIsNotHiddenThoughItsTemporaryFileWas) {
  const std::string target = dir.file("rom.gba");
  WriteFileAtomic(target, kNew);
  const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_ARCHIVE, 0u);
}

TEST_F(AtomicWriteOnWindowsTest, HiddenAndSystemAttributesAreKept) {
  const std::string target = dir.file("font.kft");
  WriteBytes(target, kOld);
  ASSERT_TRUE(
      ::SetFileAttributesW(Wide(target).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  WriteFileAtomic(target, kNew);
  const std::vector<std::uint8_t> one = {0xEE};
  const FilePatch patches[] = {{0, one}};
  PatchFileAtomic(target, patches);
  EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{0xEE, 8, 7, 6, 5}));
  const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
  EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
}

TEST_F(AtomicWriteOnWindowsTest, TargetOpenWithoutSharingIsRefusedAndKept) {
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  const std::vector<std::uint8_t> one = {0xEE};
  const FilePatch patches[] = {{0, one}};
  {
    // Another program reads it and lets no one else at it.
    Opened other(target, GENERIC_READ, 0, OPEN_EXISTING);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
    ExpectErrorWithReason([&] { WriteFileAtomic(target, kNew); }, "File access denied", target, 0);
    ExpectErrorWithReason([&] { PatchFileAtomic(target, patches); }, "File access denied", target,
                          0);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  }
  EXPECT_EQ(ReadBytes(target), kOld);
  {
    // One that shares reading and writing but not replacing.
    Opened other(target, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    EXPECT_THROW(WriteFileAtomic(target, kNew), InOutError);
  }
  EXPECT_EQ(ReadBytes(target), kOld);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
}

TEST_F(AtomicWriteOnWindowsTest, ErrorsSayTheSystemsReason) {
  const std::string missing = dir.file("missing.kft");
  ExpectErrorWithReason([&] { ReadFileBytes(missing); }, "File not found", missing,
                        ERROR_FILE_NOT_FOUND);
  const std::string inMissingFolder = dir.file("missing/font.kft");
  ExpectErrorWithReason([&] { WriteFileAtomic(inMissingFolder, kNew); }, "File not found",
                        inMissingFolder, ERROR_PATH_NOT_FOUND);
  const std::string locked = dir.file("locked.gba");
  WriteBytes(locked, kOld);
  ASSERT_TRUE(::SetFileAttributesW(Wide(locked).c_str(), FILE_ATTRIBUTE_READONLY));
  ExpectErrorWithReason([&] { WriteFileAtomic(locked, kNew); }, "File access denied", locked,
                        ERROR_ACCESS_DENIED);
  const std::string full = dir.file("full.kft");
  testing::FailWriteAfter = 1;
  ExpectErrorWithReason([&] { WriteFileAtomic(full, kNew); }, "Disk full", full, ERROR_DISK_FULL);
  // A name that is not UTF-8 names no file.
  const std::string notUtf8 = dir.file("font\xC5.kft");
  ExpectErrorWithReason([&] { ReadFileBytes(notUtf8); }, "File not found", notUtf8,
                        ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_FALSE(FileExists(notUtf8));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"locked.gba"});
}

TEST_F(AtomicWriteOnWindowsTest, Utf8NamesReachTheSystemAsUtf16) {
  // "ł" and "字" as UTF-8; the system must see U+0142 and U+5B57.
  const std::string path = dir.file("\xC5\x82\xE5\xAD\x97.kft");
  WriteFileAtomic(path, kNew);
  const std::wstring wide = Wide(dir.path()) + L"\\\x0142\x5B57.kft";
  EXPECT_NE(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
  Opened made(dir.file("\xE3\x81\x82.act"), GENERIC_WRITE, 0, CREATE_NEW);  // "あ"
  ASSERT_NE(made.handle, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(FileExists(dir.file("\xE3\x81\x82.act")));
  EXPECT_EQ(ReadFileBytes(path), kNew);
}

TEST_F(AtomicWriteOnWindowsTest, PathsLongerThanTheUsualLimitWork) {
  // Made and removed in the long form, which std::filesystem does not use
  // by itself.
  std::string folder = dir.path();
  std::replace(folder.begin(), folder.end(), '/', '\\');
  const std::string top = "\\\\?\\" + folder + "\\" + std::string(40, 'f');
  std::string longForm = "\\\\?\\" + folder;
  while (longForm.size() < 300) {
    longForm += "\\" + std::string(40, 'f');
    ASSERT_TRUE(std::filesystem::create_directory(Utf8Path(longForm))) << longForm;
  }
  folder = longForm.substr(4);
  const std::string path = folder + "/" + std::string(30, 'n') + ".kft";
  WriteFileAtomic(path, kOld);
  WriteFileAtomic(path, kNew);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), kNew);
  const std::vector<std::uint8_t> one = {0xEE};
  const FilePatch patches[] = {{1, one}};
  PatchFileAtomic(path, patches);
  EXPECT_EQ(ReadFileRange(path, 0, 3), (std::vector<std::uint8_t>{9, 0xEE, 7}));
  std::error_code ec;
  std::filesystem::remove_all(Utf8Path(top), ec);
}

}  // namespace
}  // namespace kestrin
