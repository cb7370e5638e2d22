/*
 * Finds built-in layouts by name and reports why no layout fits a ROM image. RequireMatchingLayout
 * leaves the choice itself to MatchLayout; when that gives nothing, it builds the error from
 * GameCodeOf for the image and DescribeMatch for each layout tried.
 */
#include "layout/LayoutChoice.h"

#include <algorithm>
#include <cstdio>

#include "layout/BuiltInLayouts.h"
#include "platform/HexNumber.h"

namespace kestrin {

namespace {

constexpr std::size_t kGameCodeOffset = 0xAC;

char Lower(char c) {
  // Folds the letters A to Z only, whatever the locale; other bytes compare as they are.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many chars of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

const GameLayout* FindBuiltInLayout(std::string_view name) {
  for (const GameLayout& layout : BuiltInLayouts())
    if (SameIgnoringCase(layout.name, name)) return &layout;
  return nullptr;
}

std::string GameCodeOf(std::span<const std::uint8_t> rom) {
  // The code ends at byte 176, so a shorter image is turned away before its bytes are read.
  if (rom.size() < kGameCodeOffset + 4) return {};
  std::string code(reinterpret_cast<const char*>(rom.data() + kGameCodeOffset), 4);
  const bool valid = std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  // One char outside A-Z and 0-9 drops the whole code, so the error message says "no game code"
  // instead of printing raw bytes.
  return valid ? code : std::string();
}

std::string DescribeMatch(const GameLayout& layout) {
  std::string text =
      "at least " + std::to_string(layout.minSize) + " bytes (" + HexNumber(layout.minSize) + "), ";
  return text + (layout.gameCode.empty() ? "any game" : "game code " + layout.gameCode);
}

const GameLayout& RequireMatchingLayout(std::span<const std::uint8_t> rom,
                                        std::span<const GameLayout> layouts,
                                        std::string_view imageName) {
  if (const GameLayout* layout = MatchLayout(rom, layouts)) return *layout;
  const std::string code = GameCodeOf(rom);
  std::string text = std::string(imageName) + ": no layout fits the ROM image (" +
                     std::to_string(rom.size()) + " bytes, " +
                     (code.empty() ? "no game code" : "game code " + code) + ")";
  // With no layouts, "tried" would have nothing after it.
  if (layouts.empty()) {
    text += "; there is none to try";
  } else {
    text += "; tried";
    for (std::size_t i = 0; i < layouts.size(); ++i)
      text +=
          std::string(i ? ";" : "") + " \"" + layouts[i].name + "\", " + DescribeMatch(layouts[i]);
  }
  throw LayoutError(text + ". Give the layout with --layout NAME|FILE");
}

}  // namespace kestrin
