// Check Script as one function on a script's bytes: the tables an Atlas
// script names are read through the caller's loader, unless a table is
// chosen for the whole script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ops/ScriptFileCheck.h"
#include "platform/Utf8Path.h"
#include "tests/ops/FontHolder.h"

namespace kestrin {
namespace {

using test::FontHolder;

// Every char 4 pixels wide and drawn.
std::unique_ptr<FontHolder> Wide4() {
  auto font = std::make_unique<FontHolder>();
  for (CharRecord& record : font->chars) {
    record.Width = 4;
    record.Pixels[0] = 1;
  }
  return font;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

const char* const kAtlas =
    "#VAR(T, TABLE)\n"
    "#ADDTBL(\"game.tbl\", T)\n"
    "#ACTIVETBL(T)\n"
    "ab\n"
    "abababababab\n";

class ScriptFileCheckTest : public ::testing::Test {
 protected:
  ScriptFileCheck Request(std::string_view text, bool tableChosen) {
    bytes_ = Bytes(text);
    return {{bytes_, "dir/script.txt", std::nullopt, encoding_, codes_, tableChosen,
             [this](const std::string& path) {
               asked_.push_back(path);
               // One entry skipped, which the notes tell.
               return Bytes("61=a\n62=b\n63=c\n20=\n");
             }},
            font_->chars,
            ScriptSettings{40, 0, 0},
            {}};
  }

  std::vector<std::uint8_t> bytes_;
  ControlCodes codes_ = DefaultControlCodes();
  ScriptEncoding encoding_{nullptr, codes_};
  std::unique_ptr<FontHolder> font_ = Wide4();
  std::vector<std::string> asked_;
};

TEST_F(ScriptFileCheckTest, TheTablesTheScriptNamesAreReadBesideIt) {
  const CheckedScriptFile checked = CheckScriptFile(Request(kAtlas, false));
  // Beside the script, joined the system's way.
  const std::string table = Utf8Name(Utf8Path("dir") / "game.tbl");
  EXPECT_EQ(asked_, std::vector<std::string>{table});
  EXPECT_TRUE(checked.file.prepared.formFound);
  EXPECT_EQ(checked.file.prepared.tableFiles, asked_);
  ASSERT_EQ(checked.file.tableNotes.size(), 1u);
  EXPECT_EQ(checked.file.tableNotes[0].rfind(table + ": line 4", 0), 0u)
      << checked.file.tableNotes[0];
  // A line end is no break in an Atlas script: lines 4 and 5 are one game
  // line of 14 chars of 4 pixels, in a box of 40.
  ASSERT_EQ(checked.check.findings.size(), 1u);
  EXPECT_EQ(checked.check.findings[0].line, 4u);
  EXPECT_EQ(checked.check.findings[0].width, 56);
  EXPECT_TRUE(checked.utf8);
}

TEST_F(ScriptFileCheckTest, AChosenTableStandsInForTheScriptsOwnWhichAreNotRead) {
  const CheckedScriptFile checked = CheckScriptFile(Request(kAtlas, true));
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(checked.file.prepared.tablesNamed, 1u);
  EXPECT_TRUE(checked.file.prepared.tableFiles.empty());
  EXPECT_TRUE(checked.file.tableNotes.empty());
}

TEST_F(ScriptFileCheckTest, UtfSixteenIsCheckedAsItsTextAndOtherBytesAsTheStandIn) {
  // "abababababab" in UTF-16LE with its byte-order mark: one line too wide.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("abababababab\n")) utf16 += {c, '\0'};
  const CheckedScriptFile wide = CheckScriptFile(Request(utf16, false));
  EXPECT_EQ(wide.file.decoded.form, TextFileForm::Utf16LE);
  ASSERT_EQ(wide.check.findings.size(), 1u);
  EXPECT_EQ(wide.check.findings[0].width, 48);

  // Over a megabyte, so that the check tells how far it has come.
  std::string large;
  while (large.size() < (std::size_t{3} << 19)) large += "ab\n";
  int told = 0;
  ScriptFileCheck request = Request(large + "ab\xE9\n", false);
  request.progress = [&](std::size_t read, std::size_t total) {
    EXPECT_LE(read, total);
    EXPECT_EQ(total, large.size() + 4);
    ++told;
  };
  EXPECT_FALSE(CheckScriptFile(request).utf8);
  EXPECT_GT(told, 0);
}

}  // namespace
}  // namespace kestrin
