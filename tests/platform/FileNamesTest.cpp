// The one test of a name's extension that every format choice goes through.
#include <gtest/gtest.h>

#include "platform/FileNames.h"

namespace kestrin {
namespace {

TEST(FileNamesTest, EndingsCompareWithoutRegardToCaseAndWholly) {
  const struct {
    const char* name;
    const char* ending;
    bool ends;
  } cases[] = {
      {"font.png", ".png", true},
      {"FONT.PNG", ".png", true},
      {"a.Bps", ".BPS", true},
      {"palette.RGB", "rgb", true},
      {".png", ".png", true},
      {"png", ".png", false},
      {"font.png.bmp", ".png", false},
      {"fontpng", ".png", false},
      {"", ".png", false},
      {"x.pnG ", ".png", false},
      {"x.p\xC3\xA9", ".p\xC3\x89", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EndsWithIgnoringCase(c.name, c.ending), c.ends) << c.name << " " << c.ending;
}

}  // namespace
}  // namespace kestrin
