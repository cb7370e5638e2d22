#include "layout/GlyphCodec.h"

#include <algorithm>

namespace kestrin {

namespace {
struct Bit {
  std::uint32_t byte;
  int shift;  // in the byte, 0 being the least significant bit
  int valueBit;
};
}  // namespace

GlyphCodec::GlyphCodec(const GlyphBits& bits, int bpp) {
  const std::size_t width = bits.x.size(), height = bits.y.size();
  firstRun_.reserve(width * height + 1);
  std::vector<Bit> pixelBits;
  for (std::size_t j = 0; j < height; ++j)
    for (std::size_t i = 0; i < width; ++i) {
      pixelBits.clear();
      for (int p = 0; p < bpp; ++p) {
        // Bits count from the most significant bit of the glyph's first byte.
        const std::uint32_t offset =
            bits.planes[static_cast<std::size_t>(p)] + bits.x[i] + bits.y[j];
        pixelBits.push_back({offset / 8, 7 - static_cast<int>(offset % 8), bpp - 1 - p});
      }
      std::sort(pixelBits.begin(), pixelBits.end(), [](const Bit& a, const Bit& b) {
        return a.byte != b.byte ? a.byte < b.byte : a.shift < b.shift;
      });
      firstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
      for (std::size_t b = 0; b < pixelBits.size();) {
        std::size_t e = b + 1;
        while (e < pixelBits.size() && pixelBits[e].byte == pixelBits[b].byte &&
               pixelBits[e].shift == pixelBits[e - 1].shift + 1 &&
               pixelBits[e].valueBit == pixelBits[e - 1].valueBit + 1)
          ++e;
        const auto length = static_cast<int>(e - b);
        runs_.push_back({pixelBits[b].byte, static_cast<std::uint8_t>(pixelBits[b].shift),
                         static_cast<std::uint8_t>((1 << length) - 1),
                         static_cast<std::uint8_t>(pixelBits[b].valueBit)});
        span_ = std::max(span_, pixelBits[b].byte + 1);
        b = e;
      }
    }
  firstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));

  runsEach_ = firstRun_.size() > 1 ? static_cast<int>(firstRun_[1] - firstRun_[0]) : 0;
  for (std::size_t k = 1; k < firstRun_.size(); ++k)
    if (firstRun_[k] - firstRun_[k - 1] != static_cast<std::uint32_t>(runsEach_)) runsEach_ = 0;

  owned_.assign(span_, 0);
  for (const Run& run : runs_) owned_[run.byte] |= static_cast<std::uint8_t>(run.mask << run.shift);
}

std::uint8_t GlyphCodec::OwnedBits(std::uint32_t i) const {
  return i < span_ ? owned_[i] : 0;
}

void GlyphCodec::Decode(const std::uint8_t* glyph, std::uint8_t* pixels) const {
  const Run* run = runs_.data();
  const std::size_t count = firstRun_.size() - 1;
  auto read = [glyph](const Run& r) {
    return static_cast<unsigned>((glyph[r.byte] >> r.shift) & r.mask) << r.valueShift;
  };
  // The common forms have one run a pixel (packed) or one a plane.
  if (runsEach_ == 1) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(read(run[i]));
  } else if (runsEach_ == 2) {
    for (std::size_t i = 0; i < count; ++i)
      pixels[i] = static_cast<std::uint8_t>(read(run[2 * i]) | read(run[2 * i + 1]));
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      unsigned value = 0;
      for (std::uint32_t r = firstRun_[i]; r < firstRun_[i + 1]; ++r) value |= read(run[r]);
      pixels[i] = static_cast<std::uint8_t>(value);
    }
  }
}

void GlyphCodec::Encode(const std::uint8_t* pixels, std::uint8_t* glyph) const {
  for (std::uint32_t b = 0; b < span_; ++b) glyph[b] &= static_cast<std::uint8_t>(~owned_[b]);
  const std::size_t count = firstRun_.size() - 1;
  for (std::size_t i = 0; i < count; ++i)
    for (std::uint32_t r = firstRun_[i]; r < firstRun_[i + 1]; ++r) {
      const Run& run = runs_[r];
      glyph[run.byte] |=
          static_cast<std::uint8_t>(((pixels[i] >> run.valueShift) & run.mask) << run.shift);
    }
}

}  // namespace kestrin
