// A glyph's bit offsets made into the few shifts, masks and tables that read
// or write it. A pixel's value is made of runs: bits that lie side by side,
// in order, in one byte (a nibble of gba-4bpp is one run, a pixel of a planar
// form one run a plane).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/Layout.h"

namespace kestrin {

class GlyphCodec {
 public:
  // bits must hold bpp planes; its offsets are taken as checked. Bits
  // scattered so that decoding would need more than maxTables tables (of 2
  // KiB each) are decoded run by run instead.
  GlyphCodec(const GlyphBits& bits, int bpp, std::size_t maxTables = 256);

  // Reads the glyph's pixels, row after row, a byte each (0 .. 2^bpp - 1).
  void Decode(const std::uint8_t* glyph, std::uint8_t* pixels) const;
  // Writes the pixels' values (their low bpp bits) into the glyph's bits;
  // bits the layout does not own keep their values.
  void Encode(const std::uint8_t* pixels, std::uint8_t* glyph) const;

  const GlyphBits& Bits() const { return bits_; }
  int Bpp() const { return bpp_; }

  // Bytes from the glyph's first to its last byte that holds a pixel bit.
  std::uint32_t Span() const { return span_; }
  // The pixel bits of byte i of the glyph, as a mask (0 for i past Span()).
  std::uint8_t OwnedBits(std::uint32_t i) const;

 private:
  struct Run {
    std::uint32_t pixel;
    std::uint32_t byte;
    std::uint8_t shift;       // of the run's lowest bit in its byte
    std::uint8_t mask;        // the run's bits, at bit 0
    std::uint8_t valueShift;  // of the run's lowest bit in the pixel's value
  };
  // Encoding: the runs by byte, each byte's written at once.
  struct Put {
    std::uint32_t pixel;
    std::uint8_t bits;  // of the pixel's value
    std::uint8_t lift;  // the left shift that puts them 8 bits above their place in the byte
  };
  struct ByteRuns {
    std::uint32_t byte;
    std::uint32_t end;  // of its runs in runs_; they start at the previous one's end
    std::uint8_t owned;
  };
  // Decoding: eight pixels at a time, each byte that feeds them read
  // through a table that spreads its bits over the eight.
  struct Feed {
    std::uint32_t byte;
    std::uint32_t table;  // of 256 words in tables_
  };
  struct Word {
    std::uint32_t pixel;   // the first of its pixels
    std::uint32_t end;     // of its feeds in feeds_; they start at the previous one's end
    std::uint32_t pixels;  // 8, or fewer for the last
  };

  void MakeWords(std::uint32_t pixelCount, std::size_t maxTables);
  template <int kFeeds>
  void DecodeEvenly(const std::uint8_t* glyph, std::uint8_t* pixels) const;
  template <int kRuns>
  void EncodeEvenly(const std::uint8_t* pixels, std::uint8_t* glyph) const;

  std::vector<Run> runs_;  // by byte
  std::vector<Put> puts_;  // the runs_ for encoding
  std::vector<ByteRuns> bytes_;
  int runsEach_ = 0;         // runs of every byte, or 0 when they differ
  std::vector<Word> words_;  // none when the bits would need too many tables
  std::vector<Feed> feeds_;
  int feedsEach_ = 0;  // feeds of every word, all words being whole, or 0
  std::vector<std::uint64_t> tables_;
  std::uint32_t span_ = 0;
  std::uint32_t pixelCount_ = 0;
  GlyphBits bits_;
  int bpp_ = 0;
};

// The codec of these bits, made once and kept for the next fonts of the
// same form (a few forms are kept; safe from any thread).
std::shared_ptr<const GlyphCodec> CodecFor(const GlyphBits& bits, int bpp);

}  // namespace kestrin
