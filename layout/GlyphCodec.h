// A glyph's bit offsets made into the few shifts and masks that read or
// write it: for each pixel, the runs of its value's bits that lie side by side
// and in order in one byte (a nibble of gba-4bpp is one run, a pixel of
// a planar form one run a plane).
#pragma once

#include <cstdint>
#include <vector>

#include "layout/Layout.h"

namespace kestrin {

class GlyphCodec {
 public:
  // bits must hold bpp planes; its offsets are taken as checked.
  GlyphCodec(const GlyphBits& bits, int bpp);

  // Reads the glyph's pixels, row after row, a byte each (0 .. 2^bpp - 1).
  void Decode(const std::uint8_t* glyph, std::uint8_t* pixels) const;
  // Writes the pixels' values (their low bpp bits) into the glyph's bits;
  // bits the layout does not own keep their values.
  void Encode(const std::uint8_t* pixels, std::uint8_t* glyph) const;

  // Bytes from the glyph's first to its last byte that holds a pixel bit.
  std::uint32_t Span() const { return span_; }
  // The pixel bits of byte i of the glyph, as a mask (0 for i past Span()).
  std::uint8_t OwnedBits(std::uint32_t i) const;

 private:
  struct Run {
    std::uint32_t byte;
    std::uint8_t shift;       // of the run's lowest bit in its byte
    std::uint8_t mask;        // the run's bits, at bit 0
    std::uint8_t valueShift;  // of the run's lowest bit in the pixel's value
  };
  std::vector<Run> runs_;
  std::vector<std::uint32_t> firstRun_;  // of each pixel, and one past the last
  int runsEach_ = 0;                     // runs of every pixel, or 0 when they differ
  std::vector<std::uint8_t> owned_;      // the mask of each byte of the span
  std::uint32_t span_ = 0;
};

}  // namespace kestrin
