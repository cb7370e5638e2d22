// The layouts the editor knows without a description, and finding the one
// that fits a ROM image.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "layout/Layout.h"

namespace kestrin {

// Read from their descriptions at first use; the first is the game the
// editor was made for (three fonts of 256 chars of 8 x 12, 2 bits a pixel,
// 4-bit widths). A layout's description is its TOML text.
const std::vector<GameLayout>& BuiltInLayouts();

// Whether the image is at least the layout's least size and, when the layout
// names a game code, carries it in its header.
bool LayoutMatches(const GameLayout& layout, std::span<const std::uint8_t> rom);

// The layout that fits the image: one that names the image's game code
// before one that names none, and the first of those. nullptr when none
// fits.
const GameLayout* MatchLayout(std::span<const std::uint8_t> rom,
                              std::span<const GameLayout> layouts);
const GameLayout* MatchLayout(std::span<const std::uint8_t> rom);

}  // namespace kestrin
