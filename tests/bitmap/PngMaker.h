// PNGs made for the tests: whole pictures written by libpng itself, and single
// chunks put together by hand for the ones libpng would refuse to write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrin::test {

struct PngFields {
  int width = 1, height = 1;
  int bitDepth = 8;
  int colorType = 0;  // PNG_COLOR_TYPE_*
  bool interlaced = false;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  // Every channel of every pixel, top row first, as the values stored at
  // bitDepth (indices for a palette picture).
  std::vector<std::uint16_t> samples;
};

// Written by libpng.
std::vector<std::uint8_t> MakePng(const PngFields& fields);

// One chunk: length, type, data and CRC.
std::vector<std::uint8_t> PngChunk(const std::string& type, const std::vector<std::uint8_t>& data);

// The PNG signature followed by the given chunks.
std::vector<std::uint8_t> PngOfChunks(const std::vector<std::vector<std::uint8_t>>& chunks);

// IHDR data of a non-interlaced picture.
std::vector<std::uint8_t> IhdrData(std::uint32_t width, std::uint32_t height, int bitDepth,
                                   int colorType);

// zlib-compressed bytes.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw);

}  // namespace kestrin::test
