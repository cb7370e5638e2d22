// kestrin without a command hands over to the kestrin-editor beside it, here a
// stand-in: the editor gets the arguments exactly as given (quoted for its
// command line on Windows, where it is a process of its own), and kestrin ends
// with the editor's exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunKestrin.h"
#include "TempDir.h"

namespace kestrin {
namespace {

using test::Meanwhile;
using test::Outcome;
using test::ReadBytes;
using test::RunProgram;
using test::TempDir;
using test::Utf8Path;

#ifdef _WIN32
const std::string kExe = ".exe";
#else
const std::string kExe;
#endif

class EditorStartTest : public ::testing::Test {
 protected:
  // kestrin in a folder of its own, with the stand-in as its editor unless
  // there is to be none.
  std::string Kestrin(bool withEditor = true) {
    const std::string kestrin = dir.file("kestrin" + kExe);
    std::filesystem::copy_file(Utf8Path(KESTRIN_EXE), Utf8Path(kestrin));
    if (withEditor)
      std::filesystem::copy_file(Utf8Path(KESTRIN_STAND_IN),
                                 Utf8Path(dir.file("kestrin-editor" + kExe)));
    return kestrin;
  }

  // The environment the stand-in reads; a toolkit platform, without which
  // kestrin on Linux refuses to open a window where there is no display.
  Meanwhile Env(int exitCode) const {
    return {{"KESTRIN_STAND_IN_FILE=" + dir.file("given"),
             "KESTRIN_STAND_IN_EXIT=" + std::to_string(exitCode), "QT_QPA_PLATFORM=offscreen"},
            {}};
  }

  std::vector<std::string> Given() const {
    const auto bytes = ReadBytes(dir.file("given"));
    std::vector<std::string> given;
    std::string current;
    for (const std::uint8_t b : bytes) {
      if (b == 0) {
        given.push_back(current);
        current.clear();
      } else {
        current += static_cast<char>(b);
      }
    }
    return given;
  }

  TempDir dir;
};

TEST_F(EditorStartTest, TheEditorGetsTheArgumentsAsGivenAndKestrinEndsWithItsExitCode) {
  const std::string kestrin = Kestrin();
  // A name with what the Windows command line quotes or escapes, and letters
  // beyond any one code page: Polish and Chinese.
  const std::vector<std::vector<std::string>> cases = {
      {"font.kft"},
      {"-style", "fusion", "C:\\my fonts\\\"quoted\" \xC5\x82\xC3\xB3\x64\xC5\xBA \xE5\xAD\x97\\"},
      {"--style=fusion", "a\\\\\"b\t c.kft"},
  };
  for (const int exitCode : {0, 7}) {
    for (const auto& args : cases) {
      SCOPED_TRACE(args.back() + ", exit code " + std::to_string(exitCode));
      const Outcome r = RunProgram(kestrin, args, dir, {}, Env(exitCode));
      EXPECT_EQ(r.exitCode, exitCode) << r.err;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(Given(), args);
    }
  }
}

TEST_F(EditorStartTest, AMissingEditorIsSaidAndExitCode1) {
  const Outcome r = RunProgram(Kestrin(false), {"font.kft"}, dir, {}, Env(0));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("kestrin: cannot start the editor: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("kestrin-editor" + kExe), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
}  // namespace kestrin
