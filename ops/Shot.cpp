/*
 * Starts a game on its own copy of the ROM image, loads the state and runs on from count to count,
 * scaling the screen into a picture at each.
 */
#include "ops/Shot.h"

#include <cstring>
#include <optional>

#include "game/GameCore.h"
#include "game/GameError.h"
#include "rom/RomFonts.h"

namespace kestrin {

std::vector<std::uint8_t> ScaleRgb(std::span<const std::uint8_t> rgb, int width, int height,
                                   int scale) {
  if (scale == 1) return {rgb.begin(), rgb.end()};
  const std::size_t rowBytes = 3 * std::size_t(width) * scale;
  std::vector<std::uint8_t> out(rowBytes * height * scale);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = out.data() + rowBytes * y * scale;
    const std::uint8_t* source = rgb.data() + 3 * std::size_t(width) * y;
    for (int x = 0; x < width; ++x)
      for (int s = 0; s < scale; ++s)
        std::memcpy(row + 3 * (std::size_t(x) * scale + s), source + 3 * x, 3);
    // Only the first of the scale rows is built pixel by pixel; the rest are copies of it.
    for (int s = 1; s < scale; ++s) std::memcpy(row + rowBytes * s, row, rowBytes);
  }
  return out;
}

std::vector<ShotPicture> RunShot(const ShotRequest& request) {
  std::vector<std::uint8_t> image(request.rom.begin(), request.rom.end());
  if (request.fonts) WriteImageFonts(*request.fonts, image, request.romName);

  // Optional, so that the constructor can run inside a try that adds romName to the error while
  // the game outlives that block.
  std::optional<GameCore> game;
  try {
    game.emplace(image);
  } catch (const GameError& e) {
    throw GameError(request.romName + ": " + e.what());
  }
  try {
    game->LoadState(request.state);
  } catch (const GameError& e) {
    throw GameError(request.stateName + ": " + e.what());
  }

  std::vector<ShotPicture> pictures;
  for (const int frames : request.frames) {
    // RunFrames takes further frames, not a total: with counts 60 and 120 the second pass runs 60
    // more. Hence the counts must ascend.
    game->RunFrames(frames - game->FramesRun(), request.presses);
    ShotPicture picture{
        frames, GameCore::kWidth * request.scale, GameCore::kHeight * request.scale, {}};
    picture.rgb = ScaleRgb(game->ScreenRgb(), GameCore::kWidth, GameCore::kHeight, request.scale);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace kestrin
