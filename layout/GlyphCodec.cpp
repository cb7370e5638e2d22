/*
 * Converts glyphs between packed bits in any arrangement and one byte a pixel. The constructor
 * turns each pixel's bit positions into runs, from which MakeWords builds lookup tables that
 * decode eight pixels at a time; the same runs, regrouped by byte, then drive Encode and
 * OwnedBits. When the tables would be too many, Decode works from the runs themselves. CodecFor
 * shares finished codecs between callers, since building one is the costly part.
 */
#include "layout/GlyphCodec.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace kestrin {

namespace {

struct Bit {
  std::uint32_t byte;
  int shift;  // in the byte, 0 being the least significant bit
  int valueBit;
};

// How one byte feeds the pixels of a word: each run's place in the byte, its
// place in the value and the pixel of the word it goes to. Bytes fed alike
// share one table.
using FeedShape = std::vector<std::tuple<int, int, int, int>>;  // shift, mask, valueShift, pixel

}  // namespace

GlyphCodec::GlyphCodec(const GlyphBits& bits, int bpp, std::size_t maxTables)
    : bits_(bits), bpp_(bpp) {
  const std::size_t width = bits.x.size(), height = bits.y.size();
  std::vector<Bit> pixelBits;
  for (std::size_t j = 0; j < height; ++j)
    for (std::size_t i = 0; i < width; ++i) {
      pixelBits.clear();
      for (int p = 0; p < bpp; ++p) {
        // Bits count from the most significant bit of the glyph's first byte.
        const std::uint32_t offset =
            bits.planes[static_cast<std::size_t>(p)] + bits.x[i] + bits.y[j];
        // The first plane holds the value's highest bit. With planes 32 and 0, x 4 and y 3, the
        // offsets are 39 and 7: value bit 1 is bit 0 of byte 4, and value bit 0 is bit 0 of byte
        // 0.
        pixelBits.push_back({offset / 8, 7 - static_cast<int>(offset % 8), bpp - 1 - p});
      }
      std::sort(pixelBits.begin(), pixelBits.end(), [](const Bit& a, const Bit& b) {
        return a.byte != b.byte ? a.byte < b.byte : a.shift < b.shift;
      });
      const auto pixel = static_cast<std::uint32_t>(j * width + i);
      // Bits join into one run while they lie in one byte and both their place there and their
      // place in the value rise by one. Four such bits make a single run of mask 0x0F; bits in
      // separate planes' bytes stay runs of one.
      for (std::size_t b = 0; b < pixelBits.size();) {
        std::size_t e = b + 1;
        while (e < pixelBits.size() && pixelBits[e].byte == pixelBits[b].byte &&
               pixelBits[e].shift == pixelBits[e - 1].shift + 1 &&
               pixelBits[e].valueBit == pixelBits[e - 1].valueBit + 1)
          ++e;
        runs_.push_back({pixel, pixelBits[b].byte, static_cast<std::uint8_t>(pixelBits[b].shift),
                         static_cast<std::uint8_t>((1 << (e - b)) - 1),
                         static_cast<std::uint8_t>(pixelBits[b].valueBit)});
        span_ = std::max(span_, pixelBits[b].byte + 1);
        b = e;
      }
    }
  pixelCount_ = static_cast<std::uint32_t>(width * height);
  // Has to come before the sort below, which breaks the pixel order that MakeWords walks the runs
  // in.
  MakeWords(pixelCount_, maxTables);

  std::stable_sort(runs_.begin(), runs_.end(),
                   [](const Run& a, const Run& b) { return a.byte < b.byte; });
  for (std::uint32_t r = 0; r < runs_.size(); ++r) {
    const Run& run = runs_[r];
    if (bytes_.empty() || bytes_.back().byte != run.byte) bytes_.push_back({run.byte, r, 0});
    bytes_.back().end = r + 1;
    bytes_.back().owned |= static_cast<std::uint8_t>(run.mask << run.shift);
    // Encode builds a byte 8 bits up, so the lift is 8 plus the distance from value bit to byte
    // bit. For value bit 1 going to byte bit 0 it is 7: the bit lands at bit 8, which is bit 0
    // after the final shift down.
    puts_.push_back({run.pixel, static_cast<std::uint8_t>(run.mask << run.valueShift),
                     static_cast<std::uint8_t>(8 + run.shift - run.valueShift)});
  }
  // The run count that all bytes share, or 0 when they differ, which sends Encode to its general
  // loop. The first byte's end is its count, as its runs start at 0.
  runsEach_ = bytes_.empty() ? 0 : static_cast<int>(bytes_[0].end);
  for (std::size_t b = 1; b < bytes_.size() && runsEach_; ++b)
    if (bytes_[b].end - bytes_[b - 1].end != static_cast<std::uint32_t>(runsEach_)) runsEach_ = 0;
}

// Cuts the pixels into words of eight and lists, for each word, the bytes that feed it. Each feed
// names a table of 256 words, indexed by the byte's value, and a word is the OR of its feeds'
// entries. Pixels are stored relative to the word's first, so that words further on can reuse a
// table.
void GlyphCodec::MakeWords(std::uint32_t pixelCount, std::size_t maxTables) {
  // The runs are in pixel order here.
  std::map<FeedShape, std::uint32_t> shapes;
  std::size_t r = 0;
  for (std::uint32_t first = 0; first < pixelCount; first += 8) {
    const std::uint32_t last = std::min(first + 8, pixelCount);
    std::map<std::uint32_t, FeedShape> byByte;
    for (; r < runs_.size() && runs_[r].pixel < last; ++r) {
      const Run& run = runs_[r];
      byByte[run.byte].emplace_back(run.shift, run.mask, run.valueShift, run.pixel - first);
    }
    for (const auto& [byte, shape] : byByte) {
      // A new shape's table starts where tables_ ends now, and its 256 entries are appended below
      // before the next shape is looked up; the second table therefore starts at 256.
      auto [at, added] = shapes.emplace(shape, static_cast<std::uint32_t>(tables_.size()));
      if (shapes.size() > maxTables) {
        // Bits scattered every way: decoded run by run instead.
        words_.clear();
        feeds_.clear();
        tables_.clear();
        return;
      }
      if (added)
        for (unsigned value = 0; value < 256; ++value) {
          std::uint8_t word[8] = {};
          for (const auto& [shift, mask, valueShift, pixel] : shape)
            word[pixel] |=
                static_cast<std::uint8_t>(((value >> shift) & unsigned(mask)) << valueShift);
          std::uint64_t packed;
          std::memcpy(&packed, word, 8);  // the pixels' order in memory, whatever the machine's
          tables_.push_back(packed);
        }
      feeds_.push_back({byte, at->second});
    }
    words_.push_back({first, static_cast<std::uint32_t>(feeds_.size()), last - first});
  }
  // Stays 0 when the last word is short, because DecodeEvenly writes eight pixels for every word.
  feedsEach_ = pixelCount % 8 == 0 ? static_cast<int>(words_[0].end) : 0;
  for (std::size_t w = 1; w < words_.size() && feedsEach_; ++w)
    if (words_[w].end - words_[w - 1].end != static_cast<std::uint32_t>(feedsEach_)) feedsEach_ = 0;
}

std::shared_ptr<const GlyphCodec> CodecFor(const GlyphBits& bits, int bpp) {
  // Making a codec's tables costs more than reading a small font with them.
  static std::mutex lock;
  static std::vector<std::shared_ptr<const GlyphCodec>> kept;  // the newest last
  constexpr std::size_t kKept = 8;
  const std::lock_guard hold(lock);
  // A hit moves to the back, so the front is the codec unused for longest and the one dropped when
  // a ninth is needed. Callers still holding a dropped codec keep it alive through their shared
  // pointer.
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if ((*it)->Bpp() == bpp && (*it)->Bits() == bits) {
      auto codec = *it;
      kept.erase(it);
      kept.push_back(codec);
      return codec;
    }
  auto codec = std::make_shared<const GlyphCodec>(bits, bpp);
  if (kept.size() == kKept) kept.erase(kept.begin());
  kept.push_back(codec);
  return codec;
}

// Binary search, which relies on bytes_ being in byte order; a byte that holds no pixel bits gives
// 0.
std::uint8_t GlyphCodec::OwnedBits(std::uint32_t i) const {
  const auto at =
      std::lower_bound(bytes_.begin(), bytes_.end(), i,
                       [](const ByteRuns& b, std::uint32_t byte) { return b.byte < byte; });
  return at != bytes_.end() && at->byte == i ? at->owned : 0;
}

// Needs every word to have exactly kFeeds feeds: the feed pointer just runs on from word to word
// without looking at where each one ends.
template <int kFeeds>
void GlyphCodec::DecodeEvenly(const std::uint8_t* glyph, std::uint8_t* pixels) const {
  const Feed* feed = feeds_.data();
  const std::uint64_t* tables = tables_.data();
  for (std::size_t w = 0; w < words_.size(); ++w, pixels += 8) {
    std::uint64_t value = 0;
    for (int k = 0; k < kFeeds; ++k, ++feed) value |= tables[feed->table + glyph[feed->byte]];
    std::memcpy(pixels, &value, 8);
  }
}

void GlyphCodec::Decode(const std::uint8_t* glyph, std::uint8_t* pixels) const {
  if (words_.empty()) {
    // Runs are ORed in, and a pixel may be made of several, so the output must start at zero.
    std::memset(pixels, 0, pixelCount_);
    for (const Run& run : runs_)
      pixels[run.pixel] |=
          static_cast<std::uint8_t>(((glyph[run.byte] >> run.shift) & run.mask) << run.valueShift);
    return;
  }
  // Most forms feed every word from as many bytes: 1, 2, 4 or 8.
  switch (feedsEach_) {
    case 1:
      return DecodeEvenly<1>(glyph, pixels);
    case 2:
      return DecodeEvenly<2>(glyph, pixels);
    case 4:
      return DecodeEvenly<4>(glyph, pixels);
    case 8:
      return DecodeEvenly<8>(glyph, pixels);
  }
  const Feed* feed = feeds_.data();
  const std::uint64_t* tables = tables_.data();
  std::uint32_t f = 0;
  for (const Word& word : words_) {
    std::uint64_t value = 0;
    for (; f < word.end; ++f) value |= tables[feed[f].table + glyph[feed[f].byte]];
    // A last word may have fewer pixels, such as 4 for a glyph of 12; copying all eight bytes
    // would write past the end of pixels.
    if (word.pixels == 8)
      std::memcpy(pixels + word.pixel, &value, 8);
    else
      std::memcpy(pixels + word.pixel, &value, word.pixels);
  }
}

template <int kRuns>
void GlyphCodec::EncodeEvenly(const std::uint8_t* pixels, std::uint8_t* glyph) const {
  const Put* put = puts_.data();
  for (const ByteRuns& byte : bytes_) {
    // Bits that belong to no pixel are carried over from the glyph, so the caller's buffer must
    // already hold them; a byte wholly owned by pixels is not read.
    unsigned value = byte.owned == 0xFF ? 0u : (glyph[byte.byte] & ~unsigned(byte.owned)) << 8;
    for (int k = 0; k < kRuns; ++k, ++put)
      value |= (unsigned(pixels[put->pixel]) & put->bits) << put->lift;
    glyph[byte.byte] = static_cast<std::uint8_t>(value >> 8);
  }
}

void GlyphCodec::Encode(const std::uint8_t* pixels, std::uint8_t* glyph) const {
  // Most forms give every byte as many runs: 1, 2, 4 or 8.
  switch (runsEach_) {
    case 1:
      return EncodeEvenly<1>(pixels, glyph);
    case 2:
      return EncodeEvenly<2>(pixels, glyph);
    case 4:
      return EncodeEvenly<4>(pixels, glyph);
    case 8:
      return EncodeEvenly<8>(pixels, glyph);
  }
  // The byte is built 8 bits up, so that each run's bits take one shift
  // left, wherever in the value they come from.
  std::uint32_t r = 0;
  for (const ByteRuns& byte : bytes_) {
    unsigned value = byte.owned == 0xFF ? 0u : (glyph[byte.byte] & ~unsigned(byte.owned)) << 8;
    // puts_ has the order of the sorted runs, so r goes on from one byte to the next. The mask
    // drops pixel bits outside the run, including those too high for the format.
    for (; r < byte.end; ++r)
      value |= (unsigned(pixels[puts_[r].pixel]) & puts_[r].bits) << puts_[r].lift;
    glyph[byte.byte] = static_cast<std::uint8_t>(value >> 8);
  }
}

}  // namespace kestrin
