// The game's screen with a font set written into its ROM image: the shot
// that `kestrin shot` writes and the Game View shows. The ROM image is
// changed in memory only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "font/FontStore.h"
#include "game/GameKeys.h"

namespace kestrin {

constexpr int kDefaultShotFrames = 120;
constexpr int kLargestShotScale = 4;

struct ShotRequest {
  // Written into the image as Insert To ROM writes them; null keeps the
  // image's own fonts.
  const FontSet* fonts = nullptr;
  std::span<const std::uint8_t> rom;
  std::string romName;  // for messages
  std::span<const std::uint8_t> state;
  std::string stateName;
  // The frame counts after the state to take the screen at, ascending.
  std::vector<int> frames = {kDefaultShotFrames};
  std::vector<KeyPress> presses;
  int scale = 1;  // 1 to kLargestShotScale, each pixel a square of that side
};

struct ShotPicture {
  int frames = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows of red, green, blue bytes
};

// One picture for each count of request.frames. Throws GameError naming the
// ROM image or the state, or InOutError for an image too short for the fonts.
std::vector<ShotPicture> RunShot(const ShotRequest& request);

// The picture scale times as large, by repeating pixels.
std::vector<std::uint8_t> ScaleRgb(std::span<const std::uint8_t> rgb, int width, int height,
                                   int scale);

}  // namespace kestrin
