// The command line that gives a Windows program exactly the arguments meant:
// by the table everywhere, and read back by the system itself on Windows.
#include "app/ProgramArguments.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "app/WideText.h"
#endif

namespace kestrin {
namespace {

TEST(ProgramArgumentsTest, WindowsCommandLineQuotesAndEscapesOnlyWhatItMust) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"kestrin", "font.kft"}, "kestrin font.kft"},
      {{"kestrin", "my font.kft"}, "kestrin \"my font.kft\""},
      {{"kestrin", ""}, "kestrin \"\""},
      {{"kestrin", "tab\there"}, "kestrin \"tab\there\""},
      // Backslashes are literal unless a quote follows them.
      {{"kestrin", "C:\\fonts\\a.kft"}, "kestrin C:\\fonts\\a.kft"},
      {{"kestrin", "say \"hi\""}, "kestrin \"say \\\"hi\\\"\""},
      {{"kestrin", "a\\\\\"b"}, "kestrin \"a\\\\\\\\\\\"b\""},
      // Before the closing quote the trailing backslashes are doubled.
      {{"kestrin", "C:\\my fonts\\"}, "kestrin \"C:\\my fonts\\\\\""},
      {{"C:\\Program Files\\kestrin.exe", "\xC5\x82\xC3\xB3\x64\xC5\xBA"},
       "\"C:\\Program Files\\kestrin.exe\" \xC5\x82\xC3\xB3\x64\xC5\xBA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowsCommandLine(c.arguments), c.line);
#ifdef _WIN32
    int count = 0;
    wchar_t** read = CommandLineToArgvW(Wide(c.line).c_str(), &count);
    ASSERT_NE(read, nullptr);
    std::vector<std::string> back;
    for (int i = 0; i < count; ++i) back.push_back(Utf8(read[i]));
    LocalFree(read);
    EXPECT_EQ(back, c.arguments) << c.line;
#endif
  }
}

}  // namespace
}  // namespace kestrin
