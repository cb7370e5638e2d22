// `kestrin shot`, read and run in-process: its pictures, its refusals, and
// the ROM image left as it was whatever happens.
#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "TestRomGame.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "bitmap/Png.h"
#include "font/FontFile.h"

namespace kestrin::test {
namespace {

// What one command line came to: its exit code and its error text. Whatever the command writes to
// its normal output is dropped.
struct Outcome {
  int code = 0;
  std::string err;
};

// A line the parser refuses reaches no command: it comes back as kExitUsage with the parser's own
// problem text, so a test checks both kinds of refusal the same way.
Outcome RunShotLine(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  if (line.what == CommandLine::What::UsageError) return {kExitUsage, line.problem};
  // An EXPECT, since gtest's ASSERT macros can only be used in functions that return void.
  EXPECT_EQ(line.what, CommandLine::What::Command);
  std::ostringstream out, err;
  const int code = line.command(out, err);
  return {code, err.str()};
}

// The picture's pixels as red, green, blue rows.
std::vector<std::uint8_t> PngRgb(const std::string& path, int& width, int& height) {
  Dib dib;
  LoadPngFromBytes(dib, ReadBytes(path));
  width = dib.Width();
  height = dib.Height();
  // Three bytes a pixel, top row first and without padding, which is the layout BoxDifference
  // reads.
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const RgbQuad c = dib.PixelColor(x, y);
      rgb.insert(rgb.end(), {c.Red, c.Green, c.Blue});
    }
  return rgb;
}

class ShotCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The macro returns from SetUp when it skips, so the lines below do not run and none of the
    // files exist. TearDown still runs.
    KESTRIN_NEED_TEST_ROM();
    fonts_ = TestFonts();
    SaveFontFile(font_, *fonts_);
    WriteBytes(rom_, TestRom());
    WriteBytes(state_, StateAfter(TestRom(), 10));
  }
  // The ROM image is never written.
  void TearDown() override {
    // After a skip rom_ was not written, and reading it back would have nothing to compare with.
    if (!TestRom().empty()) {
      EXPECT_TRUE(ReadBytes(rom_) == TestRom());
    }
  }

  // dir_ must stay the first member: members are initialised in the order they are declared, and
  // the three paths below call dir_.file().
  TempDir dir_;
  std::string font_ = dir_.file("font.kft"), rom_ = dir_.file("game.gba"),
              state_ = dir_.file("game.ss1");
  std::unique_ptr<FontDocument> fonts_;
};

TEST_F(ShotCommand, WritesAPictureForEachCount) {
  // The counts are given out of order, the presses in both spellings of the option and the keys in
  // both cases. The file names carry three digits, as 200 has, so 5 becomes 005.
  const Outcome outcome =
      RunShotLine({"shot", font_, rom_, dir_.file("shot.png"), "--state", state_, "--frames",
                   "200,5", "--scale", "2", "--press", "B@5", "--press=a@120"});
  ASSERT_EQ(outcome.code, kExitOk) << outcome.err;
  EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"font.kft", "game.gba", "game.ss1",
                                                      "shot-005.png", "shot-200.png"}));
  int width = 0, height = 0;
  const auto rgb = PngRgb(dir_.file("shot-200.png"), width, height);
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 320);
  // Box 1 is the second box: B at 5 does nothing, and A at 120 comes once the first box is full
  // and waiting.
  EXPECT_EQ(BoxDifference(rgb, ExpectedBox(fonts_->FontData, 1), 2), "");
}

TEST_F(ShotCommand, OneCountWritesThePictureNamed) {
  ASSERT_EQ(RunShotLine({"shot", font_, rom_, dir_.file("one.PNG"), "--state", state_}).code,
            kExitOk);
  int width = 0, height = 0;
  const auto rgb = PngRgb(dir_.file("one.PNG"), width, height);
  EXPECT_EQ(width, 240);
  // 120 frames: the first box is full by then.
  EXPECT_EQ(BoxDifference(rgb, ExpectedBox(fonts_->FontData, 0)), "");
}

TEST_F(ShotCommand, RefusesWithoutWritingAnything) {
  // A file that exists but holds a font, so its case gets past the missing-file check and is
  // refused for its contents.
  WriteBytes(dir_.file("other.ss1"), ReadBytes(font_));
  const std::string out = dir_.file("out.png");
  struct Case {
    std::vector<std::string> arguments;
    int code;
    std::string message;
  };
  // Mistakes in the line itself give kExitUsage; a state file that is missing or unusable gives
  // kExitFailure.
  const Case cases[] = {
      {{"shot", font_, rom_, out}, kExitUsage, "'shot' needs '--state'"},
      {{"shot", font_, rom_, dir_.file("out.bmp"), "--state", state_},
       kExitUsage,
       "out.bmp: the output must end in .png"},
      {{"shot", font_, rom_, out, "--state", state_, "--press", "X@3"},
       kExitUsage,
       "--press must be KEY@FRAME"},
      {{"shot", font_, rom_, out, "--state", state_, "--frames", "10,,20"},
       kExitUsage,
       "--frames must be numbers of frames"},
      {{"shot", font_, rom_, out, "--state", state_, "--scale", "5"},
       kExitUsage,
       "--scale must be a number from 1 to 4"},
      {{"shot", font_, rom_, out, "--state", state_, "--state", state_},
       kExitUsage,
       "option '--state' given twice"},
      {{"shot", font_, rom_, out, "--state", dir_.file("other.ss1")},
       kExitFailure,
       "not a save state of mGBA"},
      {{"shot", font_, rom_, out, "--state", dir_.file("none.ss1")},
       kExitFailure,
       "state file not found"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunShotLine(c.arguments);
    EXPECT_EQ(outcome.code, c.code) << c.message;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
  // Looked at once, after all the cases: only the inputs are there, so no refusal left a picture
  // behind.
  EXPECT_EQ(dir_.entries(),
            (std::vector<std::string>{"font.kft", "game.gba", "game.ss1", "other.ss1"}));
}

// The count is padded to the digits of the last argument: 240 has three, so 60 becomes 060, and
// 1200 has four, so 7 becomes 0007. The extension keeps its case.
TEST(ShotPictureName, PutsTheCountBeforeTheExtension) {
  EXPECT_EQ(ShotPictureName("a/shot.png", 60, 240), "a/shot-060.png");
  EXPECT_EQ(ShotPictureName("shot.PNG", 7, 1200), "shot-0007.PNG");
}

}  // namespace
}  // namespace kestrin::test
