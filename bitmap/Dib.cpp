/*
 * Holds an uncompressed picture in memory, rows top first, and converts it to and from the BMP
 * format, with or without the file header. Loading goes through DibReader, which checks the
 * headers and sizes before it allocates, then copies or decodes the pixels into a separate Dib
 * that is swapped in at the end. Saving writes bottom-up rows behind a 40-byte header. The size
 * and depth setters all end in Allocate, which clears the pixels, so they must come before any
 * drawing. Colours are read through PixelValue and PixelColor, on which DrawByNearestColor builds.
 */
#include "bitmap/Dib.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "platform/ByteOrder.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {

const char kInvalidDib[] = "Invalid DIB.";
const char kInvalidPixelFormat[] = "Invalid DIB pixel format.";
const char kStreamReadError[] = "Stream read error";

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// Compression values of the info header.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// An RLE picture may hold this many pixels whatever its data, and beyond that
// no more than kRlePixelsPerByte for every byte of its data, so that a few
// bytes cannot make us allocate a huge picture.
constexpr std::uint64_t kRleFreePixels = 64 * 1024;
constexpr std::uint64_t kRlePixelsPerByte = 1024;

[[noreturn]] void Fail(const std::string& message) {
  throw DibError(message);
}

std::string BitCountMessage(int bits) {
  return "Invalid DIB bit count (" + std::to_string(bits) + ").";
}

bool ValidBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Rows are rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes.
std::uint64_t StrideOf(std::uint64_t width, int bits) {
  return (width * bits + 31) / 32 * 4;
}

// Other depths get zero masks, which PixelColor never consults for them.
ChannelMasks StandardMasks(int bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
  if (bits == 32) return {0xFF0000, 0x00FF00, 0x0000FF};
  return {};
}

// Neither this nor U32 checks bounds; the caller must first have compared the data's size with the
// offset.
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(ReadLittleEndian(d.data() + at, 2));
}

std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint32_t>(ReadLittleEndian(d.data() + at, 4));
}

// The mask must not be 0, or the loop would never end. ValidMask rejects 0 before it calls this.
int LowestBit(std::uint32_t mask) {
  int shift = 0;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A channel mask is a non-zero run of adjacent bits inside the pixel.
bool ValidMask(std::uint32_t mask, int bits) {
  if (mask == 0) return false;
  // The depth is tested first because shifting a 32-bit value by 32 is undefined.
  if (bits < 32 && (mask >> bits) != 0) return false;
  // Adding 1 to an unbroken run of ones carries past all of them: 0x7C00 shifts down to 0x1F, and
  // 0x1F & 0x20 is 0. A mask with a gap, such as 5, gives 5 & 6 = 4 and is refused.
  const std::uint64_t run = mask >> LowestBit(mask);
  return (run & (run + 1)) == 0;
}

bool ValidMasks(const ChannelMasks& m, int bits) {
  return ValidMask(m.Red, bits) && ValidMask(m.Green, bits) && ValidMask(m.Blue, bits) &&
         (m.Red & m.Green) == 0 && (m.Red & m.Blue) == 0 && (m.Green & m.Blue) == 0;
}

// The channel of pixel under mask as 8 bits: its top 8 bits, a narrower
// channel shifted up. This is how the editor widens GBA colours (5 bits times
// 8), so a 16-bit picture in the palette's colours meets them exactly.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // A 5-bit channel at its full value 31 becomes 31 << 3 = 248, not 255; a 10-bit 1023 becomes
  // 1023 >> 2 = 255.
  const int shift = LowestBit(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  const int width = std::popcount(mask >> shift);
  return static_cast<std::uint8_t>(width < 8 ? value << (8 - width) : value >> (width - 8));
}

}  // namespace

// Reads the BMP form into a new Dib; nothing outside it changes.
class DibReader {
 public:
  static Dib Read(std::span<const std::uint8_t> data, bool withFileHeader);

 private:
  static void DecodeRle(std::span<const std::uint8_t> rle, Dib& dib, bool fourBits);
};

// Sizes and offsets are kept in 64 bits, and each field is read only after a check that the data
// reaches that far. Damaged headers are told apart from data that ends too early by the message
// thrown.
Dib DibReader::Read(std::span<const std::uint8_t> data, bool withFileHeader) {
  const std::uint64_t size = data.size();
  if (size == 0) Fail(kInvalidDib);

  std::uint64_t info = 0;         // where the info header starts
  std::uint64_t pixelOffset = 0;  // from the file header; clipboard data has none
  if (withFileHeader) {
    // A single byte 'B' passes here and is then reported as data cut off.
    if (data[0] != 'B' || (size >= 2 && data[1] != 'M')) Fail(kInvalidDib);
    if (size < kFileHeaderBytes) Fail(kStreamReadError);
    pixelOffset = U32(data, 10);
    info = kFileHeaderBytes;
  }

  // Only the size field is needed at first; the full header is checked once its size is known.
  if (size < info + 4) Fail(kStreamReadError);
  const std::uint32_t headerSize = U32(data, info);
  if (headerSize != 12 && headerSize != 40 && headerSize != 52 && headerSize != 56 &&
      headerSize != 108 && headerSize != 124)
    Fail(kInvalidDib);
  if (size < info + headerSize) Fail(kStreamReadError);
  // The 12-byte header has 16-bit sides, no compression or colour count, and 3-byte table entries.
  const bool core = headerSize == 12;

  std::int64_t width, height;
  int planes, bits;
  std::uint32_t compression = kBiRgb, colorsUsed = 0;
  if (core) {
    width = U16(data, info + 4);
    height = U16(data, info + 6);
    planes = U16(data, info + 8);
    bits = U16(data, info + 10);
  } else {
    width = static_cast<std::int32_t>(U32(data, info + 4));
    height = static_cast<std::int32_t>(U32(data, info + 8));
    planes = U16(data, info + 12);
    bits = U16(data, info + 14);
    compression = U32(data, info + 16);
    colorsUsed = U32(data, info + 32);
  }
  if (planes != 1) Fail(kInvalidDib);
  if (!ValidBitCount(bits)) Fail(BitCountMessage(bits));
  if (width < 1 || height == 0) Fail(kInvalidDib);
  const bool topDown = height < 0;
  // Negating in 64 bits matters for the lowest 32-bit height, whose positive counterpart does not
  // fit in 32 bits.
  const std::int64_t rows = topDown ? -height : height;
  if (width > kMaxDibSide || rows > kMaxDibSide) Fail(kInvalidDib);

  switch (compression) {
    case kBiRgb:
      break;
    case kBiRle8:
      if (bits != 8) Fail(kInvalidPixelFormat);
      break;
    case kBiRle4:
      if (bits != 4) Fail(kInvalidPixelFormat);
      break;
    case kBiBitfields:
      if (bits != 16 && bits != 32) Fail(kInvalidPixelFormat);
      break;
    default:
      Fail(kInvalidPixelFormat);
  }
  const bool rle = compression == kBiRle8 || compression == kBiRle4;
  // DecodeRle fills rows from the bottom and has no top-down form.
  if (rle && topDown) Fail(kInvalidDib);

  // Channel masks: inside the larger headers, or after the 40-byte one.
  std::uint64_t tableStart = info + headerSize;
  ChannelMasks masks = StandardMasks(bits);
  if (compression == kBiBitfields) {
    // After a 40-byte header the masks are 12 extra bytes that push the colour table back. Larger
    // headers hold them at the same offset 40 within themselves, so one read position serves both.
    if (headerSize == kInfoHeaderBytes) {
      if (size < tableStart + 12) Fail(kStreamReadError);
      tableStart += 12;
    }
    const std::uint64_t at = info + kInfoHeaderBytes;
    masks = {U32(data, at), U32(data, at + 4), U32(data, at + 8)};
    if (!ValidMasks(masks, bits)) Fail(kInvalidPixelFormat);
  }

  // The colour table: 2^bits entries unless the header names fewer.
  const std::uint64_t entryBytes = core ? 3 : 4;
  std::uint64_t entries = 0;
  if (bits <= 8) {
    const std::uint64_t most = std::uint64_t{1} << bits;
    // More entries than the depth can address are refused, which also keeps the copy below within
    // the 256 entries of colors_.
    if (colorsUsed > most) Fail(kInvalidDib);
    entries = (core || colorsUsed == 0) ? most : colorsUsed;
  } else {
    // A display hint we skip. Some writers count colours they never store, so
    // with a pixel offset to go by only the entries before it count.
    entries = colorsUsed;
    // Without a file header the count has to be believed, as it is the only clue to where the
    // pixels start.
    if (withFileHeader)
      entries = pixelOffset < tableStart
                    ? 0
                    : std::min<std::uint64_t>(entries, (pixelOffset - tableStart) / entryBytes);
  }
  const std::uint64_t tableEnd = tableStart + entries * entryBytes;
  if (tableEnd > size) Fail(kStreamReadError);
  if (withFileHeader) {
    // A gap between table and pixels is accepted, but pixels that overlap the table or start past
    // the end are not.
    if (pixelOffset < tableEnd || pixelOffset > size) Fail(kInvalidDib);
  } else {
    pixelOffset = tableEnd;
  }

  const std::uint64_t stride = StrideOf(static_cast<std::uint64_t>(width), bits);
  const std::uint64_t imageBytes = stride * static_cast<std::uint64_t>(rows);
  const std::span<const std::uint8_t> pixels = data.subspan(pixelOffset);
  if (rle) {
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(width) * rows;
    // Up to 64 bytes of data the free allowance decides; 100 bytes of data allow 102400 pixels.
    if (pixelCount > std::max(kRleFreePixels, kRlePixelsPerByte * pixels.size())) Fail(kInvalidDib);
  } else if (pixels.size() < imageBytes) {
    Fail(kStreamReadError);
  }

  // Everything is checked; now build the picture.
  Dib dib;
  dib.bitCount_ = bits;
  dib.width_ = static_cast<int>(width);
  dib.height_ = static_cast<int>(rows);
  dib.stride_ = static_cast<int>(stride);
  dib.masks_ = masks;
  if (bits <= 8) {
    // Replaces the constructor's grey ramp, so that pixel values beyond a short table show as
    // black.
    dib.colors_.fill(RgbQuad{});
    for (std::uint64_t i = 0; i < entries; ++i) {
      const std::size_t at = tableStart + i * entryBytes;
      RgbQuad& c = dib.colors_[i];
      c.Blue = data[at];
      c.Green = data[at + 1];
      c.Red = data[at + 2];
      c.Reserved = core ? 0 : data[at + 3];
    }
  }
  if (rle) {
    // The zero fill supplies the pixels that deltas and early line ends skip.
    dib.bits_.assign(imageBytes, 0);
    DecodeRle(pixels, dib, compression == kBiRle4);
  } else {
    dib.bits_.resize(imageBytes);
    for (std::int64_t y = 0; y < rows; ++y) {
      // In a bottom-up picture of 3 rows, the top row y = 0 is stored row 2.
      const std::int64_t stored = topDown ? y : rows - 1 - y;
      std::memcpy(dib.bits_.data() + y * stride, pixels.data() + stored * stride, stride);
    }
  }
  return dib;
}

// Runs, end of line, end of bitmap, delta and absolute runs, rows from the
// bottom. Skipped pixels stay 0; a run or delta leaving the picture is
// refused. Data may stop without its end-of-bitmap marker only once the last
// row is filled (its end reached, or an end of line past it): anything
// shorter is a file cut off, which would otherwise load as blank pixels.
void DibReader::DecodeRle(std::span<const std::uint8_t> rle, Dib& dib, bool fourBits) {
  const std::int64_t width = dib.width_, height = dib.height_;
  const std::size_t size = rle.size();
  std::size_t pos = 0;
  std::int64_t x = 0, y = 0;  // y counted from the bottom
  // Two 4-bit pixels share a byte, the even one in the high half, so each write keeps the other
  // half. It checks no bounds; the runs below do that before calling it.
  auto put = [&](std::int64_t px, unsigned value) {
    std::uint8_t* row = dib.bits_.data() + (height - 1 - y) * dib.stride_;
    if (!fourBits) {
      row[px] = static_cast<std::uint8_t>(value);
    } else if (px & 1) {
      row[px >> 1] = static_cast<std::uint8_t>((row[px >> 1] & 0xF0) | value);
    } else {
      row[px >> 1] = static_cast<std::uint8_t>((row[px >> 1] & 0x0F) | value << 4);
    }
  };

  // pos never passes size, so the unsigned subtraction cannot wrap.
  while (size - pos >= 2) {
    const unsigned count = rle[pos], value = rle[pos + 1];
    pos += 2;
    if (count > 0) {  // a run of one value, or of two alternating nibbles
      // The row is tested as well because end-of-line codes may move y past the top without being
      // refused themselves.
      if (y >= height || x + count > width) Fail(kInvalidDib);
      // In 4-bit data a count of 3 with value 0x12 writes 1, 2, 1.
      for (unsigned i = 0; i < count; ++i)
        put(x + i, fourBits ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      x += count;
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // delta
      // A delta without its two bytes ends the loop, and the check after it decides whether enough
      // rows were filled.
      if (size - pos < 2) break;
      x += rle[pos];
      y += rle[pos + 1];
      pos += 2;
      // x may equal width here, since an end of line can still follow; a run from there is
      // refused.
      if (x > width || y >= height) Fail(kInvalidDib);
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      if (y >= height || x + value > width) Fail(kInvalidDib);
      // Five 4-bit pixels take (5 + 1) / 2 = 3 bytes, and one pad byte makes 4.
      const std::size_t bytes = fourBits ? (value + 1) / 2 : value;
      if (size - pos < bytes) Fail(kStreamReadError);
      for (std::size_t i = 0; i < value; ++i) {
        const unsigned b = rle[pos + (fourBits ? i / 2 : i)];
        put(x + static_cast<std::int64_t>(i), fourBits ? ((i & 1) ? b & 0x0F : b >> 4) : b);
      }
      x += value;
      // A pad byte missing at the very end of the data is tolerated; the limit keeps pos within
      // size.
      pos = std::min(size, pos + bytes + (bytes & 1));
    }
  }
  const bool lastRowFilled = y >= height || (y == height - 1 && x == width);
  if (!lastRowFilled) Fail(kStreamReadError);
}

// A new Dib has a grey ramp as its table, so an 8-bit value is its own brightness until colours
// are set.
Dib::Dib() {
  for (int n = 0; n < 256; ++n) {
    auto v = static_cast<std::uint8_t>(n);
    colors_[n] = RgbQuad{v, v, v, 0};
  }
}

// Puts the standard masks back and clears the pixels, but leaves the colour table as it is.
void Dib::SetBitCount(int bits) {
  if (!ValidBitCount(bits)) Fail(BitCountMessage(bits));
  bitCount_ = bits;
  masks_ = StandardMasks(bits);
  Allocate();
}

void Dib::SetWidth(int width) {
  if (width > kMaxDibSide) Fail(kInvalidDib);
  // A negative side counts as 0 and gives a picture without pixels.
  width_ = std::max(width, 0);
  Allocate();
}

void Dib::SetHeight(int height) {
  if (height > kMaxDibSide) Fail(kInvalidDib);
  height_ = std::max(height, 0);
  Allocate();
}

// Every call zeroes the whole picture, even if its size stays the same, and may move the buffer,
// so pointers from ScanLine must not be kept across it.
void Dib::Allocate() {
  stride_ = static_cast<int>(StrideOf(static_cast<std::uint64_t>(width_), bitCount_));
  bits_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
}

std::uint8_t* Dib::ScanLine(int y) {
  if (y < 0 || y >= height_)
    throw DibError("Scanline index out of bounds (" + std::to_string(y) + ")");
  return bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
}

const std::uint8_t* Dib::ScanLine(int y) const {
  return const_cast<Dib*>(this)->ScanLine(y);
}

// The value fills bytes, not pixels: at 4 bits, 0x11 is needed to set every pixel to 1.
void Dib::Fill(std::uint8_t value) {
  std::fill(bits_.begin(), bits_.end(), value);
}

// Coordinates are not checked and must lie inside the picture. At 1 bit the leftmost pixel is the
// highest bit: x = 10 reads bit 5 of byte 1.
std::uint32_t Dib::PixelValue(int x, int y) const {
  const std::uint8_t* row = bits_.data() + static_cast<std::size_t>(y) * stride_;
  switch (bitCount_) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return (x & 1) ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4;
    case 8:
      return row[x];
    default: {
      const int bytes = bitCount_ / 8;
      return static_cast<std::uint32_t>(ReadLittleEndian(row + bytes * x, bytes));
    }
  }
}

RgbQuad Dib::PixelColor(int x, int y) const {
  const std::uint32_t v = PixelValue(x, y);
  if (bitCount_ <= 8) {
    RgbQuad c = colors_[v];
    // The fourth byte is cleared at every depth, so that colours can be compared by red, green and
    // blue alone.
    c.Reserved = 0;
    return c;
  }
  if (bitCount_ == 24)
    return RgbQuad{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                   static_cast<std::uint8_t>(v >> 16), 0};
  return RgbQuad{Channel(v, masks_.Blue), Channel(v, masks_.Green), Channel(v, masks_.Red), 0};
}

void Dib::LoadFromFile(const std::string& path) {
  LoadFromBytes(ReadFileBytes(path));
}

void Dib::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  // Read throws before the swap if the data is bad, so a failed load leaves the current picture
  // untouched.
  Dib loaded = DibReader::Read(bytes, true);
  std::swap(*this, loaded);
}

void Dib::LoadFromClipboardData(std::span<const std::uint8_t> data) {
  Dib loaded = DibReader::Read(data, false);
  std::swap(*this, loaded);
}

std::vector<std::uint8_t> Dib::SaveToBytes() const {
  // Masks are written only when they differ from those a reader assumes for the depth; they then
  // follow the 40-byte header, where Read looks for them.
  const bool ownMasks =
      (bitCount_ == 16 || bitCount_ == 32) && !(masks_ == StandardMasks(bitCount_));
  const std::uint32_t maskBytes = ownMasks ? 12 : 0;
  const std::uint32_t entries = bitCount_ <= 8 ? 1u << bitCount_ : 0;
  // An 8 x 12 picture of 8 bits has its pixels at 14 + 40 + 256 * 4 = 1078, and with 96 bytes of
  // them the file is 1174 bytes long.
  const auto offset =
      static_cast<std::uint32_t>(kFileHeaderBytes + kInfoHeaderBytes + maskBytes + entries * 4);
  const auto imageBytes = static_cast<std::uint32_t>(bits_.size());

  std::vector<std::uint8_t> out;
  out.reserve(offset + imageBytes);
  out.push_back('B');
  out.push_back('M');
  AppendLittleEndian(out, offset + imageBytes, 4);  // file size
  AppendLittleEndian(out, 0, 4);                    // two reserved words
  AppendLittleEndian(out, offset, 4);
  AppendLittleEndian(out, kInfoHeaderBytes, 4);
  AppendLittleEndian(out, static_cast<std::uint32_t>(width_), 4);
  AppendLittleEndian(out, static_cast<std::uint32_t>(height_), 4);  // positive: bottom-up
  AppendLittleEndian(out, 1, 2);                                    // planes
  AppendLittleEndian(out, static_cast<std::uint32_t>(bitCount_), 2);
  AppendLittleEndian(out, ownMasks ? kBiBitfields : kBiRgb, 4);
  AppendLittleEndian(out, imageBytes, 4);
  AppendLittleEndian(out, 0, 4);  // resolutions
  AppendLittleEndian(out, 0, 4);
  AppendLittleEndian(out, 0, 4);  // colours used: all
  AppendLittleEndian(out, 0, 4);  // important colours
  if (ownMasks) {
    AppendLittleEndian(out, masks_.Red, 4);
    AppendLittleEndian(out, masks_.Green, 4);
    AppendLittleEndian(out, masks_.Blue, 4);
  }
  for (std::uint32_t i = 0; i < entries; ++i) {
    out.push_back(colors_[i].Blue);
    out.push_back(colors_[i].Green);
    out.push_back(colors_[i].Red);
    out.push_back(colors_[i].Reserved);
  }
  // Memory rows are top first, so they are written in reverse to match the positive height.
  for (int y = height_ - 1; y >= 0; --y) {
    const std::uint8_t* row = bits_.data() + static_cast<std::size_t>(y) * stride_;
    out.insert(out.end(), row, row + stride_);
  }
  return out;
}

void Dib::SaveToFile(const std::string& path) const {
  WriteFileAtomic(path, SaveToBytes());
}

std::vector<std::uint8_t> Dib::ClipboardData() const {
  std::vector<std::uint8_t> bytes = SaveToBytes();
  // Clipboard data starts at the info header, and its pixels follow the table directly, as
  // SaveToBytes lays them out.
  bytes.erase(bytes.begin(), bytes.begin() + kFileHeaderBytes);
  return bytes;
}

// Only the area common to both pictures, from the top left corner, is drawn, without scaling; the
// rest of this bitmap keeps its pixels.
void Dib::DrawByNearestColor(const Dib& picture) {
  if (bitCount_ != 8) Fail(BitCountMessage(bitCount_));
  auto nearest = [this](RgbQuad c) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // The search stops at an exact match, and the strict comparison lets the lowest index win a
    // tie, so among equal table entries the first is used.
    for (int i = 0; i < 256 && bestDistance > 0; ++i) {
      const int dr = colors_[i].Red - c.Red, dg = colors_[i].Green - c.Green,
                db = colors_[i].Blue - c.Blue;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return static_cast<std::uint8_t>(best);
  };

  const int width = std::min(width_, picture.width_);
  const int height = std::min(height_, picture.height_);
  if (width <= 0 || height <= 0) return;

  if (picture.bitCount_ <= 8) {
    // One look-up per colour-table entry of the picture.
    std::array<std::uint8_t, 256> index{};
    const int entries = 1 << picture.bitCount_;
    for (int i = 0; i < entries; ++i) index[i] = nearest(picture.colors_[i]);
    for (int y = 0; y < height; ++y) {
      std::uint8_t* row = ScanLine(y);
      for (int x = 0; x < width; ++x) row[x] = index[picture.PixelValue(x, y)];
    }
    return;
  }
  // Neighbouring pixels often share a colour, so the last result is kept and the 256-entry search
  // runs only on a change. It is looked up for black first, so that lastIndex is right even if the
  // first pixel is black.
  RgbQuad last{};
  std::uint8_t lastIndex = nearest(last);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const RgbQuad c = picture.PixelColor(x, y);
      if (!(c == last)) {
        last = c;
        lastIndex = nearest(c);
      }
      row[x] = lastIndex;
    }
  }
}

}  // namespace kestrin
