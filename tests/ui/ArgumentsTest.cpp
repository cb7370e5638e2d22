// The window opens the font file the command line names, wherever it stands
// among the toolkit's own options; a toolkit option's value names no file.
#include <algorithm>

#include "FormFixture.h"

namespace kestrin::test {
namespace {

using ArgumentsTest = FormTest;

TEST_F(ArgumentsTest, OpensTheFileNamedAmongTheToolkitsOptions) {
  const std::string path = WriteFont("font.kft");
  const auto file = ReadBytes(path);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{path}, std::vector<std::string>{"-reverse", path},
        std::vector<std::string>{"-style", "fusion", path},
        std::vector<std::string>{"--style=fusion", path},
        std::vector<std::string>{path, "-title", "Fonts"}}) {
    SCOPED_TRACE(arguments.front());
    Open(arguments);
    EXPECT_EQ(Title(), "Kestrin Font Editor - [font.kft]");
    EXPECT_EQ(form->FileName(), path);
    EXPECT_EQ(FontBytes(), std::vector<std::uint8_t>(file.begin(), file.begin() + kFontDataBytes));
    form.reset();
  }

  // The value of an option that takes one is no file name.
  Open({"-style", path});
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_FALSE(form->HasFileName());
  const auto bytes = FontBytes();
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(script.asked.empty());
}

}  // namespace
}  // namespace kestrin::test
