/*
 * Patches files with PatchFileAtomic and checks that the outcome is either the whole file with the
 * patches in it or, on a refusal, the old bytes and an unchanged folder. The suite runs once for
 * each way of copying in kWays, which SetUp makes the first to try through a global. TearDown puts
 * that global and the simulated write failure back, so no test passes its settings on to the next.
 */
#include "platform/FilePatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "TempDir.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::RandomBytes;

using test::ReadBytes;
using test::TempDir;
using test::Utf8Path;
using test::WriteBytes;
using testing::PatchCopy;

// Gives the name for failure messages and, stripped of punctuation, for the names of the test
// instances. Whatever is neither of the first two ways counts as read/write.
std::string ExpectedWay(PatchCopy way) {
  switch (way) {
    case PatchCopy::Clone:
      return "clone";
    case PatchCopy::CopyFileRange:
      return "copy_file_range";
    default:
      return "read/write";
  }
}

// Every test runs with each first way of copying.
class FilePatchTest : public ::testing::TestWithParam<PatchCopy> {
 protected:
  void SetUp() override { testing::FirstPatchCopy = GetParam(); }
  void TearDown() override {
    testing::FirstPatchCopy = PatchCopy::Clone;
    testing::FailWriteAfter.reset();
  }

  // Expects an InOutError whose message starts with words, ": " and path,
  // and the file and folder as they were.
  void ExpectRefused(const std::string& path, std::span<const FilePatch> patches,
                     const std::string& words, const std::vector<std::uint8_t>& before) {
    // Listed before the call, so that a temporary file left behind shows up as an extra entry
    // afterwards.
    const auto entries = dir.entries();
    try {
      PatchFileAtomic(path, patches);
      ADD_FAILURE() << "patched";
    } catch (const InOutError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(words + ": " + path)) << e.what();
    }
    // A missing file or a folder has no bytes to compare; callers pass an empty before for those.
    if (std::filesystem::is_regular_file(path)) {
      EXPECT_EQ(ReadBytes(path), before);
    }
    EXPECT_EQ(dir.entries(), entries);
  }

  TempDir dir;
};

TEST_P(FilePatchTest, WritesThePatchesIntoACopyOfTheWholeFile) {
  const std::string path = dir.file("rom.gba");
  // Larger than one chunk of the read/write copy, not a multiple of it.
  auto bytes = RandomBytes(3 * (1 << 20) + 1234, 1);
  WriteBytes(path, bytes);
  const auto a = RandomBytes(6272, 2), b = RandomBytes(6272, 3), c = RandomBytes(10, 4);
  const std::uint64_t end = bytes.size();
  // The fourth patch starts 6000 bytes into b, which is 6272 long, so it overwrites ten bytes that
  // the second has written. The last one is empty and starts exactly at the end, which is still in
  // range.
  const FilePatch patches[] = {{0, a}, {0x1B018, b}, {end - 10, c}, {0x1B018 + 6000, c}, {end, {}}};
  PatchFileAtomic(path, patches);

  for (const FilePatch& p : patches) std::ranges::copy(p.Bytes, bytes.begin() + p.Offset);
  EXPECT_EQ(ReadBytes(path), bytes);  // the later of two overlapping patches wins
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  // The file system may not support the way asked for, and the copy then falls back to a later
  // one. So the way used need only be no earlier than the parameter, which relies on the
  // enumerators standing in the order in which the ways are tried.
  EXPECT_GE(testing::LastPatchCopy, GetParam()) << ExpectedWay(testing::LastPatchCopy);
}

TEST_P(FilePatchTest, EmptyFileAndNoPatchesGiveTheSameFile) {
  const std::string empty = dir.file("empty.gba"), some = dir.file("some.gba");
  WriteBytes(empty, {});
  WriteBytes(some, {1, 2, 3});
  PatchFileAtomic(empty, {});
  PatchFileAtomic(some, {});
  EXPECT_EQ(ReadBytes(empty), std::vector<std::uint8_t>{});
  EXPECT_EQ(ReadBytes(some), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"empty.gba", "some.gba"}));
}

TEST_P(FilePatchTest, PatchBeyondTheEndIsRefusedBeforeAnythingIsWritten) {
  const std::string path = dir.file("rom.gba");
  const auto bytes = RandomBytes(100, 5);
  WriteBytes(path, bytes);
  const std::vector<std::uint8_t> one = {0xEE}, two = {0xEE, 0xEE};
  // With 100 bytes, one byte at 100 and two at 99 both end at 101, and an empty patch at 101
  // starts past the end. The largest offset plus one wraps round to 0, so a check that merely adds
  // offset and size would let it through. Each pair also holds a valid patch, before or after the
  // bad one, which must not be written either.
  const FilePatch beyond[][2] = {{{0, one}, {100, one}},
                                 {{99, two}, {0, one}},
                                 {{101, {}}, {0, one}},
                                 {{~std::uint64_t{0}, one}, {0, one}}};
  for (const auto& patches : beyond) ExpectRefused(path, patches, "Read beyond end of file", bytes);
}

TEST_P(FilePatchTest, FailureHalfwayLeavesTheFileWhole) {
  const std::string path = dir.file("rom.gba");
  const auto bytes = RandomBytes(5000, 6);
  WriteBytes(path, bytes);
  const auto patch = RandomBytes(300, 7);
  const FilePatch patches[] = {{10, patch}, {2000, patch}};
  testing::FailWriteAfter = 400;  // inside the second patch
  ExpectRefused(path, patches, "Disk full", bytes);
}

TEST_P(FilePatchTest, MissingReadOnlyOrFolderTargetsAreRefused) {
  const std::vector<std::uint8_t> one = {1};
  const FilePatch patches[] = {{0, one}};
  ExpectRefused(dir.file("missing.gba"), patches, "File not found", {});
  ExpectRefused(dir.path(), patches, "File access denied", {});

  const std::string locked = dir.file("locked.gba");
  WriteBytes(locked, {5, 6});
  // On POSIX, renaming over a file asks for write permission on the folder, not on the file.
  // Replacing the target would therefore succeed by itself, and the refusal has to come from
  // looking at the target's own permissions.
  std::filesystem::permissions(Utf8Path(locked),
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  ExpectRefused(locked, patches, "File access denied", {5, 6});
}

TEST_P(FilePatchTest, KeepsPermissionsAndSymbolicLinks) {
  std::filesystem::create_directory(dir.file("real"));
  const std::string real = dir.file("real/rom.gba"), link = dir.file("link.gba");
  WriteBytes(real, {1, 2, 3, 4});
#ifndef _WIN32  // Windows has no such bits; its attributes are kept, see WindowsFileTest
  // Mode 0640 differs from the 0600 usual for temporary files and from the common default of 0644,
  // so a replacement that kept its own mode would be noticed.
  const auto permissions = std::filesystem::perms::owner_read |
                           std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
  std::filesystem::permissions(real, permissions);
#endif
  std::error_code ec;
  // The relative target is resolved from the folder that holds the link, not from the working
  // directory.
  std::filesystem::create_symlink("real/rom.gba", link, ec);
  if (ec || !std::filesystem::is_symlink(link))
    GTEST_SKIP() << "no symbolic links here: " << ec.message();  // Windows without the right
  const std::vector<std::uint8_t> nine = {9};
  const FilePatch patches[] = {{2, nine}};
  PatchFileAtomic(link, patches);
  // A rename onto the link's own name would turn it into a plain file and leave the real one
  // unpatched, so both are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), (std::vector<std::uint8_t>{1, 2, 9, 4}));
#ifndef _WIN32
  EXPECT_EQ(std::filesystem::status(real).permissions(), permissions);
#endif
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.gba", "real"}));
  EXPECT_EQ(std::filesystem::directory_iterator(dir.file("real"))->path().filename(), "rom.gba");
}

#ifdef _WIN32
// Windows reads and writes, whatever is asked.
const PatchCopy kWays[] = {PatchCopy::ReadWrite};
#else
const PatchCopy kWays[] = {PatchCopy::Clone, PatchCopy::CopyFileRange, PatchCopy::ReadWrite};
#endif
INSTANTIATE_TEST_SUITE_P(Ways, FilePatchTest, ::testing::ValuesIn(kWays), [](const auto& param) {
  std::string name = ExpectedWay(param.param);
  // Test names may not hold a slash, and underscores are discouraged: read/write becomes readwrite
  // and copy_file_range becomes copyfilerange.
  std::erase_if(name, [](char ch) { return !std::isalnum(ch); });
  return name;
});

}  // namespace
}  // namespace kestrin
