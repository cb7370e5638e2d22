#include "bitmap/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "platform/ByteOrder.h"
#include "platform/FileIo.h"

// libpng reports errors by longjmp. Every libpng call that can fail runs inside
// RunGuarded(), whose frame, like the steps it runs and the callbacks libpng
// calls, holds only plain data: a longjmp back to it skips no destructor.
// The C++ objects (the picture, the row pointers, the libpng structures'
// owner) live in the callers, outside the jump. The error callback keeps
// libpng's message in the context and jumps; the callers turn a failed step
// into a DibError.

namespace kestrin {

namespace {

const char kStreamReadError[] = "Stream read error";

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate cannot expand one byte into more than 1032 (a 258-byte match in two
// one-bit codes); a picture needing more than that of its pixel data cannot
// be whole.
constexpr std::uint64_t kMostInflatedPerByte = 1032;

// What libpng's callbacks share with the code that called libpng: plain data.
struct PngContext {
  // Reading: the file's bytes.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  bool cutShort = false;
  // Writing: where the bytes go.
  std::vector<std::uint8_t>* out = nullptr;
  bool outOfMemory = false;
  char message[200] = {};
};

PngContext& ContextOf(png_structp png) {
  return *static_cast<PngContext*>(png_get_error_ptr(png));
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  std::snprintf(ContextOf(png).message, sizeof ContextOf(png).message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, std::size_t length) {
  PngContext& ctx = ContextOf(png);
  if (length > ctx.size - ctx.pos) {
    ctx.cutShort = true;
    png_error(png, kStreamReadError);
  }
  std::memcpy(out, ctx.data + ctx.pos, length);
  ctx.pos += length;
}

void WriteToMemory(png_structp png, png_bytep data, std::size_t length) {
  PngContext& ctx = ContextOf(png);
  try {
    ctx.out->insert(ctx.out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    ctx.outOfMemory = true;
  }
  // Outside the handler: the jump must not leave a live exception behind.
  if (ctx.outOfMemory) png_error(png, "Out of memory");
}

void FlushNothing(png_structp) {}

using PngStep = void (*)(png_structp, png_infop, void*);

// Runs step; false when libpng reported an error during it.
bool RunGuarded(png_structp png, png_infop info, PngStep step, void* arg) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  step(png, info, arg);
  return true;
}

// Owns the libpng structures of one read or write.
class PngHandle {
 public:
  PngHandle(PngContext& ctx, bool write) : write_(write) {
    png_ = write ? png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning)
                 : png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) {
      Destroy();
      throw std::bad_alloc();
    }
  }
  PngHandle(const PngHandle&) = delete;
  PngHandle& operator=(const PngHandle&) = delete;
  ~PngHandle() { Destroy(); }

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  void Destroy() {
    if (write_)
      png_destroy_write_struct(&png_, &info_);
    else
      png_destroy_read_struct(&png_, &info_, nullptr);
  }

  bool write_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// How many bytes of pixel data (IDAT chunks) the file holds, and whether its
// chunks run whole up to IEND.
struct ChunkSurvey {
  std::uint64_t imageDataBytes = 0;
  bool reachesEnd = false;
};

ChunkSurvey SurveyChunks(std::span<const std::uint8_t> bytes) {
  ChunkSurvey survey;
  std::size_t pos = sizeof kSignature;
  while (bytes.size() - pos >= 8) {
    const std::uint64_t length = ReadBigEndian(&bytes[pos], 4);
    const std::uint8_t* type = &bytes[pos + 4];
    pos += 8;
    const std::uint64_t available = bytes.size() - pos;
    if (std::memcmp(type, "IDAT", 4) == 0) survey.imageDataBytes += std::min(length, available);
    if (std::memcmp(type, "IEND", 4) == 0) {
      survey.reachesEnd = true;
      break;
    }
    if (length + 4 > available) break;
    pos += static_cast<std::size_t>(length) + 4;
  }
  return survey;
}

// The picture as libpng announces it, and the rows it will deliver.
struct Header {
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, channels = 0;
  std::size_t rowBytes = 0;  // after the transformations
};

void ReadHeaderStep(png_structp png, png_infop info, void* arg) {
  Header& header = *static_cast<Header*>(arg);
  png_set_read_fn(png, nullptr, ReadFromMemory);
  // Our own size check follows; libpng's default limit would give its own
  // message for the same refusal.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Only IHDR, PLTE, IDAT and IEND matter; every other chunk is skipped.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // An index beyond the palette is kept, not refused.
  png_set_check_for_invalid_index(png, 0);
  png_read_info(png, info);
  header.width = png_get_image_width(png, info);
  header.height = png_get_image_height(png, info);
  header.bitDepth = png_get_bit_depth(png, info);
  header.colorType = png_get_color_type(png, info);
  header.channels = png_get_channels(png, info);
}

// Indexed pictures: one byte a pixel holding the raw index. Others: blue,
// green, red and a zero byte, 8 bits each.
void TransformStep(png_structp png, png_infop info, void* arg) {
  Header& header = *static_cast<Header*>(arg);
  if (header.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    if (header.bitDepth == 16) png_set_strip_16(png);  // keeps the top 8 bits
    if (!(header.colorType & PNG_COLOR_MASK_COLOR)) {
      if (header.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
      png_set_gray_to_rgb(png);
    }
    if (header.colorType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  header.rowBytes = png_get_rowbytes(png, info);
}

struct Rows {
  png_bytep* rows;
};

void ReadPixelsStep(png_structp png, png_infop, void* arg) {
  png_read_image(png, static_cast<Rows*>(arg)->rows);
  png_read_end(png, nullptr);  // the rest of the file, to its IEND
}

struct WriteJob {
  png_uint_32 width, height;
  png_color palette[256];
  const std::uint8_t* const* rows;
  bool rgb = false;  // rows of red, green, blue bytes rather than indices
};

void WriteStep(png_structp png, png_infop info, void* arg) {
  const WriteJob& job = *static_cast<const WriteJob*>(arg);
  png_set_write_fn(png, nullptr, WriteToMemory, FlushNothing);
  png_set_IHDR(png, info, job.width, job.height, 8,
               job.rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!job.rgb) png_set_PLTE(png, info, job.palette, 256);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < job.height; ++y) png_write_row(png, job.rows[y]);
  png_write_end(png, info);
}

[[noreturn]] void FailRead(const PngContext& ctx) {
  if (ctx.cutShort) throw DibError(kStreamReadError);
  throw DibError("Invalid PNG (" + std::string(ctx.message) + ").");
}

std::vector<std::uint8_t> WritePng(WriteJob& job, std::size_t expected) {
  std::vector<std::uint8_t> out;
  out.reserve(expected);
  PngContext ctx;
  ctx.out = &out;
  PngHandle handle(ctx, true);
  if (!RunGuarded(handle.png(), handle.info(), WriteStep, &job)) {
    if (ctx.outOfMemory) throw std::bad_alloc();
    throw DibError("Cannot write PNG (" + std::string(ctx.message) + ").");
  }
  return out;
}

}  // namespace

void LoadPngFromBytes(Dib& dib, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < sizeof kSignature ||
      std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    throw DibError("Invalid PNG.");

  PngContext ctx;
  ctx.data = bytes.data();
  ctx.size = bytes.size();
  PngHandle handle(ctx, false);

  Header header;
  if (!RunGuarded(handle.png(), handle.info(), ReadHeaderStep, &header)) FailRead(ctx);
  if (header.width > kMaxDibSide || header.height > kMaxDibSide)
    throw DibError("Invalid PNG (" + std::to_string(header.width) + " x " +
                   std::to_string(header.height) + " pixels; at most " +
                   std::to_string(kMaxDibSide) + " on a side).");
  const std::uint64_t pixelBytes = std::uint64_t{header.width} * header.height *
                                   static_cast<std::uint64_t>(header.channels * header.bitDepth) /
                                   8;
  const ChunkSurvey survey = SurveyChunks(bytes);
  if (pixelBytes > kMostInflatedPerByte * (survey.imageDataBytes + 1)) {
    if (!survey.reachesEnd) throw DibError(kStreamReadError);
    throw DibError("Invalid PNG (Not enough image data).");
  }

  const bool indexed = header.colorType == PNG_COLOR_TYPE_PALETTE;
  if (!RunGuarded(handle.png(), handle.info(), TransformStep, &header)) FailRead(ctx);
  if (header.rowBytes != std::size_t{header.width} * (indexed ? 1 : 4))
    throw DibError("Invalid PNG (unexpected pixel layout).");

  Dib loaded;
  loaded.SetBitCount(indexed ? 8 : 32);
  loaded.SetWidth(static_cast<int>(header.width));
  loaded.SetHeight(static_cast<int>(header.height));
  if (indexed) {
    loaded.Colors().fill(RgbQuad{});
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(handle.png(), handle.info(), &palette, &entries);
    for (int i = 0; i < entries && i < 256; ++i)
      loaded.Colors()[i] = RgbQuad{palette[i].blue, palette[i].green, palette[i].red, 0};
  }
  std::vector<png_bytep> rows(header.height);
  for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = loaded.ScanLine(static_cast<int>(y));
  Rows rowList{rows.data()};
  if (!RunGuarded(handle.png(), handle.info(), ReadPixelsStep, &rowList)) FailRead(ctx);

  std::swap(dib, loaded);
}

void LoadPngFromFile(Dib& dib, const std::string& path) {
  LoadPngFromBytes(dib, ReadFileBytes(path));
}

std::vector<std::uint8_t> SavePngToBytes(const Dib& dib) {
  if (dib.BitCount() != 8)
    throw DibError("Invalid DIB bit count (" + std::to_string(dib.BitCount()) + ").");
  if (dib.Empty()) throw DibError("Invalid DIB.");

  WriteJob job{};
  job.width = static_cast<png_uint_32>(dib.Width());
  job.height = static_cast<png_uint_32>(dib.Height());
  for (int i = 0; i < 256; ++i)
    job.palette[i] = png_color{dib.Colors()[i].Red, dib.Colors()[i].Green, dib.Colors()[i].Blue};
  std::vector<const std::uint8_t*> rows(job.height);
  for (int y = 0; y < dib.Height(); ++y) rows[y] = dib.ScanLine(y);
  job.rows = rows.data();

  return WritePng(job, dib.ImageSize() / 2 + 1024);
}

std::vector<std::uint8_t> SaveRgbPngToBytes(int width, int height,
                                            std::span<const std::uint8_t> rgb) {
  if (width <= 0 || height <= 0 || rgb.size() != 3 * std::size_t(width) * std::size_t(height))
    throw DibError("Invalid DIB.");
  WriteJob job{};
  job.width = static_cast<png_uint_32>(width);
  job.height = static_cast<png_uint_32>(height);
  job.rgb = true;
  std::vector<const std::uint8_t*> rows(job.height);
  for (int y = 0; y < height; ++y) rows[y] = rgb.data() + 3 * std::size_t(width) * y;
  job.rows = rows.data();
  return WritePng(job, rgb.size() / 4 + 1024);
}

void SavePngToFile(const Dib& dib, const std::string& path) {
  WriteFileAtomic(path, SavePngToBytes(dib));
}

}  // namespace kestrin
