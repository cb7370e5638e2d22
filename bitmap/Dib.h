// An in-memory device-independent bitmap of 1, 4, 8, 16, 24 or 32 bits per
// pixel with a 256-entry colour table, as the editor's views and its picture
// exchange use it: BMP reading (files and clipboard data) and writing, and
// drawing a picture onto an 8-bit bitmap by nearest colour. No GUI toolkit
// inside.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrin {

// A colour-table entry in the BMP's own order.
struct RgbQuad {
  std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

using ColorTable = std::array<RgbQuad, 256>;

// Where red, green and blue lie in a 16- or 32-bit pixel.
struct ChannelMasks {
  std::uint32_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(const ChannelMasks&, const ChannelMasks&) = default;
};

// Raised for a picture the bitmap cannot hold or read ("Invalid DIB.",
// "Invalid DIB bit count (%d).", "Invalid DIB pixel format.", "Stream read
// error") and for a row outside it ("Scanline index out of bounds (%d)").
class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Neither side of a bitmap may exceed this many pixels.
constexpr int kMaxDibSide = 16384;

class Dib {
 public:
  // An empty bitmap (no pixels) of 8 bits per pixel whose colour table holds
  // grey levels: entry n is (n, n, n).
  Dib();

  // Set the bit count, then the width, then the height; each keeps the others
  // and clears every pixel to 0. A side above kMaxDibSide is refused with
  // "Invalid DIB."; a negative one counts as 0. Setting the bit count also
  // gives a 16- or 32-bit bitmap its standard channel masks.
  void SetBitCount(int bits);
  void SetWidth(int width);
  void SetHeight(int height);
  int BitCount() const { return bitCount_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // The colour table, 256 entries.
  ColorTable& Colors() { return colors_; }
  const ColorTable& Colors() const { return colors_; }

  // The channels of a 16- or 32-bit bitmap (5-5-5 and 8-8-8 unless the
  // picture read gave its own).
  const ChannelMasks& Masks() const { return masks_; }

  // Bytes per row, rounded up to 4 as in a BMP.
  int RowStride() const { return stride_; }
  // Bytes of all rows together.
  std::size_t ImageSize() const { return bits_.size(); }
  // Row y counted from the top; throws "Scanline index out of bounds (%d)".
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;

  // Sets every pixel byte to value.
  void Fill(std::uint8_t value);

  // The stored value of pixel (x, y) from the top left: a colour-table index
  // at 1, 4 and 8 bits, the raw pixel otherwise. (x, y) must lie inside.
  std::uint32_t PixelValue(int x, int y) const;
  // The colour of pixel (x, y); an index beyond the colour table the picture
  // came with is black.
  RgbQuad PixelColor(int x, int y) const;

  // Reading a BMP. On any error the bitmap is left as it was. A file that
  // cannot be read raises the file layer's InOutError naming the file.
  //
  // Where BMP readers disagree, ours does this:
  // - Info header sizes 12, 40, 52, 56, 108 and 124 are read (the larger ones
  //   as the 40-byte header with masks and colour data after it); any other
  //   is "Invalid DIB.". Planes must be 1.
  // - Width must be 1 or more and height not 0; a side above kMaxDibSide is
  //   refused before anything is allocated.
  // - At 1, 4 and 8 bits a colour-table size above 2^bits, or a colour table
  //   that does not fit before the pixel offset, is refused; the pixel offset
  //   must lie after the colour table and inside the file. At 16, 24 and 32
  //   bits the colour table is only a hint: the entries that fit before the
  //   pixel offset are skipped, the rest of the count is ignored. The image
  //   size, file size and resolution fields are ignored.
  // - A file whose first bytes are not "BM" is "Invalid DIB.", however short;
  //   one that ends inside its headers, masks or colour table is "Stream read
  //   error".
  // - An index beyond the colour table keeps its index and draws black.
  // - Channel masks must be non-zero, contiguous, non-overlapping and inside
  //   the pixel's bits ("Invalid DIB pixel format."), of any width. A channel
  //   of fewer than 8 bits is shifted up as the editor's GBA colours are (31
  //   of 5 bits is 248), one of more than 8 keeps its top 8 bits. An alpha
  //   mask is ignored.
  // - RLE only bottom-up, RLE8 at 8 bits and RLE4 at 4 bits. Pixels that a
  //   delta or end of line skips are index 0; a run or delta that would leave
  //   the picture is refused. RLE data may lack its end-of-bitmap marker only
  //   once it has filled the last row; data that ends earlier (inside a run,
  //   inside an absolute run, or with rows to come) is "Stream read error" and
  //   nothing changes. The last row is filled once the data reaches its end
  //   (by a run, an absolute run or a delta) or an end of line completes it.
  //   An RLE picture may hold no more pixels than 64 Ki or 1024 per byte of
  //   its data, whichever is more.
  // - Pixel data cut short (uncompressed) is "Stream read error".
  void LoadFromFile(const std::string& path);
  // The whole file's bytes, file header included.
  void LoadFromBytes(std::span<const std::uint8_t> bytes);
  // Clipboard data: the BMP without its 14-byte file header.
  void LoadFromClipboardData(std::span<const std::uint8_t> data);

  // Writing a BMP: file header, 40-byte info header, colour table (256
  // entries at 8 bits), pixels bottom row first.
  std::vector<std::uint8_t> SaveToBytes() const;
  // Writes SaveToBytes() through the file layer's atomic replacement.
  void SaveToFile(const std::string& path) const;
  // SaveToBytes() without its 14-byte file header.
  std::vector<std::uint8_t> ClipboardData() const;

  // Draws picture onto this 8-bit bitmap with its top-left corner at (0, 0),
  // unscaled: every picture pixel that falls inside becomes the index of the
  // colour-table entry nearest to its colour (squared distance in RGB, the
  // lowest index on a tie); the rest of the picture is cut off and the pixels
  // it does not cover keep their values. Throws "Invalid DIB bit count (%d)."
  // when this bitmap is not 8 bits per pixel.
  void DrawByNearestColor(const Dib& picture);

 private:
  void Allocate();
  friend class DibReader;

  int bitCount_ = 8;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  ColorTable colors_;
  ChannelMasks masks_;
  std::vector<std::uint8_t> bits_;  // top row first
};

}  // namespace kestrin
