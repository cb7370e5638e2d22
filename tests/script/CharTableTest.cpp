#include "script/CharTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/ControlCodes.h"
#include "script/ScriptFileError.h"

namespace kestrin {
namespace {

using Codes = std::vector<std::uint8_t>;

struct BadCase {
  const char* text;
  const char* message;
};

// Each text must be refused by read with exactly its message.
template <class Read>
void ExpectRefused(const std::vector<BadCase>& cases, Read read) {
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      read(c.text);
      ADD_FAILURE() << "no error";
    } catch (const ScriptFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(CharTableTest, ReadsEveryKindOfLine) {
  const CharTable table = ParseCharTable(
      "\xEF\xBB\xBF"
      "; a comment\r\n"
      "41=A\r\n"
      "\r\n"
      "   \r\n"
      "81=ł\r\n"
      "a0=th\r\n"
      "8A8B=ŋ\r\n"
      "3D==\r\n"
      "42=\r\n"
      "*FE=<br>\r\n"
      "*fd\r\n"
      "/FF=<end>\r\n"
      "/<page>\r\n"
      "$C0=other tool\r\n"
      "!D0=x\r\n"
      "@E0=y\r\n"
      "#F0=z\r\n"
      "43=a=b",
      "game.tbl");
  ASSERT_EQ(table.chars.size(), 7u);
  EXPECT_EQ(table.chars[0].codes, Codes{0x41});
  EXPECT_EQ(table.chars[0].line, 2u);
  EXPECT_EQ(table.chars[1].text, "ł");
  EXPECT_EQ(table.chars[2].codes, Codes{0xA0});
  EXPECT_EQ(table.chars[2].text, "th");
  EXPECT_EQ(table.chars[3].codes, (Codes{0x8A, 0x8B}));
  EXPECT_EQ(table.chars[4].text, "=");
  EXPECT_EQ(table.chars[5].text, "");
  EXPECT_EQ(table.chars[6].text, "a=b");
  ASSERT_EQ(table.breaks.size(), 2u);
  EXPECT_EQ(table.breaks[0].codes, Codes{0xFE});
  EXPECT_EQ(table.breaks[0].text, "<br>");
  EXPECT_EQ(table.breaks[1].codes, Codes{0xFD});
  EXPECT_EQ(table.breaks[1].text, "");
  ASSERT_EQ(table.ends.size(), 2u);
  EXPECT_EQ(table.ends[0].codes, Codes{0xFF});
  EXPECT_EQ(table.ends[0].text, "<end>");
  EXPECT_EQ(table.ends[1].codes, Codes{});
  EXPECT_EQ(table.ends[1].text, "<page>");

  EXPECT_EQ(table.TextOf(0x81), "ł");
  EXPECT_EQ(table.TextOf(0x8A), std::nullopt);  // only as part of two bytes
  EXPECT_EQ(table.CodesOf("th"), Codes{0xA0});
}

TEST(CharTableTest, BadLinesNameTheFileAndLine) {
  ExpectRefused(
      {
          {"41=A\n412=B\n", "game.tbl: line 2: \"412\" has an odd number of hex digits"},
          {"41=A\r\n\r\n41=B\r\n",
           "game.tbl: line 3: the bytes 41 are given again (first on line 1)"},
          {"41=A\n*41=<br>\n", "game.tbl: line 2: the bytes 41 are given again (first on line 1)"},
          {"*F=<br>\n", "game.tbl: line 1: \"F\" has an odd number of hex digits"},
          {"*<br>\n", "game.tbl: line 1: a line-break code must be \"*HEX\" or \"*HEX=text\""},
          {"/ABC=<end>\n", "game.tbl: line 1: \"ABC\" has an odd number of hex digits"},
      },
      [](const char* text) { ParseCharTable(text, "game.tbl"); });
}

TEST(ControlCodesTest, ReadsTokensAndKeepsTheBuiltInNewline) {
  const ControlCodes codes = ParseControlCodes(
      "\xEF\xBB\xBF# names\r\n"
      "[PLAYER] 56\r\n"
      "\r\n"
      "{wait}\t0\r\n"
      "  \\p   box  \r\n"
      "<br> newline\r\n"
      "{max} 65535",
      "codes.txt");
  ASSERT_EQ(codes.codes.size(), 6u);
  EXPECT_EQ(codes.Find("[PLAYER]")->width, 56);
  EXPECT_EQ(codes.Find("{wait}")->action, CodeAction::Width);
  EXPECT_EQ(codes.Find("\\p")->action, CodeAction::Box);
  EXPECT_EQ(codes.Find("<br>")->action, CodeAction::Newline);
  EXPECT_EQ(codes.Find("{max}")->width, 65535);
  EXPECT_EQ(codes.Find("\\n")->action, CodeAction::Newline);

  // A codes file may give \n another meaning.
  const ControlCodes redefined = ParseControlCodes("\\n 7\n", "codes.txt");
  ASSERT_EQ(redefined.codes.size(), 1u);
  EXPECT_EQ(redefined.Find("\\n")->action, CodeAction::Width);
  EXPECT_EQ(redefined.Find("\\n")->width, 7);
}

TEST(ControlCodesTest, BadLinesNameTheFileAndLine) {
  ExpectRefused(
      {
          {"[A] 5\n[A] 6\n", "codes.txt: line 2: \"[A]\" is given again (first on line 1)"},
          {"\n[A]\n",
           "codes.txt: line 2: \"[A]\" has no value (a width in pixels, newline or box)"},
          {"[A] 65536\n",
           "codes.txt: line 1: \"65536\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] -1\n",
           "codes.txt: line 1: \"-1\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] 5 px\n",
           "codes.txt: line 1: \"5 px\" is not a width of 0 to 65535 pixels, newline or box"},
          {"[A] Box\n",
           "codes.txt: line 1: \"Box\" is not a width of 0 to 65535 pixels, newline or box"},
      },
      [](const char* text) { ParseControlCodes(text, "codes.txt"); });
}

}  // namespace
}  // namespace kestrin
