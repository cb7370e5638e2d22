/*
 * Checks that a lock on a path has one holder at a time, whether the rival is in this program or
 * another, and that the lock is free again once its holder has been killed. Each test works in a
 * temporary folder of its own. The test with a killed holder exists twice: on POSIX the child is a
 * fork that reports through a pipe, on Windows a second run of this program that reports through a
 * file. Either way the parent waits for the report before it tries the path, or it could get there
 * first and take the lock itself.
 */
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/FileIo.h"

#ifdef _WIN32
#include <windows.h>

#include "WindowsChild.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kestrin {
namespace {

TEST(FileLockTest, OneHolderAtATimeInThisProgramOrAnother) {
  test::TempDir dir;
  const std::string path = dir.file("editor.lock");
  {
    std::optional<FileLock> first = FileLock::TryTake(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::filesystem::exists(path));
    // A second opening is refused, as another program's would be.
    EXPECT_FALSE(FileLock::TryTake(path));
    // The hold travels with the move, so destroying the moved-from object must not let go: the
    // next attempt is refused because moved still lives.
    FileLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(FileLock::TryTake(path));
  }
  // Let go: the file stays and can be taken again.
  EXPECT_TRUE(std::filesystem::exists(path));
  std::optional<FileLock> again = FileLock::TryTake(path);
  ASSERT_TRUE(again);
  again->RemoveFile();
  EXPECT_FALSE(std::filesystem::exists(path));
}

#ifndef _WIN32
TEST(FileLockTest, AProgramKilledLetsGoOfItsLockOnPosix) {
  test::TempDir dir;
  const std::string path = dir.file("editor.lock");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::optional<FileLock> held = FileLock::TryTake(path);
    const char said = held ? '1' : '0';
    // Sent only after the attempt, so the outcome is settled once the parent has read the byte.
    // _exit runs none of the destructors or exit handlers that the fork copied.
    if (write(ready[1], &said, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char said = 0;
  ASSERT_EQ(read(ready[0], &said, 1), 1);
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(said, '1');
  EXPECT_FALSE(FileLock::TryTake(path));
  kill(child, SIGKILL);
  int status = 0;
  // kill only sends the signal; the child may hold the lock until it has really ended, so that is
  // waited for first.
  waitpid(child, &status, 0);
  EXPECT_TRUE(FileLock::TryTake(path));
}
#else
TEST(FileLockTest, AProgramKilledLetsGoOfItsLockOnWindows) {
  if (const auto folder = test::ChildFolder()) {
    // The child: takes the lock, says so, and waits to be killed.
    std::optional<FileLock> held = FileLock::TryTake(*folder + "/editor.lock");
    WriteFileAtomic(*folder + "/said", std::vector<std::uint8_t>{std::uint8_t(held ? 't' : 'r')});
    test::WaitToBeKilled();
  }
  test::TempDir dir;
  const std::string path = dir.file("editor.lock");
  test::ChildProcess child(dir.path(), CREATE_NO_WINDOW);  // its output unseen
  // Wine starts a program in a second or so; a busy machine takes longer.
  ASSERT_TRUE(test::WaitForFile(dir.file("said"), 60'000));
  ASSERT_EQ(test::ReadBytes(dir.file("said")), std::vector<std::uint8_t>{'t'});
  EXPECT_FALSE(FileLock::TryTake(path));
  child.Kill();
  EXPECT_TRUE(FileLock::TryTake(path));
}
#endif

TEST(FileLockTest, AFileThatCannotBeMadeIsAnError) {
  test::TempDir dir;
  const std::string path = dir.file("missing/editor.lock");
  try {
    FileLock::TryTake(path);
    ADD_FAILURE() << "taken";
  } catch (const InOutError& e) {
    // rfind from position 0 can match only at the start, so more text may follow the path.
    EXPECT_EQ(std::string(e.what()).rfind("File not found: " + path, 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace kestrin
