/*
 * Makes PNG bytes in two ways. MakePng packs samples into rows and has libpng write them into a
 * vector. The other functions build a file piece by piece: IhdrData and Deflate give chunk
 * contents, PngChunk wraps them and PngOfChunks joins the results, with no check that the picture
 * makes sense.
 */
#include "PngMaker.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <stdexcept>

namespace kestrin::test {

namespace {

// Grey and palette pictures take the default, one channel.
int ChannelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

// Packs one row of samples as the file stores them: several to a byte,
// leftmost in the high bits, below 8 bits; big-endian at 16.
std::vector<std::uint8_t> PackRow(const PngFields& f, int y) {
  const int channels = ChannelsOf(f.colorType);
  const std::size_t count = static_cast<std::size_t>(f.width) * channels;
  // Rounds up to whole bytes: 5 samples of 2 bits are 10 bits, so (10 + 7) / 8 = 2 bytes, with the
  // 6 spare bits left 0.
  std::vector<std::uint8_t> row((count * f.bitDepth + 7) / 8, 0);
  for (std::size_t i = 0; i < count; ++i) {
    // Throws std::out_of_range when there are fewer samples than width * height * channels.
    const unsigned v = f.samples.at(static_cast<std::size_t>(y) * count + i);
    if (f.bitDepth == 16) {
      row[2 * i] = static_cast<std::uint8_t>(v >> 8);
      row[2 * i + 1] = static_cast<std::uint8_t>(v);
    } else {
      const std::size_t bit = i * f.bitDepth;
      // At 2 bits, sample 1 starts at bit 2 and is shifted by 8 - 2 - 2 = 4, so a 3 becomes 0x30.
      // A value must fit its depth, or it spills into the neighbour's bits.
      const int shift = 8 - f.bitDepth - static_cast<int>(bit % 8);
      row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | v << shift);
    }
  }
  return row;
}

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, std::size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<std::uint8_t> MakePng(const PngFields& f) {
  std::vector<std::vector<std::uint8_t>> rows;
  for (int y = 0; y < f.height; ++y) rows.push_back(PackRow(f, y));
  std::vector<png_bytep> rowPointers;
  // These point into rows, which must stay unchanged until png_write_image returns.
  for (auto& r : rows) rowPointers.push_back(r.data());
  std::vector<png_color> palette;
  for (std::uint32_t c : f.palette)
    palette.push_back(png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                                static_cast<png_byte>(c)});
  std::vector<std::uint8_t> out;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back here with a nonzero value. The vectors are all built before
  // this point, because a jump past their destructors would be undefined.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not write the test picture");
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_check_for_invalid_index(png, 0);  // indices beyond the palette on purpose
  png_set_IHDR(png, info, static_cast<png_uint_32>(f.width), static_cast<png_uint_32>(f.height),
               f.bitDepth, f.colorType, f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  // Makes all the Adam7 passes itself, so interlaced pictures need the same full rows as others.
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<std::uint8_t> PngChunk(const std::string& type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  // The length counts the data alone: a chunk without data has length 0 but takes 12 bytes.
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(length >> shift));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers type and data, so the 4 length bytes are skipped.
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, out.data() + 4, static_cast<uInt>(out.size() - 4)));
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(crc >> shift));
  return out;
}

std::vector<std::uint8_t> PngOfChunks(const std::vector<std::vector<std::uint8_t>>& chunks) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

std::vector<std::uint8_t> IhdrData(std::uint32_t width, std::uint32_t height, int bitDepth,
                                   int colorType) {
  std::vector<std::uint8_t> d;
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) d.push_back(static_cast<std::uint8_t>(v >> shift));
  // Depth and colour type go in unchecked, so a test can announce a depth of 3.
  d.push_back(static_cast<std::uint8_t>(bitDepth));
  d.push_back(static_cast<std::uint8_t>(colorType));
  d.push_back(0);  // deflate
  d.push_back(0);  // adaptive filtering
  d.push_back(0);  // not interlaced
  return d;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  // Room for the worst case; compress then sets size to the bytes really used. For pixel data, raw
  // must have the filter byte in front of each row.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> out(size);
  if (compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
    throw std::runtime_error("zlib could not compress");
  out.resize(size);
  return out;
}

}  // namespace kestrin::test
