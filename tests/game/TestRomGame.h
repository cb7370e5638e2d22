// The test ROM (testrom/) as the game's tests see it: its bytes, a save
// state made by running it, a font of the test's own, and the text box it
// should draw with that font, worked out here from the ROM's description
// alone: a box at (8, 104) of 224 x 44 with a white border and a dark blue
// fill, lines at (16, 110) and (16, 126), each char advanced by its width,
// pixel values 1 to 3 in white, grey and yellow, 0 leaving the box as it is.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "font/FontDocument.h"

namespace kestrin::test {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 160;
constexpr int kBoxX = 8, kBoxY = 104, kBoxWidth = 224, kBoxHeight = 44;

// The test ROM's two boxes of two lines.
inline const std::array<std::array<std::string, 2>, 2> kBoxLines = {
    {{"Kestrin test ROM", "Hello, GBA world!"}, {"A was pressed:", "the second box."}}};

// The test ROM's bytes; empty when it was not built (no ARM compiler).
const std::vector<std::uint8_t>& TestRom();
// Skips the test, saying why, when there is no test ROM.
#define KESTRIN_NEED_TEST_ROM()         \
  if (kestrin::test::TestRom().empty()) \
  GTEST_SKIP() << "no test ROM: arm-none-eabi-gcc was not found when configuring"

// A state of rom after frames frames from its start.
std::vector<std::uint8_t> StateAfter(const std::vector<std::uint8_t>& rom, int frames);

// Fonts unlike the ROM's own: in each font, every printable char is a
// pattern of all three values over the columns its width covers, its width
// from 2 to 7 by its code.
std::unique_ptr<FontDocument> TestFonts();

// The screen (red, green, blue rows) with the given box of the test ROM
// drawn in fonts, everything outside the box black.
std::vector<std::uint8_t> ExpectedBox(const FontSet& fonts, int box);

// Where screen and expected differ inside the box: "" when nowhere, else
// the first pixel and both colours.
std::string BoxDifference(const std::vector<std::uint8_t>& screen,
                          const std::vector<std::uint8_t>& expected, int scale = 1);

}  // namespace kestrin::test
