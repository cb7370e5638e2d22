// An in-memory device-independent bitmap of 1, 4, 8, 16, 24 or 32 bits per
// pixel with a 256-entry colour table, as the editor's views and its picture
// exchange use it. No GUI toolkit inside.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kestrin {

// A colour-table entry in the BMP's own order.
struct RgbQuad {
  std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

using ColorTable = std::array<RgbQuad, 256>;

// Raised for a picture the bitmap cannot hold or read ("Invalid DIB." and the
// like) and for a row outside it ("Scanline index out of bounds (%d)").
class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Dib {
 public:
  // An empty bitmap (no pixels) of 8 bits per pixel whose colour table holds
  // grey levels: entry n is (n, n, n).
  Dib();

  // Set the bit count, then the width, then the height; each keeps the others.
  void SetBitCount(int bits);
  void SetWidth(int width);
  void SetHeight(int height);
  int BitCount() const { return bitCount_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // The colour table: write its 256 entries, then UpdatePalette() takes them
  // into use.
  ColorTable& Colors() { return colors_; }
  const ColorTable& Colors() const { return colors_; }
  void UpdatePalette() {}

  // Bytes per row, rounded up to 4 as in a BMP.
  int RowStride() const { return stride_; }
  // Row y counted from the top; throws "Scanline index out of bounds (%d)".
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;

  // Sets every pixel byte to value.
  void Fill(std::uint8_t value);

 private:
  void Allocate();

  int bitCount_ = 8;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  ColorTable colors_;
  std::vector<std::uint8_t> bits_;  // top row first
};

}  // namespace kestrin
