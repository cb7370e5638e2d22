// Wrap's box break: the token given must be a box token of the codes; with
// none given, the codes' first box token, or no boxes when they have none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ops/TextWrap.h"
#include "tests/ops/FontHolder.h"

namespace kestrin {
namespace {

using test::FontHolder;

class TextWrapTest : public ::testing::Test {
 protected:
  TextWrapTest() {
    for (CharRecord& record : font_->chars) record.Width = 4;
  }
  WrappedText Wrap(const ControlCodes& codes, std::string boxBreak) {
    encoding_ = std::make_unique<ScriptEncoding>(nullptr, codes);
    // Three words of 5 chars in a box of 6 chars and 1 line: three boxes.
    return WrapText({font_->chars, "aaaaa bbbbb ccccc\n",
                     ScriptReading{ScriptForm::Plain, encoding_.get(), {}}, codes,
                     TextBox{24, 0, 1}, true, std::move(boxBreak), std::nullopt, ""});
  }

  std::unique_ptr<FontHolder> font_ = std::make_unique<FontHolder>();
  std::unique_ptr<ScriptEncoding> encoding_;
};

TEST_F(TextWrapTest, TheBoxBreakIsTheTokenGivenOrTheCodesFirst) {
  const ControlCodes codes = ParseControlCodes("[p] box\n[q] box\n\\n newline\n", "codes");
  struct {
    std::string given, used;
  } cases[] = {{"", "[p]"}, {"[q]", "[q]"}};
  for (const auto& c : cases) {
    const WrappedText result = Wrap(codes, c.given);
    EXPECT_TRUE(result.boxBreakKnown) << c.given;
    EXPECT_EQ(result.boxBreak, c.used) << c.given;
    EXPECT_EQ(result.wrapped.text, "aaaaa" + c.used + "bbbbb" + c.used + "ccccc\n") << c.given;
  }
}

TEST_F(TextWrapTest, ATokenThatIsNoBoxTokenWrapsNothing) {
  const ControlCodes codes = ParseControlCodes("[p] box\n\\n newline\n", "codes");
  const WrappedText result = Wrap(codes, "\\n");
  EXPECT_FALSE(result.boxBreakKnown);
  EXPECT_TRUE(result.wrapped.text.empty());
}

TEST_F(TextWrapTest, CodesWithNoBoxTokenBreakLinesOnly) {
  const WrappedText result = Wrap(DefaultControlCodes(), "");
  EXPECT_TRUE(result.boxBreakKnown);
  EXPECT_EQ(result.boxBreak, "");
  EXPECT_EQ(result.wrapped.text, "aaaaa\nbbbbb\nccccc\n");
  EXPECT_EQ(BoxBreakToken(DefaultControlCodes(), ""), std::nullopt);
}

}  // namespace
}  // namespace kestrin
