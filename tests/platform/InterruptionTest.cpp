// The handler of what ends a program from outside, each time in a child
// process of its own: a named temporary file is removed and the program still
// ends as it would have. On POSIX (death tests) the signals, and a signal the
// program was started to ignore stays ignored; on Windows the console's
// events.
#include "platform/Interruption.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/SystemFile.h"

#ifdef _WIN32
#include <windows.h>

#include "WindowsChild.h"
#else
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::vector<std::uint8_t> kOld = {1, 2, 3, 4};
const std::vector<std::uint8_t> kNew = {9, 8, 7, 6, 5};

#ifndef _WIN32
class InterruptionOnPosixDeathTest : public ::testing::TestWithParam<int> {
 protected:
  TempDir dir;
};

TEST_P(InterruptionOnPosixDeathTest, NamedTemporaryFileIsRemovedAndTheSignalEndsTheProgram) {
  const int signal = GetParam();
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  EXPECT_EXIT(
      {
        testing::UnnamedTempFileError = EOPNOTSUPP;
        RemoveTemporaryFilesOnInterruption();
        sys::Replacement replacement(target, true);
        sys::WriteAt(replacement.file(), kNew.data(), kNew.size(), 0, target);
        if (dir.entries().size() != 2) std::_Exit(3);  // no temporary file to remove
        ::raise(signal);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(signal), "");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  EXPECT_EQ(ReadBytes(target), kOld);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptionOnPosixDeathTest,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& param) { return std::string(sigabbrev_np(param.param)); });

TEST(InterruptionIgnoredOnPosixDeathTest, SignalIgnoredFromTheStartStaysIgnored) {
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
        RemoveTemporaryFilesOnInterruption();
        ::raise(SIGHUP);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
#else
// The exit codes of the child that say why no event came.
constexpr int kNoTemporaryFile = 3;
constexpr int kCannotSend = 4;

class InterruptionOnWindowsTest : public ::testing::TestWithParam<DWORD> {};

TEST_P(InterruptionOnWindowsTest, NamedTemporaryFileIsRemovedAndTheProgramEndsWith130) {
  if (const auto folder = test::ChildFolder()) {
    // The child: a write half done when the event comes. The system calls
    // the handler on a thread of its own.
    const std::string target = *folder + "/rom.gba";
    RemoveTemporaryFilesOnInterruption();
    sys::Replacement replacement(target, true);
    sys::WriteAt(replacement.file(), kNew.data(), kNew.size(), 0, target);
    const auto entries = std::distance(std::filesystem::directory_iterator(test::Utf8Path(*folder)),
                                       std::filesystem::directory_iterator());
    if (entries != 2) std::_Exit(kNoTemporaryFile);
    if (!::GenerateConsoleCtrlEvent(GetParam(), 0)) std::_Exit(kCannotSend);
    ::Sleep(30'000);
    std::_Exit(0);
  }
  TempDir dir;
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  // A console of its own, without a window, for the event to go to.
  test::ChildProcess child(dir.path(), CREATE_NO_WINDOW);
  const std::optional<unsigned long> code = child.Wait(60'000);
  ASSERT_TRUE(code) << "the child did not end";
  if (*code == kCannotSend) GTEST_SKIP() << "this system cannot send the event (wine: Ctrl+Break)";
  EXPECT_EQ(*code, 130u);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  EXPECT_EQ(ReadBytes(target), kOld);
}

INSTANTIATE_TEST_SUITE_P(Events, InterruptionOnWindowsTest,
                         ::testing::Values(CTRL_C_EVENT, CTRL_BREAK_EVENT), [](const auto& param) {
                           return std::string(param.param == CTRL_C_EVENT ? "CtrlC" : "CtrlBreak");
                         });
#endif

}  // namespace
}  // namespace kestrin
