// The window opens argument 1 as the user gave it: a toolkit option there
// names no file, so nothing is opened, however the toolkit reads it.
#include <algorithm>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

using ArgumentsTest = FormTest;

TEST_F(ArgumentsTest, ToolkitOptionAsArgumentOneOpensNothing) {
  const std::string path = WriteFont("font.kft");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-reverse", path},
        std::vector<std::string>{"-style", "fusion", path}}) {
    SCOPED_TRACE(arguments.front());
    Open(arguments);
    EXPECT_EQ(Title(), "Kestrin Font Editor");
    EXPECT_FALSE(form->HasFileName());
    const auto bytes = FontBytes();
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(script.asked.empty());
    form.reset();
  }

  Open({path});
  EXPECT_EQ(Title(), "Kestrin Font Editor - [font.kft]");
  EXPECT_EQ(form->FontFileName, path);
  const auto file = ReadBytes(path);
  EXPECT_EQ(FontBytes(), std::vector<std::uint8_t>(file.begin(), file.begin() + kFontDataBytes));
}

}  // namespace
}  // namespace kestrin::test
