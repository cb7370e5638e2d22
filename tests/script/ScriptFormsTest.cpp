// Scripts as translators have them: UTF-16 files, bytes written as <$XX>,
// game lines spread over lines of the file, and controls in the text.
#include <gtest/gtest.h>

#include <string>

#include "ScriptSupport.h"
#include "script/ScriptCheck.h"
#include "script/ScriptFileError.h"
#include "script/TextFileForm.h"

namespace kestrin {
namespace {

// UTF-16 as the test writes it, for text of the Basic Multilingual Plane:
// each byte of plain ASCII text becomes two.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string out;
  for (const char16_t unit : text) {
    // Units are split as they come, so a lone surrogate can be written too. U+0105 becomes 05 01
    // in little-endian order and 01 05 in big-endian.
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// The decoded text keeps its mark, now as EF BB BF, and its \r\n breaks, so encoding it in the
// form that decoding found gives back every byte. A file without a mark counts as UTF-8 and passes
// unchanged even where its bytes, like \xB3, are not valid UTF-8.
TEST(ScriptFormsTest, Utf16WithItsMarkReadsAsUtf8AndWritesBackByteForByte) {
  const std::u16string text = u"\uFEFF#VAR(T, TABLE)\r\n// Zażółć\r\nA\u00E9\u3053<br>\r\n";
  const std::string utf8 =
      "\xEF\xBB\xBF#VAR(T, TABLE)\r\n// Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n"
      "A\xC3\xA9\xE3\x81\x93<br>\r\n";
  struct Case {
    std::string bytes;
    TextFileForm form;
    std::string text;
  };
  const Case cases[] = {
      {Utf16(text, false), TextFileForm::Utf16LE, utf8},
      {Utf16(text, true), TextFileForm::Utf16BE, utf8},
      {utf8, TextFileForm::Utf8, utf8},
      {"no mark\n\xB3\n", TextFileForm::Utf8, "no mark\n\xB3\n"},  // kept as it is
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeTextFile(c.bytes, "s.txt", "script");
    EXPECT_EQ(decoded.form, c.form);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(EncodeTextFile(decoded.text, decoded.form), c.bytes);
  }
  // A character outside the plane goes out as its surrogate pair.
  EXPECT_EQ(EncodeTextFile("\xF0\x9F\x98\x80", TextFileForm::Utf16LE),
            std::string("\x3D\xD8\x00\xDE", 4));
}

TEST(ScriptFormsTest, FilesThatCannotBeReadAsTextAreRefusedNamingTheLine) {
  struct Case {
    std::string bytes, error;
  };
  const Case cases[] = {
      {Utf16(u"#VAR(T, TABLE)\n", false),
       "s.txt: line 1 holds NUL bytes (UTF-16 without a byte-order mark? save the script as "
       "UTF-8)"},
      {Utf16(u"\uFEFFab\ncd\n", true).substr(0, 11),
       "s.txt: line 2: the UTF-16 text ends in half a character (an odd number of bytes)"},
      {Utf16(u"\uFEFFa\n\xD800z", false), "s.txt: line 2: a lone UTF-16 surrogate (D800)"},
  };
  for (const Case& c : cases) {
    try {
      DecodeTextFile(c.bytes, "s.txt", "script");
      ADD_FAILURE() << c.error;
    } catch (const ScriptFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  EXPECT_EQ(FirstLineNotUtf8("ok\r\nstill ok \xC5\xBC\r\nZa\xBF\xF3\xB3\xE6\n\xB3"), 3u);
  EXPECT_EQ(FirstLineNotUtf8("\xEF\xBB\xBF"
                             "all \xC5\xBC\n"),
            0u);
}

TEST(ScriptFormsTest, CodesFilesAndTablesInUtf16ReadAsScriptsDo) {
  const ControlCodes codes =
      ParseControlCodes(Utf16(u"\uFEFF[NAME] 56\r\n{w}\tbox\r\n", true), "c.txt");
  ASSERT_NE(codes.Find("[NAME]"), nullptr);
  EXPECT_EQ(codes.Find("[NAME]")->width, 56);
  EXPECT_EQ(codes.Find("{w}")->action, CodeAction::Box);
  const CharTable table = ParseCharTable(Utf16(u"\uFEFF41=A\n81=\u0105\n", false), "t.tbl");
  EXPECT_EQ(table.CodesOf("\xC4\x85"), std::vector<std::uint8_t>{0x81});
}

// A font whose char c is c % 16 + 1 pixels wide, all drawn but code 0x02.
const Font& NumberedFont() {
  static Font font;
  for (int c = 0; c < kCharCount; ++c) {
    font[c].Width = static_cast<std::uint8_t>(c % 16 + 1);
    font[c].Pixels[0] = 1;
  }
  // Has to follow the loop, which would mark this char as drawn. The reset takes its width to 0 as
  // well.
  font[0x02] = CharRecord{};
  return font;
}

std::vector<std::string> Findings(std::string_view text, const ScriptReading& reading,
                                  const ScriptSettings& settings) {
  const ScriptCheck check = CheckScript(
      NumberedFont(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
      reading, settings);
  std::vector<std::string> listed;
  for (const Finding& f : check.findings) listed.push_back(FormatFinding(f, settings.linesPerBox));
  return listed;
}

TEST(ScriptFormsTest, ARawByteIsThatCodeInBothFormsAndIsNamedAsWritten) {
  const CharTable table = ParseCharTable("41=A\n3C=<\n24=$\n*FE=<br>\n", "t.tbl");
  const ScriptEncoding withTable(&table, DefaultControlCodes());
  const ScriptEncoding cp1252(nullptr, DefaultControlCodes());
  for (const ScriptEncoding* encoding : {&withTable, &cp1252}) {
    // <$01> is 2 pixels, <$aB> 12, <$Ff> 16, A (0x41) 2; "<$G1>" is text.
    const ScriptText plain = ReadScriptText("A<$01><$aB><$Ff>\n<$G1>", *encoding);
    ASSERT_EQ(plain.lines.size(), 2u);
    EXPECT_EQ(plain.lines[0], Chars({0x41, 0x01, 0xAB, 0xFF}));
    EXPECT_EQ(plain.lines[1].size(), 5u);
    const std::string atlas = "#VAR(T, TABLE)\nA<$01>\n<$aB><$02><$Ff>\\n\n";
    EXPECT_EQ(Findings(atlas, ScriptReading{ScriptForm::Atlas, encoding, {}}, {30, 0, 0}),
              (std::vector<std::string>{"2: 32 px: A<$01><$aB><$02><$Ff>",
                                        "2: no glyph for <$02> (code 02)"}));
  }
}

TEST(ScriptFormsTest, AFindingNamesTheLineWhereItsGameLineBegins) {
  const CharTable first = ParseCharTable("41=A\n42=B\n20= \n*FE=<br>\n/FF=<end>\n", "a.tbl");
  const CharTable second = ParseCharTable("41=a\n02=x\n*FE=<br>\n/FF=<end>\n", "b.tbl");
  const ScriptEncoding a(&first, DefaultControlCodes()), b(&second, DefaultControlCodes());
  const std::string text =
      "#ACTIVETBL(A)\n"  // 1
      "AB \xC5\x82\n"    // 2: the game line begins here
      "A\xC5\x82\n"      // 3
      "#ACTIVETBL(B)\n"  // 4: a switch in the middle of the message
      "aaxx\xC5\xBC<end>\n"
      "a\n"  // 6
      "\n"   // 7
      "xa<end>aa<end>x\xC5\x82\n";
  ScriptReading reading{ScriptForm::Atlas, &a, {{text.find("#ACTIVETBL(B)"), &b}}};
  EXPECT_EQ(Findings(text, reading, {30, 0, 2}),
            (std::vector<std::string>{
                "2: 60 px: AB \xC5\x82"
                "A\xC5\x82"
                "aaxx\xC5\xBC",
                "2: no code for \xC5\x82 (U+0142), \xC5\xBC (U+017C)",
                "2: no glyph for x (code 02)",
                "6: no glyph for x (code 02)",
                "8: no code for \xC5\x82 (U+0142)",
                "8: no glyph for x (code 02)",
            }));
}

TEST(ScriptFormsTest, ControlsInAFindingAreNamedNeverWritten) {
  const ScriptEncoding encoding(nullptr, DefaultControlCodes());
  // The length 8 keeps the NUL in the string. "C" needs a literal of its own, because \x85C would
  // be read as a single escape.
  const std::string text = std::string("A\0B\x1B[2J\x7F", 8) +
                           "\xC2\x85"
                           "C\n";
  // U+0085 is the one control here without a Windows-1252 code, so it alone gets a finding of its
  // own. In "U+0085C" the C is the script's letter.
  EXPECT_EQ(Findings(text, ScriptReading{ScriptForm::Plain, &encoding, {}}, {5, 0, 0}),
            (std::vector<std::string>{"1: 80 px: AU+0000BU+001B[2JU+007FU+0085C",
                                      "1: no code for U+0085"}));
}

}  // namespace
}  // namespace kestrin
