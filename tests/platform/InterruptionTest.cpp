// The handler of the signals that end a program, each in a child process of
// its own (death tests): a named temporary file is removed and the signal
// still ends the program; a signal the program was started to ignore stays
// ignored.
#include "platform/Interruption.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/PosixFile.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::vector<std::uint8_t> kOld = {1, 2, 3, 4};
const std::vector<std::uint8_t> kNew = {9, 8, 7, 6, 5};

class InterruptionDeathTest : public ::testing::TestWithParam<int> {
 protected:
  TempDir dir;
};

TEST_P(InterruptionDeathTest, NamedTemporaryFileIsRemovedAndTheSignalEndsTheProgram) {
  const int signal = GetParam();
  const std::string target = dir.file("rom.gba");
  WriteBytes(target, kOld);
  EXPECT_EXIT(
      {
        testing::UnnamedTempFileError = EOPNOTSUPP;
        RemoveTemporaryFilesOnInterruption();
        posix::Replacement replacement(target, true);
        posix::WriteAll(replacement.fd(), kNew.data(), kNew.size(), -1, target, nullptr);
        if (dir.entries().size() != 2) std::_Exit(3);  // no temporary file to remove
        ::raise(signal);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(signal), "");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"rom.gba"});
  EXPECT_EQ(ReadBytes(target), kOld);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptionDeathTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& param) { return std::string(sigabbrev_np(param.param)); });

TEST(InterruptionIgnoredDeathTest, SignalIgnoredFromTheStartStaysIgnored) {
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
        RemoveTemporaryFilesOnInterruption();
        ::raise(SIGHUP);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kestrin
