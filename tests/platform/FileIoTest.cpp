/*
 * These tests cover reading whole files, prefixes and ranges, and replacing a file atomically: a
 * target ends up with either its old or its new contents, and no temporary file stays behind. The
 * atomic tests run once for each way of making the temporary file, chosen by a parameter. Hooks in
 * the testing namespace make a write fail or refuse unnamed temporary files; they outlive a single
 * test, so each fixture that may set them resets them in TearDown. Errors are checked by the words
 * and the path in the InOutError message.
 */
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::Utf8Path;
using test::WriteBytes;

// The two differ in length and in each of the first four bytes, so a partly overwritten file
// equals neither.
const std::vector<std::uint8_t> kOld = {1, 2, 3, 4};
const std::vector<std::uint8_t> kNew = {9, 8, 7, 6, 5, 4, 3, 2, 1};

// Expects call to throw InOutError whose message starts with words, ": " and
// path.
template <typename Call>
void ExpectError(Call call, const std::string& words, const std::string& path) {
  try {
    call();
    // Reached only when call returned normally. An exception of another type is not caught here
    // and fails the test by itself.
    ADD_FAILURE() << "no error; expected " << words;
  } catch (const InOutError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(words + ": " + path)) << e.what();
  }
}

// Takes away the three write bits and leaves the others, so the file can still be read for the
// checks.
void MakeReadOnly(const std::string& path) {
  std::filesystem::permissions(Utf8Path(path),
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
}

class FileIoTest : public ::testing::Test {
 protected:
  void TearDown() override { testing::FailWriteAfter.reset(); }
  TempDir dir;
};

#ifndef _WIN32
// Whether the file system under folder has unnamed temporary files.
bool HasUnnamedFiles(const std::string& folder) {
  // O_TMPFILE takes a folder, not a file name, and needs an access mode that can write. The file
  // never gets a name, so closing it is enough to remove it.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}
#endif

// The atomic writes with each way of making the temporary file: the system's
// first choice (nullopt) and, on POSIX, as on a file system that refuses an
// unnamed one with the errno given.
class AtomicWriteTest : public ::testing::TestWithParam<std::optional<int>> {
 protected:
  void SetUp() override {
#ifndef _WIN32
    // Set before the test body runs, so it holds for each write the body makes. nullopt leaves the
    // system's own choice in place.
    testing::UnnamedTempFileError = GetParam();
    // Only the nullopt case needs a file system with unnamed files; the others simulate a refusal
    // and run anywhere. A skip in SetUp keeps the test body from running.
    if (!GetParam() && !HasUnnamedFiles(dir.path()))
      GTEST_SKIP() << "no unnamed temporary files on this file system";
#endif
  }
  void TearDown() override {
    testing::FailWriteAfter.reset();
#ifndef _WIN32
    testing::UnnamedTempFileError.reset();
#endif
  }
  // Whether the last write's temporary file began without a name, as the
  // parameter asks.
  void ExpectTheAskedTemporaryFile() {
#ifndef _WIN32
    // The ! asks whether the optional is empty, not whether the errno is zero: nullopt expects an
    // unnamed file, and any errno expects a named one.
    EXPECT_EQ(testing::LastTempFileUnnamed, !GetParam());
#endif
  }
  TempDir dir;
};

TEST_P(AtomicWriteTest, WriteCreatesAndReplacesLeavingNoTemporaryFile) {
  const std::string target = dir.file("font.kft");
  WriteFileAtomic(target, kOld);
  EXPECT_EQ(ReadBytes(target), kOld);
  // The first write had no target to replace and this one has, so both ways of putting the file in
  // place are run.
  WriteFileAtomic(target, kNew);
  EXPECT_EQ(ReadBytes(target), kNew);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"font.kft"});
  ExpectTheAskedTemporaryFile();
}

TEST_P(AtomicWriteTest, FailureHalfwayLeavesOldFileWholeAndNoTemporaryFile) {
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  // Makes the write break off before all nine bytes of kNew are out. Had the target been written
  // in place, its old bytes would already be damaged.
  testing::FailWriteAfter = 3;
  ExpectError([&] { WriteFileAtomic(target, kNew); }, "Disk full", target);
  EXPECT_EQ(ReadBytes(target), kOld);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  ExpectTheAskedTemporaryFile();
}

TEST_P(AtomicWriteTest, ReadOnlyTargetIsRefusedAndKept) {
  const std::string target = dir.file("locked.gba");
  WriteBytes(target, kOld);
  // On POSIX, renaming over a file needs write permission on the folder, not on the file, so a
  // read-only target is not protected by the rename itself and the refusal has to be made
  // separately.
  MakeReadOnly(target);
  ExpectError([&] { WriteFileAtomic(target, kNew); }, "File access denied", target);
  EXPECT_EQ(ReadBytes(target), kOld);
  // The refused write must not have lifted the protection on its way either.
  EXPECT_EQ(
      std::filesystem::status(Utf8Path(target)).permissions() & std::filesystem::perms::owner_write,
      std::filesystem::perms::none);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"locked.gba"});
}

TEST_P(AtomicWriteTest, SymbolicLinkIsWrittenThroughAndStaysALink) {
  std::filesystem::create_directory(Utf8Path(dir.file("real")));
  const std::string real = dir.file("real/font.kft");
  const std::string link = dir.file("link.kft");
  WriteBytes(real, kOld);
  std::error_code ec;
  // The link's text is relative and is resolved from the folder that holds the link, not from the
  // working directory.
  std::filesystem::create_symlink(Utf8Path("real/font.kft"), Utf8Path(link), ec);
  if (ec || !std::filesystem::is_symlink(Utf8Path(link)))
    GTEST_SKIP() << "no symbolic links here: " << ec.message();  // Windows without the right
  WriteFileAtomic(link, kNew);
  // A rename onto the link's own path would have put a plain file in its place and left
  // real/font.kft with the old bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(Utf8Path(link)));
  EXPECT_EQ(ReadBytes(real), kNew);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.kft", "real"}));
}

#ifndef _WIN32
// lstat describes the path itself and does not follow a link. EXPECT is used because ASSERT cannot
// stand in a function that returns a value; on failure the zeroed st gives mode 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0);
  return st.st_mode;
}

TEST_P(AtomicWriteTest, ReplacementKeepsPermissionBitsOnPosix) {
  const std::string target = dir.file("pal.act");
  WriteBytes(target, kOld);
  // chmod sets the bits exactly, whatever the umask. The new contents arrive in a new file, which
  // would have its own mode unless the old one is carried over.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  WriteFileAtomic(target, kNew);
  // 07777 removes the file type that st_mode also holds.
  EXPECT_EQ(ModeOf(target) & 07777, 0640u);
  EXPECT_EQ(ReadBytes(target), kNew);
}

// The first value takes the unnamed file and the other three each simulate one errno. The last
// argument names the runs, such as RefusedEISDIR, because GoogleTest wants unique names of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TemporaryFiles, AtomicWriteTest,
                         ::testing::Values(std::nullopt, EOPNOTSUPP, EISDIR, EINVAL),
                         [](const auto& param) {
                           return param.param
                                      ? std::string("Refused") + ::strerrorname_np(*param.param)
                                      : std::string("Unnamed");
                         });
#else
// The hooks for unnamed files are POSIX only, so a single run remains here.
INSTANTIATE_TEST_SUITE_P(TemporaryFiles, AtomicWriteTest, ::testing::Values(std::nullopt),
                         [](const auto&) { return std::string("Hidden"); });
#endif

TEST_F(FileIoTest, FolderAsTargetOrSourceIsAnError) {
  ExpectError([&] { WriteFileAtomic(dir.path(), kNew); }, "File access denied", dir.path());
  ExpectError([&] { ReadFileBytes(dir.path()); }, "File access denied", dir.path());
  // A folder does not count as an existing file, and its size is an empty optional rather than 0.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileSize(dir.path()));
}

TEST_F(FileIoTest, MissingFileOrFolderIsNotFound) {
  const std::string missing = dir.file("missing.kft");
  ExpectError([&] { ReadFileBytes(missing); }, "File not found", missing);
  ExpectError([&] { ReadFilePrefix(missing, 4); }, "File not found", missing);
  EXPECT_FALSE(FileExists(missing));
  EXPECT_FALSE(FileSize(missing));
  const std::string inMissingFolder = dir.file("missing/font.kft");
  // The write does not create the missing folder, as the empty listing below confirms.
  ExpectError([&] { WriteFileAtomic(inMissingFolder, kNew); }, "File not found", inMissingFolder);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

TEST_F(FileIoTest, NamesInAnyScriptAreWrittenAndReadBack) {
  // Polish, Japanese and Chinese letters, in the folder's name and the file's.
  const std::string folder = dir.file("czcionki \xC5\x82\xC3\xB3\xC5\xBC");
  std::filesystem::create_directory(Utf8Path(folder));
  // Names are passed as UTF-8 in a std::string and spelled as bytes here, so the test does not
  // depend on the encoding of the source.
  const std::string name = "\xE3\x83\x95\xE3\x82\xA9\xE3\x83\xB3\xE3\x83\x88\xE5\xAD\x97.kft";
  const std::string path = folder + "/" + name;
  // The first write creates the file and the second replaces it, so both go through the conversion
  // of the name.
  WriteFileAtomic(path, kOld);
  WriteFileAtomic(path, kNew);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(FileSize(path), kNew.size());
  EXPECT_EQ(ReadFileBytes(path), kNew);
  EXPECT_EQ(ReadFileRange(path, 1, 2), (std::vector<std::uint8_t>{8, 7}));
  // The name on the disk is those letters, not their bytes read another way.
  EXPECT_TRUE(std::filesystem::exists(Utf8Path(path)));
  EXPECT_EQ(ReadBytes(path), kNew);
  // Reading back through the same functions would not reveal a wrong name, since writing and
  // reading could misread it alike. The folder's own listing does.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(folder)))
    names.push_back(Utf8Name(entry.path().filename()));
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(FileIoTest, PrefixReadStopsAtTheEndOfAShortFile) {
  const std::string path = dir.file("short.act");
  WriteBytes(path, kNew);
  EXPECT_EQ(ReadFilePrefix(path, 4), std::vector<std::uint8_t>(kNew.begin(), kNew.begin() + 4));
  // Asking for more than the file has gives the nine bytes there are, without an error;
  // ReadFileRange is strict instead.
  EXPECT_EQ(ReadFilePrefix(path, 100), kNew);
}

TEST_F(FileIoTest, RangeReadTakesJustTheRange) {
  const std::string path = dir.file("rom.gba");
  WriteBytes(path, kNew);
  EXPECT_EQ(ReadFileRange(path, 2, 3), (std::vector<std::uint8_t>{7, 6, 5}));
  EXPECT_EQ(ReadFileRange(path, 0, kNew.size()), kNew);
  // An empty range right at the end is still inside the file. One byte further it is refused, as
  // the next test shows.
  EXPECT_EQ(ReadFileRange(path, kNew.size(), 0), std::vector<std::uint8_t>{});
}

TEST_F(FileIoTest, RangeReadPastTheEndNamesTheFile) {
  const std::string path = dir.file("short.gba");
  WriteBytes(path, kNew);
  // The last two pairs catch a check made by plain addition: with a 64-bit size, 2^64 - 1 plus 2
  // wraps to 1, and 1 plus the largest size wraps to 0, and both sums look as if they fit in nine
  // bytes.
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
  // Even an empty range needs the file to exist.
  EXPECT_THROW(ReadFileRange(dir.file("missing.gba"), 0, 0), InOutError);
}

}  // namespace
}  // namespace kestrin
