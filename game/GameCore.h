// The embedded GBA: one game's ROM image in mGBA's core, which runs frames
// with keys held, takes and gives save states, and shows its 240 x 160
// screen. Nothing else of ours sees mGBA. Sound is off and nothing is
// written to disk.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/GameKeys.h"

namespace kestrin {

// A game as its cartridge header names it: the title (up to 12 chars) and
// the 4-char game code.
struct GameName {
  std::string title;
  std::string code;
  bool operator==(const GameName&) const = default;
};
// "KTST (KESTRIN TEST)".
std::string DescribeGame(const GameName& game);

class GameCore {
 public:
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 160;

  // The game of a copy of rom, reset. Throws GameError for an image that is
  // no GBA ROM and when mGBA's library cannot be had or refuses it.
  explicit GameCore(std::span<const std::uint8_t> rom);
  ~GameCore();
  GameCore(const GameCore&) = delete;
  GameCore& operator=(const GameCore&) = delete;

  const GameName& Name() const;

  // A state as mGBA saves it (.ss1 ...: a PNG with the state inside, or the
  // state alone). Throws GameError, the game unchanged, for one that cannot
  // be read and for a state of another game, naming both games.
  void LoadState(std::span<const std::uint8_t> state);
  // The state now, as mGBA writes its own (a PNG of the screen holding the
  // state), or the state alone.
  enum class StateForm { Png, Raw };
  std::vector<std::uint8_t> SaveState(StateForm form = StateForm::Png) const;

  // Runs count frames, the keys of presses held as KeysHeld() says, frames
  // counted from the last LoadState (or the start).
  void RunFrames(int count, std::span<const KeyPress> presses = {});
  int FramesRun() const { return framesRun_; }

  // The screen after the last frame: 240 x 160 pixels, red, green and blue
  // bytes, top row first; the GBA's 5 bits a channel spread to 8 (31 is 255).
  std::vector<std::uint8_t> ScreenRgb() const;
  // The same screen in 16 bits a pixel, 0RRRRRGGGGGBBBBB (the GBA's own 5
  // bits a channel), into out of kWidth * kHeight pixels: the cheap copy
  // that the Game View keeps of every frame.
  void ScreenRgb555(std::span<std::uint16_t> out) const;

 private:
  struct Core;
  std::unique_ptr<Core> core_;
  GameName name_;
  int framesRun_ = 0;
};

// The game named in a ROM image's header; throws GameError when the image is
// no GBA ROM (too short for a header, or without the fixed 0x96 at 0xB2).
GameName ReadGameName(std::span<const std::uint8_t> rom);

}  // namespace kestrin
