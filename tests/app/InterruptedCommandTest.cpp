// Commands stopped by a signal at random moments, through the real program:
// the file being written is the old one or the new one, byte for byte, the
// program ends as the signal ends it (unless it had finished), and the folder
// holds nothing else. Each runs with unnamed temporary files (O_TMPFILE) and
// as on a file system without them, where a named one must be removed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RunKestrin.h"
#include "TempDir.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

using test::Meanwhile;
using test::Outcome;
using test::RandomBytes;
using test::ReadBytes;
using test::RunKestrin;
using test::TempDir;
using test::WriteBytes;

constexpr std::size_t kImageBytes = 16 << 20;

enum class Command { Insert, Patch };
enum class Way { Unnamed, Named };

void PrintTo(Command command, std::ostream* os) {
  *os << (command == Command::Insert ? "insert" : "patch");
}
void PrintTo(Way way, std::ostream* os) {
  *os << (way == Way::Unnamed ? "unnamed temporary file" : "named temporary file");
}

// Moments at which to send the signal: at first anywhere in the time one
// whole run took, then, each time a run was over before its signal, only
// before that moment. A busy machine makes later runs quicker than the first,
// and a signal that always comes too late tests nothing.
class Moments {
 public:
  Moments(std::chrono::microseconds whole, unsigned seed) : upper_(whole.count()), random_(seed) {}
  std::chrono::microseconds Next() {
    return std::chrono::microseconds(
        std::uniform_int_distribution<std::int64_t>(0, upper_)(random_));
  }
  void WasTooLate(std::chrono::microseconds delay) { upper_ = delay.count(); }

 private:
  std::int64_t upper_;
  std::mt19937 random_;
};

std::string NameOf(Command command, Way way) {
  return std::string(command == Command::Insert ? "Insert" : "Patch") +
         (way == Way::Unnamed ? "Unnamed" : "Named");
}

class InterruptedCommandTest : public ::testing::TestWithParam<std::tuple<Command, Way>> {
 protected:
  void SetUp() override {
    WriteBytes(rom, image);
    WriteBytes(dir.file("font.kft"), RandomBytes(kFontFileBytes, 2));
    if (command() == Command::Patch) WriteBytes(target(), oldTarget);
    if (std::get<Way>(GetParam()) == Way::Named) {
      const char* asan = std::getenv("ASAN_OPTIONS");
      meanwhile.env = {"LD_PRELOAD=" KESTRIN_NO_UNNAMED_TEMP_FILES,
                       "KESTRIN_REFUSED_LOG=" + log.file("refused"),
                       // The sanitizers' run time wants to be the first library.
                       "ASAN_OPTIONS=" + (asan ? std::string(asan) + ":" : std::string()) +
                           "verify_asan_link_order=0"};
    }
  }

  Command command() const { return std::get<Command>(GetParam()); }
  std::string target() const { return command() == Command::Insert ? rom : dir.file("fonts.ips"); }
  std::vector<std::string> args() const {
    if (command() == Command::Insert) return {"insert", dir.file("font.kft"), rom};
    return {"patch", dir.file("font.kft"), rom, target()};
  }

  // Runs the command once uninterrupted: how long it takes, and what it
  // writes. The old target is then put back.
  std::chrono::microseconds RunWhole() {
    const auto start = std::chrono::steady_clock::now();
    const Outcome r = RunKestrin(args(), dir, {}, meanwhile);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    newTarget = ReadBytes(target());
    EXPECT_NE(newTarget, oldTarget);
    WriteBytes(target(), oldTarget);
    if (std::get<Way>(GetParam()) == Way::Named) {
      EXPECT_TRUE(std::filesystem::exists(log.file("refused")))
          << "the program was not kept from unnamed temporary files";
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(took);
  }

  TempDir dir, log;
  const std::string rom = dir.file("game.gba");
  const std::vector<std::uint8_t> image = RandomBytes(kImageBytes, 1);
  const std::vector<std::string> files =
      command() == Command::Insert ? std::vector<std::string>{"font.kft", "game.gba"}
                                   : std::vector<std::string>{"font.kft", "fonts.ips", "game.gba"};
  std::vector<std::uint8_t> oldTarget =
      command() == Command::Insert ? image : RandomBytes(100, 3);  // an earlier patch
  std::vector<std::uint8_t> newTarget;
  Meanwhile meanwhile;
};

TEST_P(InterruptedCommandTest, SignalLeavesTheOldFileOrTheNewOneAndNothingElseOnPosix) {
  const auto whole = RunWhole();
  Moments moments(whole, 7);
  int keptOld = 0;
  for (int run = 0; run < 10; ++run) {
    const int signal = run % 2 == 0 ? SIGINT : SIGTERM;
    const std::chrono::microseconds delay = moments.Next();
    SCOPED_TRACE("run " + std::to_string(run) + ": " + strsignal(signal) + " after " +
                 std::to_string(delay.count()) + " us of " + std::to_string(whole.count()));
    meanwhile.act = [&](pid_t pid) {
      std::this_thread::sleep_for(delay);
      ::kill(pid, signal);
    };
    const Outcome r = RunKestrin(args(), dir, {}, meanwhile);
    const auto after = ReadBytes(target());
    const bool isOld = after == oldTarget, isNew = after == newTarget;
    EXPECT_TRUE(isOld || isNew) << "a torn file";
    // Finished first (0), or ended by the signal: before the rename, with the
    // old file, or after it, with the new one.
    if (r.exitCode == 0) {
      EXPECT_TRUE(isNew);
    } else {
      EXPECT_EQ(r.exitCode, 128 + signal) << r.err;
    }
    EXPECT_EQ(dir.entries(), files);
    if (command() == Command::Patch) {
      EXPECT_TRUE(ReadBytes(rom) == image);
    }
    keptOld += isOld;
    if (!isOld) {
      moments.WasTooLate(delay);
      WriteBytes(target(), oldTarget);
    }
  }
  EXPECT_GT(keptOld, 0) << "no signal came while the command ran";
}

INSTANTIATE_TEST_SUITE_P(Commands, InterruptedCommandTest,
                         ::testing::Combine(::testing::Values(Command::Insert, Command::Patch),
                                            ::testing::Values(Way::Unnamed, Way::Named)),
                         [](const auto& param) { return std::apply(NameOf, param.param); });

// SIGKILL cannot be handled: only the unnamed temporary file keeps it from
// leaving one behind, but for the few microseconds in which it has a name.
class KilledInsertTest : public InterruptedCommandTest {};

TEST_P(KilledInsertTest, KillLeavesTheOldImageOrTheNewOneAndAlmostNeverATemporaryFileOnPosix) {
  const int probe = ::open(dir.path().c_str(), O_TMPFILE | O_RDWR, 0600);
  const bool unnamedHere = probe >= 0;
  if (unnamedHere) ::close(probe);
  const auto whole = RunWhole();
  Moments moments(whole, 11);
  int keptOld = 0, leftBehind = 0;
  for (int run = 0; run < 20; ++run) {
    const std::chrono::microseconds delay = moments.Next();
    SCOPED_TRACE("run " + std::to_string(run) + ": SIGKILL after " + std::to_string(delay.count()) +
                 " us of " + std::to_string(whole.count()));
    meanwhile.act = [&](pid_t pid) {
      std::this_thread::sleep_for(delay);
      ::kill(pid, SIGKILL);
    };
    const Outcome r = RunKestrin(args(), dir, {}, meanwhile);
    const auto after = ReadBytes(target());
    const bool isOld = after == oldTarget, isNew = after == newTarget;
    EXPECT_TRUE(isOld || isNew) << "a torn image";
    EXPECT_TRUE(r.exitCode == 0 ? isNew : r.exitCode == 128 + SIGKILL) << r.exitCode;
    for (const std::string& name : dir.entries())
      if (std::find(files.begin(), files.end(), name) == files.end()) {
        ++leftBehind;
        std::filesystem::remove(dir.file(name));
      }
    keptOld += isOld;
    if (!isOld) {
      moments.WasTooLate(delay);
      WriteBytes(target(), oldTarget);
    }
  }
  EXPECT_GT(keptOld, 0) << "no kill came while the command ran";
  if (unnamedHere) {
    EXPECT_LE(leftBehind, 1) << "temporary files left behind in 20 runs";
  } else {
    RecordProperty("no unnamed temporary files here; left behind", leftBehind);
  }
}

INSTANTIATE_TEST_SUITE_P(Unnamed, KilledInsertTest,
                         ::testing::Values(std::tuple(Command::Insert, Way::Unnamed)),
                         [](const auto&) { return std::string("Insert"); });

}  // namespace
}  // namespace kestrin
