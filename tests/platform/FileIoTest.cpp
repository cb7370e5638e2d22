#include "platform/FileIo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::vector<std::uint8_t> kOld = {1, 2, 3, 4};
const std::vector<std::uint8_t> kNew = {9, 8, 7, 6, 5, 4, 3, 2, 1};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0);
  return st.st_mode;
}

class FileIoTest : public ::testing::Test {
 protected:
  void TearDown() override { testing::FailWriteAfter.reset(); }
  TempDir dir;
};

// Whether the file system under folder has unnamed temporary files.
bool HasUnnamedFiles(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The atomic writes, with an unnamed temporary file (nullopt) and as on a
// file system that refuses one with the errno given.
class AtomicWriteTest : public ::testing::TestWithParam<std::optional<int>> {
 protected:
  void SetUp() override {
    testing::UnnamedTempFileError = GetParam();
    if (!GetParam() && !HasUnnamedFiles(dir.path()))
      GTEST_SKIP() << "no unnamed temporary files on this file system";
  }
  void TearDown() override {
    testing::FailWriteAfter.reset();
    testing::UnnamedTempFileError.reset();
  }
  TempDir dir;
};

TEST_P(AtomicWriteTest, WriteCreatesAndReplacesLeavingNoTemporaryFile) {
  const std::string target = dir.file("font.kft");
  WriteFileAtomic(target, kOld);
  EXPECT_EQ(ReadBytes(target), kOld);
  WriteFileAtomic(target, kNew);
  EXPECT_EQ(ReadBytes(target), kNew);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
  EXPECT_EQ(testing::LastTempFileUnnamed, !GetParam());
}

TEST_P(AtomicWriteTest, FailureHalfwayLeavesOldFileWholeAndNoTemporaryFile) {
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  testing::FailWriteAfter = 3;
  try {
    WriteFileAtomic(target, kNew);
    FAIL() << "the injected failure did not surface";
  } catch (const InOutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Disk full: " + target, 0), 0u) << e.what();
  }
  EXPECT_EQ(ReadBytes(target), kOld);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  EXPECT_EQ(testing::LastTempFileUnnamed, !GetParam());
}

TEST_P(AtomicWriteTest, ReplacementKeepsPermissionBits) {
  const std::string target = dir.file("pal.act");
  WriteBytes(target, kOld);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  WriteFileAtomic(target, kNew);
  EXPECT_EQ(ModeOf(target) & 07777, 0640u);
  EXPECT_EQ(ReadBytes(target), kNew);
}

TEST_P(AtomicWriteTest, SymbolicLinkIsWrittenThroughAndStaysALink) {
  std::filesystem::create_directory(dir.file("real"));
  const std::string real = dir.file("real/font.kft");
  const std::string link = dir.file("link.kft");
  WriteBytes(real, kOld);
  std::filesystem::create_symlink("real/font.kft", link);
  WriteFileAtomic(link, kNew);
  EXPECT_TRUE(S_ISLNK(ModeOf(link)));
  EXPECT_EQ(ReadBytes(real), kNew);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.kft", "real"}));
}

TEST_P(AtomicWriteTest, ReadOnlyTargetIsRefusedAndKept) {
  const std::string target = dir.file("locked.gba");
  WriteBytes(target, kOld);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  try {
    WriteFileAtomic(target, kNew);
    FAIL() << "a read-only file was replaced";
  } catch (const InOutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File access denied: " + target, 0), 0u) << e.what();
  }
  EXPECT_EQ(ReadBytes(target), kOld);
  EXPECT_EQ(ModeOf(target) & 07777, 0444u);
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, AtomicWriteTest,
                         ::testing::Values(std::nullopt, EOPNOTSUPP, EISDIR, EINVAL),
                         [](const auto& param) {
                           return param.param
                                      ? std::string("Refused") + ::strerrorname_np(*param.param)
                                      : std::string("Unnamed");
                         });

TEST_F(FileIoTest, FolderAsTargetOrSourceIsAnError) {
  EXPECT_THROW(WriteFileAtomic(dir.path(), kNew), InOutError);
  EXPECT_THROW(ReadFileBytes(dir.path()), InOutError);
  EXPECT_FALSE(FileExists(dir.path()));
}

TEST_F(FileIoTest, ReadingAMissingFileNamesIt) {
  const std::string missing = dir.file("missing.kft");
  try {
    ReadFileBytes(missing);
    FAIL();
  } catch (const InOutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File not found: " + missing, 0), 0u) << e.what();
  }
}

TEST_F(FileIoTest, PrefixReadStopsAtTheEndOfAShortFile) {
  const std::string path = dir.file("short.act");
  WriteBytes(path, kNew);
  EXPECT_EQ(ReadFilePrefix(path, 4), std::vector<std::uint8_t>(kNew.begin(), kNew.begin() + 4));
  EXPECT_EQ(ReadFilePrefix(path, 100), kNew);
}

TEST_F(FileIoTest, RangeReadTakesJustTheRange) {
  const std::string path = dir.file("rom.gba");
  WriteBytes(path, kNew);
  EXPECT_EQ(ReadFileRange(path, 2, 3), (std::vector<std::uint8_t>{7, 6, 5}));
  EXPECT_EQ(ReadFileRange(path, 0, kNew.size()), kNew);
  EXPECT_EQ(ReadFileRange(path, kNew.size(), 0), std::vector<std::uint8_t>{});
}

TEST_F(FileIoTest, RangeReadPastTheEndNamesTheFile) {
  const std::string path = dir.file("short.gba");
  WriteBytes(path, kNew);
  const std::pair<std::uint64_t, std::size_t> ranges[] = {{0, kNew.size() + 1},
                                                          {kNew.size(), 1},
                                                          {kNew.size() + 1, 0},
                                                          {~std::uint64_t{0}, 2},
                                                          {1, ~std::size_t{0}}};
  for (auto [offset, size] : ranges) {
    try {
      ReadFileRange(path, offset, size);
      FAIL() << offset << "+" << size;
    } catch (const InOutError& e) {
      EXPECT_EQ(std::string(e.what()), "Read beyond end of file: " + path);
    }
  }
  EXPECT_THROW(ReadFileRange(dir.file("missing.gba"), 0, 0), InOutError);
}

}  // namespace
}  // namespace kestrin
