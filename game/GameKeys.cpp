/*
 * Reads key names and "KEY@FRAME" text, and works out which keys are down at a frame. One table of
 * names serves both lookup and listing. ReadKeyPress leaves the part before '@' to GameKeyNamed,
 * and KeysHeld uses the key's enum value as its bit number.
 */
#include "game/GameKeys.h"

#include <array>
#include <cctype>
#include <charconv>

namespace kestrin {

namespace {
// In the order of GameKey, because an index here is cast to it, and in upper case, because only
// the name asked for is upper-cased.
constexpr std::array<std::string_view, 10> kKeyNames = {"A",    "B",  "SELECT", "START", "RIGHT",
                                                        "LEFT", "UP", "DOWN",   "R",     "L"};
}

std::optional<GameKey> GameKeyNamed(std::string_view name) {
  for (std::size_t k = 0; k < kKeyNames.size(); ++k) {
    const std::string_view known = kKeyNames[k];
    if (name.size() != known.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::toupper(static_cast<unsigned char>(name[i])) == known[i];
    if (same) return static_cast<GameKey>(k);
  }
  return std::nullopt;
}

std::string GameKeyNames() {
  std::string names;
  for (const std::string_view name : kKeyNames)
    names += (names.empty() ? "" : " ") + std::string(name);
  return names;
}

std::optional<KeyPress> ReadKeyPress(std::string_view text, int highestFrame) {
  const auto at = text.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  const auto key = GameKeyNamed(text.substr(0, at));
  const std::string_view number = text.substr(at + 1);
  // from_chars would accept a minus sign, so the first character must be a digit: "A@-1" gives
  // nothing.
  if (!key || number.empty() || number.front() < '0' || number.front() > '9') return std::nullopt;
  int frame = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, frame);
  if (error != std::errc() || stop != end || frame > highestFrame) return std::nullopt;
  return KeyPress{*key, frame};
}

// A press at frame 30 counts while framesRun is 30 to 34.
std::uint32_t KeysHeld(std::span<const KeyPress> presses, int framesRun) {
  std::uint32_t keys = 0;
  for (const KeyPress& press : presses)
    if (framesRun >= press.frame && framesRun < press.frame + kPressFrames)
      keys |= 1u << static_cast<int>(press.key);
  return keys;
}

}  // namespace kestrin
