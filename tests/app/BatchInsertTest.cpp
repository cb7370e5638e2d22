// Batch insertion end to end, through the real program, with no display.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST_F(BatchInsertTest, EveryFailureNamesTheFileExitsOneAndLeavesTheRomAlone) {
  const std::string missing = dir.file("missing.gba");
  const std::string noFont = dir.file("missing.kft");
  const std::string shortFont = dir.file("short.kft");
  const std::string longFont = dir.file("long.kft");
  const std::string shortRom = dir.file("short.gba");
  const std::string folder = dir.file("folder");
  const std::string lockedRom = dir.file("locked.gba");
  WriteBytes(shortFont, std::vector<std::uint8_t>(kFontFileBytes - 1, 1));
  WriteBytes(longFont, std::vector<std::uint8_t>(kFontFileBytes + 1, 1));
  const auto shortImage = RandomBytes(kRomMinimumSize - 1, 9);
  WriteBytes(shortRom, shortImage);
  std::filesystem::create_directory(folder);
  WriteBytes(lockedRom, image);
  ::chmod(lockedRom.c_str(), 0444);

  struct Case {
    std::string name, fontArg, romArg, named, problem;
  };
  const Case cases[] = {
      {"missing ROM", font, missing, missing, "not found"},
      {"missing font", noFont, rom, noFont, "not found"},
      {"font one byte short", shortFont, rom, shortFont, "74559"},
      {"font one byte long", longFont, rom, longFont, "74561"},
      {"ROM one byte short", font, shortRom, shortRom, "5372319"},
      {"ROM is a folder", font, folder, folder, "folder"},
      {"font is a folder", folder, rom, folder, "folder"},
      {"read-only ROM", font, lockedRom, lockedRom, "File access denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto romBefore = std::filesystem::is_regular_file(c.romArg) ? ReadBytes(c.romArg)
                                                                      : std::vector<std::uint8_t>{};
    Outcome r = RunKestrin({"-i", c.fontArg, c.romArg}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    if (std::filesystem::is_regular_file(c.romArg)) {
      EXPECT_TRUE(ReadBytes(c.romArg) == romBefore);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(ReadBytes(rom) == image);
}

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
