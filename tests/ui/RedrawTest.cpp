// The views redraw only what changed; whatever happens in between, their
// pictures must be exactly what drawing everything afresh gives.
#include "FormFixture.h"

namespace kestrin::test {
namespace {

using RedrawTest = FormTest;

TEST_F(RedrawTest, ViewsMatchAFreshDrawingAfterEveryKindOfChange) {
  Open();
  std::mt19937 rng(11);
  const std::vector<std::string> sheets = WriteRandomSheets(rng);
  for (int step = 0; step < 150; ++step) {
    const std::string what = RandomEdit(rng, sheets);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
    ASSERT_EQ(Differences(Screen(CharsImage()), ExpectedTable()), 0);
    ASSERT_EQ(Differences(Screen(CharImage()), ExpectedEditor()), 0);
    ASSERT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
  }
  EXPECT_TRUE(script.AllAnswered());
}

}  // namespace
}  // namespace kestrin::test
