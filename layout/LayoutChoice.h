// Choosing the layout a ROM image is read through: by the user's word (a
// built-in layout's name or a description file), or by the image's own
// size and game code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "layout/Layout.h"

namespace kestrin {

// The built-in layout of that name (any case), or nullptr.
const GameLayout* FindBuiltInLayout(std::string_view name);

// The layout of layouts whose [match] fits the image (as MatchLayout chooses
// it). Throws LayoutError naming the image's size and game code, each layout
// tried with what it asks for, and how to give one instead (--layout
// NAME|FILE), when none fits. imageName names the image in the message.
const GameLayout& RequireMatchingLayout(std::span<const std::uint8_t> rom,
                                        std::span<const GameLayout> layouts,
                                        std::string_view imageName);

// What a layout's [match] asks for: "at least 5372320 bytes (0x51F9A0), any
// game" or "... , game code AXYE".
std::string DescribeMatch(const GameLayout& layout);

// The 4 chars of the image's game code at 0xAC, or "" when the image is too
// short for a header or they are not capital letters and digits.
std::string GameCodeOf(std::span<const std::uint8_t> rom);

}  // namespace kestrin
