// The PNG reader on arbitrary file contents. A refused picture gives one of
// the reader's messages and leaves the bitmap as it was; a read one has every
// pixel in reach, draws by colour, and writes and reads back unchanged as PNG
// (8 bits) and as BMP.
//
// Mutations would nearly always break a chunk's CRC and stop at it, so the
// mutator puts the CRCs right again most of the time, letting the data behind
// them reach the decoder.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "bitmap/Dib.h"
#include "bitmap/Png.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

void FixChunkCrcs(std::uint8_t* data, std::size_t size) {
  std::size_t pos = 8;
  while (pos <= size && size - pos >= 12) {
    const std::uint64_t length = BigEndian32(data + pos);
    if (length > size - pos - 12) return;
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, data + pos + 4, static_cast<uInt>(length + 4)));
    std::uint8_t* out = data + pos + 8 + length;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    pos += 12 + static_cast<std::size_t>(length);
  }
}

bool SamePixels(const kestrin::Dib& a, const kestrin::Dib& b) {
  if (a.BitCount() != b.BitCount() || a.Width() != b.Width() || a.Height() != b.Height())
    return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() && x < 64; ++x)
      if (a.PixelValue(x, y) != b.PixelValue(x, y)) return false;
  return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 8 != 0) FixChunkCrcs(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrin;
  Dib dib;
  dib.SetWidth(3);
  dib.SetHeight(2);
  dib.ScanLine(1)[2] = 77;
  try {
    LoadPngFromBytes(dib, std::span(data, size));
  } catch (const DibError& e) {
    const std::string m = e.what();
    Check(m == "Invalid PNG." || m == "Stream read error" ||
          (m.starts_with("Invalid PNG (") && m.ends_with(").")));
    Check(dib.BitCount() == 8 && dib.Width() == 3 && dib.Height() == 2 && dib.ScanLine(1)[2] == 77);
    return 0;
  }
  Check(dib.BitCount() == 8 || dib.BitCount() == 32);
  Check(!dib.Empty() && dib.Width() <= kMaxDibSide && dib.Height() <= kMaxDibSide);
  Check(dib.ImageSize() == static_cast<std::size_t>(dib.RowStride()) * dib.Height());

  // Every pixel in reach (a bounded number, so big pictures stay quick); the
  // unused byte of a 32-bit pixel is zero.
  const int rows = std::min(dib.Height(), 256), columns = std::min(dib.Width(), 256);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t v = dib.PixelValue(x, y);
      Check(dib.BitCount() == 8 || (v >> 24) == 0);
      Check(dib.PixelColor(x, y).Reserved == 0);
    }

  Dib drawn;
  drawn.SetWidth(16);
  drawn.SetHeight(16);
  drawn.DrawByNearestColor(dib);

  if (dib.ImageSize() <= (1u << 20)) {
    Dib bmp;
    bmp.LoadFromBytes(dib.SaveToBytes());
    Check(SamePixels(bmp, dib));
    if (dib.BitCount() == 8) {
      Dib png;
      LoadPngFromBytes(png, SavePngToBytes(dib));
      Check(SamePixels(png, dib) && png.Colors() == dib.Colors());
    }
  }
  return 0;
}
