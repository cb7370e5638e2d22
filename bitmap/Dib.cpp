#include "bitmap/Dib.h"

#include <algorithm>
#include <string>

namespace kestrin {

Dib::Dib() {
  for (int n = 0; n < 256; ++n) {
    auto v = static_cast<std::uint8_t>(n);
    colors_[n] = RgbQuad{v, v, v, 0};
  }
}

void Dib::SetBitCount(int bits) {
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw DibError("Invalid DIB bit count (" + std::to_string(bits) + ").");
  bitCount_ = bits;
  Allocate();
}

void Dib::SetWidth(int width) {
  width_ = std::max(width, 0);
  Allocate();
}

void Dib::SetHeight(int height) {
  height_ = std::max(height, 0);
  Allocate();
}

void Dib::Allocate() {
  stride_ = static_cast<int>(((static_cast<long long>(width_) * bitCount_ + 31) / 32) * 4);
  bits_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
}

std::uint8_t* Dib::ScanLine(int y) {
  if (y < 0 || y >= height_)
    throw DibError("Scanline index out of bounds (" + std::to_string(y) + ")");
  return bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
}

const std::uint8_t* Dib::ScanLine(int y) const { return const_cast<Dib*>(this)->ScanLine(y); }

void Dib::Fill(std::uint8_t value) { std::fill(bits_.begin(), bits_.end(), value); }

}  // namespace kestrin
