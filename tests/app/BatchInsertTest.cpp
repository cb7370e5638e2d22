// Batch insertion end to end, through the real program, with no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "RunKestrin.h"
#include "TempDir.h"
#include "font/FontDocument.h"
#include "font/FontFile.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::Outcome;
using test::RandomBytes;
using test::ReadBytes;
using test::RunKestrin;
using test::TempDir;
using test::WriteBytes;

class BatchInsertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rom = dir.file("game.gba");
    font = dir.file("font.kft");
    image = RandomBytes(kRomMinimumSize + 64, 7);
    WriteBytes(rom, image);
    fontFile = RandomBytes(kFontFileBytes, 8);
    WriteBytes(font, fontFile);
  }
  TempDir dir;
  std::string rom, font;
  std::vector<std::uint8_t> image, fontFile;
};

TEST_F(BatchInsertTest, InsertsTheFontsSilentlyAndExitsZero) {
  Outcome r = RunKestrin({"-i", font, rom}, dir);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");

  // What the program wrote is what the library makes of the same two files.
  auto document = std::make_unique<FontDocument>();
  ASSERT_TRUE(LoadFontFile(font, *document));
  auto expected = image;
  WriteImageFonts(document->FontData, expected, rom);
  const auto after = ReadBytes(rom);
  EXPECT_TRUE(after == expected);
  EXPECT_FALSE(after == image);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"font.kft", "game.gba"}));
}

// Each failure of -i and insert, with those of the other commands:
// CommandFailureTest.

TEST_F(BatchInsertTest, MissingRomIsReportedEvenWhenTheFontCouldNotBeRead) {
  // The ROM is tested first: an unreadable font file is never the reason given.
  const std::string badFont = dir.file("bad.kft");
  WriteBytes(badFont, {1, 2, 3});
  Outcome r = RunKestrin({"-i", badFont, dir.file("none.gba")}, dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("none.gba"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("bad.kft"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kestrin
