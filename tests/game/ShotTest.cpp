// The shot of the test ROM: the text box drawn with the fonts written into
// the image, from a state saved before the box with the ROM's own fonts.
#include <gtest/gtest.h>

#include "TestRomGame.h"
#include "game/GameCore.h"
#include "game/GameError.h"
#include "ops/Shot.h"
#include "rom/RomFonts.h"

namespace kestrin::test {
namespace {

// A copy of rom that names another game, its header's checksum made good.
std::vector<std::uint8_t> OtherGame(std::vector<std::uint8_t> rom) {
  // Twelve bytes of title, padded with zeros, then the four of the game code at 0xAC. The length
  // is given because the literal has zeros inside it, where a string copy would stop.
  std::copy_n("OTHER GAME\0\0KOTH", 16, rom.begin() + 0xA0);
  // The header check covers 0xA0 to 0xBC; 0xBD holds the result and stays out of the sum. Unsigned
  // arithmetic wraps and the cast keeps the low byte: a sum of 0x10 gives 0xD7.
  unsigned sum = 0;
  for (int i = 0xA0; i < 0xBD; ++i) sum += rom[i];
  rom[0xBD] = static_cast<std::uint8_t>(0u - sum - 0x19u);
  return rom;
}

// Frames, scale and presses keep their defaults unless the test sets them. Null fonts leave the
// image with its own. The two names are what error messages begin with.
ShotRequest Request(const std::vector<std::uint8_t>& rom, const std::vector<std::uint8_t>& state,
                    const FontSet* fonts) {
  ShotRequest request;
  request.fonts = fonts;
  request.rom = rom;
  request.romName = "test.gba";
  request.state = state;
  request.stateName = "test.ss1";
  return request;
}

TEST(Shot, DrawsTheBoxInTheFontsWrittenIntoTheImage) {
  KESTRIN_NEED_TEST_ROM();
  // Saved on the black screen, before the box, with the ROM's own fonts.
  const auto state = StateAfter(TestRom(), 10);
  const auto fonts = TestFonts();
  // The state was made by the ROM with its own fonts, so the box can only match if it is drawn
  // from the fonts put into the image for this run.
  ShotRequest request = Request(TestRom(), state, &fonts->FontData);
  request.frames = {150};
  const auto pictures = RunShot(request);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].width, 240);
  EXPECT_EQ(pictures[0].height, 160);
  EXPECT_EQ(BoxDifference(pictures[0].rgb, ExpectedBox(fonts->FontData, 0)), "");

  // The ROM's own fonts draw something else: the comparison sees glyphs.
  auto own = std::make_unique<FontDocument>();
  ReadImageFonts(TestRom(), own->FontData, "test.gba");
  EXPECT_NE(BoxDifference(pictures[0].rgb, ExpectedBox(own->FontData, 0)), "");
  // With no fonts given, the same request must draw the ROM's own, which also shows that
  // ExpectedBox is right for fonts other than the test's.
  request.fonts = nullptr;
  EXPECT_EQ(BoxDifference(RunShot(request)[0].rgb, ExpectedBox(own->FontData, 0)), "");
}

TEST(Shot, TakesEachCountAndScales) {
  KESTRIN_NEED_TEST_ROM();
  const auto state = StateAfter(TestRom(), 10);
  const auto fonts = TestFonts();
  ShotRequest request = Request(TestRom(), state, &fonts->FontData);
  request.frames = {5, 150};
  request.scale = 3;
  // One run gives a picture for each count, here in the order asked for. Scale 3 makes 240 x 160
  // into 720 x 480.
  const auto pictures = RunShot(request);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].frames, 5);
  EXPECT_EQ(pictures[0].width, 720);
  EXPECT_EQ(pictures[0].height, 480);
  // Five frames on, the screen is still black; by 150 the box is there.
  EXPECT_EQ(pictures[0].rgb, std::vector<std::uint8_t>(pictures[0].rgb.size(), 0));
  EXPECT_EQ(BoxDifference(pictures[1].rgb, ExpectedBox(fonts->FontData, 0), 3), "");
}

TEST(Shot, PressingAShowsTheSecondBox) {
  KESTRIN_NEED_TEST_ROM();
  const auto state = StateAfter(TestRom(), 10);
  const auto fonts = TestFonts();
  struct Case {
    std::vector<KeyPress> presses;
    int box;
  };
  const Case cases[] = {
      {{}, 0},
      {{{GameKey::B, 120}}, 0},
      // Before the first box is full the ROM is not yet waiting for it.
      {{{GameKey::A, 20}}, 0},
      {{{GameKey::A, 120}}, 1},
  };
  for (const Case& c : cases) {
    // A new request each time, so the presses of one case do not reach the next.
    ShotRequest request = Request(TestRom(), state, &fonts->FontData);
    // Late enough for a press at 120 to have its effect and for the second box to be drawn in
    // full.
    request.frames = {240};
    request.presses = c.presses;
    EXPECT_EQ(BoxDifference(RunShot(request)[0].rgb, ExpectedBox(fonts->FontData, c.box)), "")
        << "box " << c.box << " with " << c.presses.size() << " presses";
  }
}

TEST(Shot, LoadsStatesWithAndWithoutTheirScreen) {
  KESTRIN_NEED_TEST_ROM();
  const auto fonts = TestFonts();
  for (const auto form : {GameCore::StateForm::Png, GameCore::StateForm::Raw}) {
    GameCore game(TestRom());
    game.RunFrames(10);
    const auto state = game.SaveState(form);
    // The size is tested first, so that a short state is not read past its end. The letters PNG
    // follow the first byte of a PNG file's signature.
    const bool png = state.size() > 8 && state[1] == 'P' && state[2] == 'N' && state[3] == 'G';
    // Without this check both rounds could load the same form and the test would still pass.
    EXPECT_EQ(png, form == GameCore::StateForm::Png);
    ShotRequest request = Request(TestRom(), state, &fonts->FontData);
    request.frames = {150};
    EXPECT_EQ(BoxDifference(RunShot(request)[0].rgb, ExpectedBox(fonts->FontData, 0)), "");
  }
}

TEST(Shot, RefusesAStateOfAnotherGame) {
  KESTRIN_NEED_TEST_ROM();
  // Only the title, the code and the checksum differ, so the refusal must come from the names and
  // not from how the game runs.
  const auto other = OtherGame(TestRom());
  const auto state = StateAfter(other, 10);
  try {
    RunShot(Request(TestRom(), state, nullptr));
    FAIL() << "the state of another game was taken";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(),
                 "test.ss1: the state is of another game, KOTH (OTHER GAME), and the ROM image "
                 "is KTST (KESTRIN TEST)");
  }
}

TEST(Shot, RefusesWhatIsNoRomOrNoState) {
  KESTRIN_NEED_TEST_ROM();
  const auto state = StateAfter(TestRom(), 10);
  std::vector<std::uint8_t> noRom = TestRom();
  // Clears the one fixed byte the header check looks for; everything else is still the test ROM.
  noRom[0xB2] = 0;
  // The first half of a real state: it begins as it should and then breaks off, unlike the noise
  // below, which is wrong from its first byte.
  std::vector<std::uint8_t> cutState(state.begin(), state.begin() + state.size() / 2);
  const std::vector<std::uint8_t> noise(4000, 0x5A);
  struct Case {
    const std::vector<std::uint8_t>* rom;
    const std::vector<std::uint8_t>* state;
    std::string start;
  };
  // The cases hold pointers, which stay good through the loop: the vectors are locals of this
  // test, and TestRom() returns a reference to a static.
  const Case cases[] = {
      {&noRom, &state, "test.gba: not a GBA ROM: its header lacks the fixed value 0x96 at 0xB2"},
      {&TestRom(), &noise, "test.ss1: not a save state of mGBA"},
      {&TestRom(), &cutState, "test.ss1: not a save state of mGBA"},
  };
  for (const Case& c : cases) {
    try {
      RunShot(Request(*c.rom, *c.state, nullptr));
      ADD_FAILURE() << "taken: " << c.start;
    } catch (const GameError& e) {
      // Only the start is compared, so a message may go on with more detail. A message shorter
      // than the start is simply unequal, as substr stops at the end.
      EXPECT_EQ(std::string(e.what()).substr(0, c.start.size()), c.start) << e.what();
    }
  }
}

TEST(GameKeys, ReadsPresses) {
  EXPECT_EQ(ReadKeyPress("a@30", 100)->frame, 30);
  EXPECT_EQ(ReadKeyPress("Start@0", 100)->key, GameKey::Start);
  // Each breaks one rule: no frame, no key, an unknown key, a negative frame, one past the limit
  // of 100, or a character that is not a digit.
  for (const char* bad : {"A", "A@", "@3", "X@3", "A@-1", "A@101", "A@3x", "A@ 3"})
    EXPECT_FALSE(ReadKeyPress(bad, 100)) << bad;
  const KeyPress presses[] = {{GameKey::A, 2}, {GameKey::L, 4}};
  // The result has one bit per key, A in bit 0 and L in bit 9. A key is down from its own frame,
  // so nothing is held at 1 and A is at 2.
  EXPECT_EQ(KeysHeld(presses, 1), 0u);
  EXPECT_EQ(KeysHeld(presses, 2), 1u);
  EXPECT_EQ(KeysHeld(presses, 5), 1u | 1u << 9);
  // A press lasts kPressFrames frames, so the one from frame 2 has just ended here, while L,
  // pressed two frames later, is still down.
  EXPECT_EQ(KeysHeld(presses, 2 + kPressFrames), 1u << 9);
}

}  // namespace
}  // namespace kestrin::test

namespace kestrin::test {
namespace {

TEST(GameScreen, In16BitsIsTheSameScreenAsInBytes) {
  KESTRIN_NEED_TEST_ROM();
  GameCore game(TestRom());
  game.RunFrames(150);  // the box, in all its colours
  const std::vector<std::uint8_t> rgb = game.ScreenRgb();
  // One 16-bit value a pixel. No frame is run between the two reads, so both show the same screen.
  std::vector<std::uint16_t> screen(GameCore::kWidth * GameCore::kHeight);
  game.ScreenRgb555(screen);
  // Red is in bits 10 to 14, green in 5 to 9 and blue in 0 to 4, so the shifts are 10, 5 and 0.
  // Dropping the low three bits of a byte gives the same five: 255 becomes 31.
  for (std::size_t i = 0; i < screen.size(); ++i)
    for (int channel = 0; channel < 3; ++channel)
      ASSERT_EQ(rgb[3 * i + channel] >> 3, (screen[i] >> (10 - 5 * channel)) & 31)
          << "pixel " << i << ", channel " << channel;
}

}  // namespace
}  // namespace kestrin::test
