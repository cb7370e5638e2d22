/*
 * Supplies what the game tests run on and a drawing of what they should see, made without the
 * emulator. The ROM is read once and shared, while each state comes from a fresh GameCore run from
 * the start. The same fonts go both into the shot and into ExpectedBox, which draws the box at
 * scale 1. BoxDifference then maps each pixel of a picture, scaled or not, back to that drawing.
 * Screens are flat vectors of three bytes a pixel, row by row.
 */
#include "TestRomGame.h"

#include "game/GameCore.h"
#include "platform/FileIo.h"

namespace kestrin::test {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};
// Widens five bits to eight by repeating the top bits below, so that 0 stays 0 and 31 becomes 255;
// 16 gives 128 + 4 = 132. The channels must be from 0 to 31.
Rgb FromGba(int r, int g, int b) {
  const auto spread = [](int five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); };
  return {spread(r), spread(g), spread(b)};
}

// No bounds are checked: x and y must lie on the 240 x 160 screen.
void Put(std::vector<std::uint8_t>& screen, int x, int y, Rgb colour) {
  std::uint8_t* p = screen.data() + 3 * (y * kScreenWidth + x);
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
}

}  // namespace

const std::vector<std::uint8_t>& TestRom() {
  // Runs at the first call only. A missing file gives an empty vector, which KESTRIN_NEED_TEST_ROM
  // turns into a skip.
  static const std::vector<std::uint8_t> rom = [] {
    const std::string path = KESTRIN_TEST_ROM;
    if (path.empty() || !FileExists(path)) return std::vector<std::uint8_t>();
    return ReadFileBytes(path);
  }();
  return rom;
}

std::vector<std::uint8_t> StateAfter(const std::vector<std::uint8_t>& rom, int frames) {
  GameCore game(rom);
  game.RunFrames(frames);
  return game.SaveState();
}

std::unique_ptr<FontDocument> TestFonts() {
  auto document = std::make_unique<FontDocument>();
  for (Font& font : document->FontData)
    for (int c = ' '; c <= '~'; ++c) {
      CharRecord& record = font[c];
      // 'A' is 65: 325 mod 6 is 1, so its width is 3, and its top row begins 1, 2, 3.
      record.Width = static_cast<std::uint8_t>(2 + (c * 5) % 6);
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < record.Width && x < kCellWidth; ++x)
          record.Pixels[kCellWidth * y + x] = static_cast<std::uint8_t>((x + 2 * y + c) % 4);
    }
  return document;
}

std::vector<std::uint8_t> ExpectedBox(const FontSet& fonts, int box) {
  const Rgb border = FromGba(31, 31, 31), fill = FromGba(2, 4, 12);
  // Indexed by pixel value. The loop below skips value 0, so ink[0] only keeps the other three in
  // their places.
  const Rgb ink[4] = {fill, FromGba(31, 31, 31), FromGba(16, 16, 20), FromGba(31, 26, 4)};
  std::vector<std::uint8_t> screen(3 * kScreenWidth * kScreenHeight, 0);
  for (int y = kBoxY; y < kBoxY + kBoxHeight; ++y)
    for (int x = kBoxX; x < kBoxX + kBoxWidth; ++x) {
      const bool edge =
          y == kBoxY || y == kBoxY + kBoxHeight - 1 || x == kBoxX || x == kBoxX + kBoxWidth - 1;
      Put(screen, x, y, edge ? border : fill);
    }
  for (int line = 0; line < 2; ++line) {
    int x = 16;
    const int y = 110 + 16 * line;
    // The cast keeps a char above 127 from becoming a negative index where char is signed.
    for (const char c : kBoxLines[box][line]) {
      const CharRecord& record = fonts[0][static_cast<unsigned char>(c)];
      for (int row = 0; row < kCellHeight; ++row)
        for (int column = 0; column < kCellWidth; ++column)
          if (const int value = record.Pixels[kCellWidth * row + column] & 3)
            Put(screen, x + column, y + row, ink[value]);
      // The whole cell was drawn, but the next char starts after this one's width, so it may draw
      // over the columns beyond it.
      x += record.Width & 15;
    }
  }
  return screen;
}

std::string BoxDifference(const std::vector<std::uint8_t>& screen,
                          const std::vector<std::uint8_t>& expected, int scale) {
  const auto colour = [](const std::uint8_t* p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) +
           ")";
  };
  for (int y = kBoxY * scale; y < (kBoxY + kBoxHeight) * scale; ++y)
    for (int x = kBoxX * scale; x < (kBoxX + kBoxWidth) * scale; ++x) {
      // A row of the picture is 240 * scale pixels long, so screen must really be of that scale.
      const std::uint8_t* got = screen.data() + 3 * (std::size_t(y) * kScreenWidth * scale + x);
      // Whole division takes each block of scale x scale pixels to one expected pixel: at scale 2,
      // (17, 209) is compared with (8, 104).
      const std::uint8_t* want = expected.data() + 3 * ((y / scale) * kScreenWidth + x / scale);
      if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2])
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + colour(got) +
               ", expected " + colour(want);
    }
  return "";
}

}  // namespace kestrin::test
