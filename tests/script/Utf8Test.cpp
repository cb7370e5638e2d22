#include "script/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "script/Cp1252.h"
#include "tests/script/ScriptSupport.h"

namespace kestrin {
namespace {

using namespace std::string_view_literals;

TEST(CharactersTest, CharactersMapThroughWindows1252) {
  struct Case {
    const char* utf8;
    int code;  // -1: none
  };
  const Case cases[] = {
      {"\x00", 0x00},   {"A", 0x41},      {"~", 0x7E},      {"\x7F", 0x7F},   {"€", 0x80},
      {"\u0081", 0x81}, {"‚", 0x82},      {"ƒ", 0x83},      {"…", 0x85},      {"ˆ", 0x88},
      {"Š", 0x8A},      {"Œ", 0x8C},      {"\u008D", 0x8D}, {"Ž", 0x8E},      {"\u008F", 0x8F},
      {"\u0090", 0x90}, {"‘", 0x91},      {"”", 0x94},      {"—", 0x97},      {"˜", 0x98},
      {"™", 0x99},      {"š", 0x9A},      {"œ", 0x9C},      {"\u009D", 0x9D}, {"ž", 0x9E},
      {"Ÿ", 0x9F},      {"\u00A0", 0xA0}, {"ß", 0xDF},      {"é", 0xE9},      {"ü", 0xFC},
      {"ÿ", 0xFF},      {"\u0080", -1},   {"\u0083", -1},   {"\u009F", -1},   {"Ā", -1},
      {"中", -1},       {"😀", -1},        {"\uFEFF", -1},   {"\uFFFD", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    std::string_view text = c.utf8;
    if (text.empty()) text = std::string_view("\0", 1);
    std::size_t pos = 0;
    const char32_t ch = DecodeUtf8(text, pos);
    EXPECT_EQ(pos, text.size());
    const auto code = Cp1252Code(ch);
    if (c.code < 0) {
      EXPECT_FALSE(code);
    } else {
      ASSERT_TRUE(code);
      EXPECT_EQ(*code, c.code);
      EXPECT_EQ(Cp1252Character(*code), ch);
    }
  }
}

TEST(CharactersTest, EveryCodeComesBackFromItsCharacter) {
  for (int code = 0; code < 256; ++code) {
    if (code == '\n' || code == '\r') continue;
    SCOPED_TRACE(code);
    const ScriptText encoded =
        ReadDefault(ToUtf8(Cp1252Character(static_cast<std::uint8_t>(code))));
    ASSERT_EQ(encoded.lines.size(), 1u);
    EXPECT_EQ(encoded.lines[0], Chars({code}));
    EXPECT_TRUE(encoded.unknown.empty());
  }
}

TEST(CharactersTest, UnknownCharactersAreReplacedAndListedOnceInOrder) {
  const ScriptText encoded = ReadDefault("中a😀\n中é\xFF 中", "#");
  ASSERT_EQ(encoded.lines.size(), 2u);
  EXPECT_EQ(encoded.lines[0], Chars({'#', 'a', '#'}));
  EXPECT_EQ(encoded.lines[1], Chars({'#', 0xE9, '#', ' ', '#'}));
  EXPECT_EQ(encoded.unknown, (std::vector<char32_t>{U'中', U'😀', kReplacementCharacter}));
  EXPECT_EQ(ReadDefault("x?").unknown, std::vector<char32_t>{});
  EXPECT_EQ(ReadDefault("中").lines[0], Chars({'?'}));
  // A stand-in with no code of its own is the question mark.
  EXPECT_EQ(ReadDefault("中", "中").lines[0], Chars({'?'}));
}

// Each maximal start of a valid sequence is one U+FFFD; anything else is one a byte.
TEST(CharactersTest, InvalidUtf8ReadsAsReplacementCharacters) {
  constexpr char32_t R = kReplacementCharacter;
  struct Case {
    std::string_view bytes;
    std::vector<char32_t> chars;
  };
  const Case cases[] = {
      {"\x80", {R}},
      {"a\xBF"
       "b",
       {U'a', R, U'b'}},
      {"\xC0\xAF", {R, R}},  // overlong '/'
      {"\xC1\xBF", {R, R}},  // overlong
      {"\xC3", {R}},         // cut off at the end
      {"\xC3"
       "A",
       {R, U'A'}},
      {"\xE0\x80\x80", {R, R, R}},    // overlong three-byte form
      {"\xE0\xA0\x80", {U'\u0800'}},  // the smallest three-byte character
      {"\xED\xA0\x80", {R, R, R}},    // a surrogate
      {"\xED\x9F\xBF", {U'\uD7FF'}},
      {"\xE2\x82", {R}},  // "€" cut off
      {"\xE2\x82\n", {R, U'\n'}},
      {"\xF0\x9F\x98\x80", {U'😀'}},
      {"\xF0\x9F\x98", {R}},
      {"\xF0\x8F\xBF\xBF", {R, R, R, R}},  // overlong four-byte form
      {"\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
      {"\xF5\x80", {R, R}},
      {"\xFE\xFF", {R, R}},
      {"\xFF\xFE"
       "A\x00"sv,
       {R, R, U'A', 0}},  // UTF-16 read as UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    std::vector<char32_t> chars;
    for (std::size_t pos = 0; pos < c.bytes.size();) chars.push_back(DecodeUtf8(c.bytes, pos));
    EXPECT_EQ(chars, c.chars);
  }
  // The Cp1252 slots of C1 controls have a code when sent as proper UTF-8, but a
  // bare byte 0x81 in the text is invalid UTF-8 and gets the replacement code.
  const ScriptText encoded = ReadDefault("\x81\xC2\x81");
  EXPECT_EQ(encoded.lines[0], Chars({'?', 0x81}));
  EXPECT_EQ(encoded.unknown, std::vector<char32_t>{R});
}

TEST(CharactersTest, Utf8WritingAndNames) {
  EXPECT_EQ(ToUtf8(U'A'), "A");
  EXPECT_EQ(ToUtf8(U'é'), "é");
  EXPECT_EQ(ToUtf8(U'€'), "€");
  EXPECT_EQ(ToUtf8(U'😀'), "😀");
  EXPECT_EQ(ToUtf8(0xD800), "\uFFFD");
  EXPECT_EQ(ToUtf8(0x110000), "\uFFFD");
  EXPECT_EQ(CodePointName(U'é'), "U+00E9");
  EXPECT_EQ(CodePointName(U'😀'), "U+1F600");
  EXPECT_EQ(CharacterList({U'ż', U'ł'}), "ż (U+017C), ł (U+0142)");
}

}  // namespace
}  // namespace kestrin
