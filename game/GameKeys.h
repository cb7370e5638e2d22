// The GBA's keys as the game and the command line name them, and key presses
// at given frames ("A@30").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrin {

// The keys, numbered by their bit in the GBA's key register.
enum class GameKey { A, B, Select, Start, Right, Left, Up, Down, R, L };

// A key pressed after `frame` frames have run: it is held down for the next
// kPressFrames frames, about as long as a finger holds it, so that a game
// that looks at its keys only now and then still sees it.
struct KeyPress {
  GameKey key = GameKey::A;
  int frame = 0;
};
constexpr int kPressFrames = 5;

// "A", "B", "SELECT", "START", "RIGHT", "LEFT", "UP", "DOWN", "R", "L", in
// any case.
std::optional<GameKey> GameKeyNamed(std::string_view name);
// The names of the keys, as the help lists them: "A B SELECT ...".
std::string GameKeyNames();
// "KEY@FRAME", a frame from 0 to highestFrame; nothing when it is not one.
std::optional<KeyPress> ReadKeyPress(std::string_view text, int highestFrame);

// The key register's bits held down while the frame after `framesRun` runs.
std::uint32_t KeysHeld(std::span<const KeyPress> presses, int framesRun);

}  // namespace kestrin
