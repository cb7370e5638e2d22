/*
 * Converts font documents to and from two file forms: the fixed-size .kft form for the built-in
 * layout, and a form that carries its own layout description with packed pixels. Encoding first
 * checks the document against its layout, then chooses the form by IsBuiltInGameLayout. Decoding
 * looks for the signature first and the .kft size second, and gives a LayoutDocument either way.
 * InstanceShapes sets the order of the fonts for both directions, so writer and reader must both
 * go through it. FromFontDocument and ToFontDocument bridge to the three-font document.
 */
#include "font/LayoutFontFile.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "font/FontFile.h"
#include "layout/BuiltInLayouts.h"
#include "layout/LayoutDescription.h"
#include "platform/ByteOrder.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {

constexpr std::size_t kFontHeadBytes = 4 + 3;  // count, cell width, cell height, bpp
constexpr std::size_t kPaletteBytes = kPaletteSize * 4;

// The layout the .kft form stands for. IsBuiltInGameLayout compares against it and
// FromFontDocument builds from it, so both must use the same entry.
const GameLayout& GameLayoutValue() {
  return BuiltInLayouts().at(0);
}

std::uint64_t PackedPixelBytes(const FontLayout& font) {
  // Widened before multiplying so that the product is not formed in int. Chars follow one another
  // without padding, and only the font's end is rounded up: 3 chars of 5 x 5 at 1 bpp are 75 bits,
  // so 10 bytes.
  const std::uint64_t bits = std::uint64_t(font.count) * std::uint64_t(font.cellWidth) *
                             std::uint64_t(font.cellHeight) * std::uint64_t(font.bpp);
  return (bits + 7) / 8;
}

// The fonts' shapes in file order: every instance of every font.
std::vector<const FontLayout*> InstanceShapes(const GameLayout& layout) {
  // The pointers lead into layout.fonts, so the layout must outlive them and its fonts must not be
  // added to or removed meanwhile. A font with 2 instances appears twice, with the same pointer.
  std::vector<const FontLayout*> shapes;
  for (const FontLayout& font : layout.fonts)
    for (int i = 0; i < font.instances; ++i) shapes.push_back(&font);
  return shapes;
}

// The pixels packed bpp bits each, the first in a byte's high bits; the
// bit depth is a constant so that the loops unroll.
template <int bpp>
void PackPixelsOf(const std::uint8_t* p, std::size_t n, std::uint8_t* o) {
  constexpr std::size_t perByte = 8 / bpp;
  const std::size_t whole = n / perByte * perByte;
  std::size_t i = 0;
  for (; i < whole; i += perByte) {
    unsigned byte = 0;
    // At 2 bpp the pixels 1, 2, 3, 0 become 01 10 11 00, or 0x6C. A value wider than bpp would
    // spill into its neighbour's bits, which is why EncodeLayoutFontFile checks the values before
    // it packs.
    for (std::size_t k = 0; k < perByte; ++k) byte = byte << bpp | p[i + k];
    *o++ = static_cast<std::uint8_t>(byte);
  }
  if (i < n) {
    unsigned byte = 0;
    // Places past the last pixel are filled with 0 bits, which UnpackPixelsOf requires when the
    // file is read back.
    for (std::size_t k = 0; k < perByte; ++k) byte = byte << bpp | (i + k < n ? p[i + k] : 0u);
    *o = static_cast<std::uint8_t>(byte);
  }
}

void PackPixels(const LayoutFont& font, std::vector<std::uint8_t>& out) {
  const std::size_t n = font.pixels.size(), at = out.size();
  out.resize(at + (n * std::size_t(font.bpp) + 7) / 8);
  // Taken after the resize, which may move the vector's memory.
  std::uint8_t* o = out.data() + at;
  // bpp must be 1, 2 or 4, since whatever is not 1 or 2 is packed as 4.
  switch (font.bpp) {
    case 1:
      return PackPixelsOf<1>(font.pixels.data(), n, o);
    case 2:
      return PackPixelsOf<2>(font.pixels.data(), n, o);
    default:
      return PackPixelsOf<4>(font.pixels.data(), n, o);
  }
}

// Unpacks n pixels into p; false when the last byte's padding bits are not 0.
template <int bpp>
bool UnpackPixelsOf(const std::uint8_t* in, std::size_t n, std::uint8_t* p) {
  constexpr std::size_t perByte = 8 / bpp;
  constexpr unsigned mask = (1u << bpp) - 1;
  const std::size_t whole = n / perByte * perByte;
  std::size_t i = 0;
  // The first pixel comes from the high bits: at 2 bpp the shifts are 6, 4, 2 and 0, so 0x6C gives
  // 1, 2, 3, 0 again.
  for (; i < whole; i += perByte, ++in)
    for (std::size_t k = 0; k < perByte; ++k)
      p[i + k] = static_cast<std::uint8_t>(*in >> (8 - bpp * (k + 1)) & mask);
  // With no partial byte, in already points past the pixels and must not be read.
  if (i == n) return true;
  for (std::size_t k = 0; i + k < n; ++k)
    p[i + k] = static_cast<std::uint8_t>(*in >> (8 - bpp * (k + 1)) & mask);
  // With 3 pixels left at 1 bpp, 3 bits are used and the low 5, mask 0x1F, must be 0. Packing
  // writes zeros there, so other bits would not survive a load and save.
  const std::size_t used = (n - i) * bpp;
  return (*in & ((1u << (8 - used)) - 1)) == 0;
}

bool UnpackPixels(const std::uint8_t* in, LayoutFont& font) {
  // The pixel count comes from the font, so its pixels must already have their final size, and in
  // must hold the packed bytes for that many.
  const std::size_t n = font.pixels.size();
  switch (font.bpp) {
    case 1:
      return UnpackPixelsOf<1>(in, n, font.pixels.data());
    case 2:
      return UnpackPixelsOf<2>(in, n, font.pixels.data());
    default:
      return UnpackPixelsOf<4>(in, n, font.pixels.data());
  }
}

std::string Shape(int count, int width, int height, int bpp) {
  return std::to_string(count) + " chars of " + std::to_string(width) + " x " +
         std::to_string(height) + ", " + std::to_string(bpp) + " bpp";
}

// Reads the form with its layout; throws FontFileError.
class LayoutFormReader {
 public:
  // The name is kept by reference and the bytes as a span, so both must outlive the reader.
  LayoutFormReader(std::span<const std::uint8_t> bytes, const std::string& fileName)
      : bytes_(bytes), fileName_(fileName) {}

  LayoutDocument Read() {
    LayoutDocument document;
    // Only the length is checked here; DecodeLayoutFontFile has compared the signature itself
    // before it makes a reader.
    Need(kLayoutFontFileSignatureBytes, "the signature");
    at_ = kLayoutFontFileSignatureBytes;
    const std::uint64_t length = Number(4, "the layout description's length");
    // Comes before the assign, so a length larger than the rest of the file is refused instead of
    // read.
    Need(length, "the layout description");
    document.description.assign(reinterpret_cast<const char*>(bytes_.data() + at_),
                                static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    // A LayoutError is turned into a FontFileError, the one type DecodeLayoutFontFile catches to
    // try the .kft form instead.
    try {
      document.layout = ReadLayoutDescription(document.description, "its layout");
    } catch (const LayoutError& e) {
      Fail(std::string("the layout it carries does not read: ") + e.what());
    }
    // Set after the description is read, because that assignment replaces the whole layout.
    document.layout.fileName = fileName_;
    const std::vector<const FontLayout*> shapes = InstanceShapes(document.layout);
    const std::uint64_t fonts = Number(4, "the number of fonts");
    // The layout decides how many fonts are read; the stored count must agree with it, or the
    // bytes that follow would be taken for the wrong parts.
    if (fonts != shapes.size())
      Fail("it holds " + std::to_string(fonts) + " fonts, its layout " +
           std::to_string(shapes.size()));
    document.fonts.reserve(shapes.size());
    for (std::size_t f = 0; f < shapes.size(); ++f)
      document.fonts.push_back(ReadFont(*shapes[f], f));
    Need(kPaletteBytes, "the colours");
    for (int i = 0; i < kPaletteSize; ++i)
      document.palette[std::size_t(i)] =
          static_cast<TColor>(ReadLittleEndian(bytes_.data() + at_ + 4 * std::size_t(i), 4));
    at_ += kPaletteBytes;
    // Need has kept at_ within the bytes, so the subtraction in the message cannot wrap.
    if (at_ != bytes_.size())
      Fail(std::to_string(bytes_.size() - at_) + " bytes follow the colours, where it should end");
    return document;
  }

 private:
  LayoutFont ReadFont(const FontLayout& shape, std::size_t index) {
    const std::string which = "font " + std::to_string(index + 1);
    Need(kFontHeadBytes, ("the size of " + which).c_str());
    const std::uint64_t count = ReadLittleEndian(bytes_.data() + at_, 4);
    const int width = bytes_[at_ + 4], height = bytes_[at_ + 5], bpp = bytes_[at_ + 6];
    at_ += kFontHeadBytes;
    // Once the font's head is known to equal the layout's shape, the sizes below are worked out
    // from the shape alone.
    if (count != std::uint64_t(shape.count) || width != shape.cellWidth ||
        height != shape.cellHeight || bpp != shape.bpp)
      Fail(which + " is " + std::to_string(count) + " chars of " + std::to_string(width) + " x " +
           std::to_string(height) + ", " + std::to_string(bpp) + " bpp; its layout's \"" +
           shape.name + "\" is " +
           Shape(shape.count, shape.cellWidth, shape.cellHeight, shape.bpp));
    const std::uint64_t packed = PackedPixelBytes(shape);
    // Covers the packed pixels and one width byte for each char together, before the font is made,
    // so the unpacking and the copy below need no checks of their own.
    Need(packed + std::uint64_t(shape.count), ("the chars of " + which).c_str());
    LayoutFont font = MakeLayoutFont(shape);
    if (!UnpackPixels(bytes_.data() + at_, font))
      Fail("the last pixel byte of " + which + " has bits set past its chars");
    at_ += static_cast<std::size_t>(packed);
    std::memcpy(font.widths.data(), bytes_.data() + at_, font.widths.size());
    at_ += font.widths.size();
    return font;
  }

  void Need(std::uint64_t count, const char* what) {
    // Compares with what is left rather than adding count to at_, so a huge count cannot overflow.
    // at_ moves only over bytes checked here, which keeps the subtraction from going below 0.
    if (count > bytes_.size() - at_)
      Fail("it ends inside " + std::string(what) + " (" + std::to_string(bytes_.size()) +
           " bytes)");
  }
  void Need(std::uint64_t count, const std::string& what) { Need(count, what.c_str()); }

  std::uint64_t Number(int size, const char* what) {
    Need(std::uint64_t(size), what);
    const std::uint64_t value = ReadLittleEndian(bytes_.data() + at_, size);
    at_ += std::size_t(size);
    return value;
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw FontFileError(fileName_ + ": invalid font file: " + problem);
  }

  std::span<const std::uint8_t> bytes_;
  const std::string& fileName_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsLayoutFontFile(std::span<const std::uint8_t> bytes) {
  // The size is tested first, so memcmp does not read past the end of a shorter file.
  return bytes.size() >= kLayoutFontFileSignatureBytes &&
         std::memcmp(bytes.data(), kLayoutFontFileSignature, kLayoutFontFileSignatureBytes) == 0;
}

bool IsBuiltInGameLayout(const GameLayout& layout) {
  // The description text decides, not the file name, so a layout read from a file with the same
  // text counts as built in.
  return layout.description == GameLayoutValue().description;
}

int LayoutFontCount(const GameLayout& layout) {
  int count = 0;
  // Counts instances as InstanceShapes lists them: two fonts with 1 and 2 instances make 3.
  for (const FontLayout& font : layout.fonts) count += font.instances;
  return count;
}

LayoutDocument MakeLayoutDocument(const GameLayout& layout) {
  LayoutDocument document;
  document.layout = layout;
  document.description = layout.description;
  for (const FontLayout* shape : InstanceShapes(layout))
    document.fonts.push_back(MakeLayoutFont(*shape));
  return document;
}

LayoutDocument FromFontDocument(const FontDocument& source) {
  LayoutDocument document = MakeLayoutDocument(GameLayoutValue());
  for (int f = 0; f < kFontCount; ++f) {
    LayoutFont& font = document.fonts[std::size_t(f)];
    for (int c = 0; c < kCharCount; ++c) {
      const CharRecord& record = source.FontData[f][c];
      font.widths[std::size_t(c)] = record.Width;
      // Copies a fixed 96 bytes, so this rests on the built-in layout having at least 3 fonts of
      // 256 chars with 96 pixels each, the shape ToFontDocument checks for.
      std::memcpy(font.Glyph(c), record.Pixels, kPixelCount);
    }
  }
  document.palette = source.Palette;
  return document;
}

void ToFontDocument(const LayoutDocument& document, FontDocument& out) {
  if (!IsBuiltInGameLayout(document.layout) || document.fonts.size() != kFontCount)
    throw std::invalid_argument("not a document of the built-in game's layout");
  for (int f = 0; f < kFontCount; ++f) {
    const LayoutFont& font = document.fonts[std::size_t(f)];
    // Tested before the font's chars are copied, because the copy reads a fixed 256 widths and 96
    // pixels a char whatever the vectors hold.
    if (font.pixels.size() != std::size_t(kCharCount) * kPixelCount ||
        font.widths.size() != std::size_t(kCharCount))
      throw std::invalid_argument("a font not of the built-in game's shape");
    for (int c = 0; c < kCharCount; ++c) {
      CharRecord& record = out.FontData[f][c];
      record.Width = font.widths[std::size_t(c)];
      std::memcpy(record.Pixels, font.Glyph(c), kPixelCount);
    }
  }
  out.Palette = document.palette;
}

std::vector<std::uint8_t> EncodeLayoutFontFile(const LayoutDocument& document) {
  const std::vector<const FontLayout*> shapes = InstanceShapes(document.layout);
  if (shapes.size() != document.fonts.size())
    throw LayoutError("the document holds " + std::to_string(document.fonts.size()) +
                      " fonts, its layout " + std::to_string(shapes.size()));
  // Checked for both forms before any bytes are made. The size below is worked out from the shapes
  // but the pixels are packed from the fonts, so the two must agree.
  for (std::size_t f = 0; f < shapes.size(); ++f) {
    const FontLayout& shape = *shapes[f];
    const LayoutFont& font = document.fonts[f];
    if (font.count != shape.count || font.cellWidth != shape.cellWidth ||
        font.cellHeight != shape.cellHeight || font.bpp != shape.bpp ||
        font.pixels.size() != std::size_t(shape.count) * font.CellPixels() ||
        font.widths.size() != std::size_t(shape.count))
      throw LayoutError("font " + std::to_string(f + 1) + " is not of its layout's shape (" +
                        Shape(shape.count, shape.cellWidth, shape.cellHeight, shape.bpp) + ")");
  }
  // Comes before the test of pixel values: a value of 200 is kept in a .kft file, but the packed
  // form refuses it at 4 bpp.
  if (IsBuiltInGameLayout(document.layout)) {
    // The .kft form keeps every pixel byte as it is.
    auto old = std::make_unique<FontDocument>();
    ToFontDocument(document, *old);
    return EncodeFontFile(*old);
  }
  std::size_t size =
      kLayoutFontFileSignatureBytes + 4 + document.description.size() + 4 + kPaletteBytes;
  for (std::size_t f = 0; f < shapes.size(); ++f) {
    const LayoutFont& font = document.fonts[f];
    // A bit set in any pixel stays set in the OR, so one shift tests them all: at 2 bpp the values
    // 1, 3 and 4 give 7, and 7 >> 2 is not 0.
    unsigned all = 0;
    for (const std::uint8_t p : font.pixels) all |= p;
    if (all >> font.bpp)
      throw LayoutError("font " + std::to_string(f + 1) + " holds pixel values past its " +
                        std::to_string(font.bpp) + " bits a pixel");
    size += kFontHeadBytes + static_cast<std::size_t>(PackedPixelBytes(*shapes[f])) +
            font.widths.size();
  }
  std::vector<std::uint8_t> bytes(size);
  std::memcpy(bytes.data(), kLayoutFontFileSignature, kLayoutFontFileSignatureBytes);
  // Shrinking a vector keeps its capacity, so the appends below fill memory already obtained.
  bytes.resize(kLayoutFontFileSignatureBytes);
  AppendLittleEndian(bytes, document.description.size(), 4);
  bytes.insert(bytes.end(), document.description.begin(), document.description.end());
  AppendLittleEndian(bytes, shapes.size(), 4);
  for (const LayoutFont& font : document.fonts) {
    AppendLittleEndian(bytes, std::uint64_t(font.count), 4);
    // The cell's width, height and depth are each stored in one byte, so they must not exceed 255.
    bytes.push_back(static_cast<std::uint8_t>(font.cellWidth));
    bytes.push_back(static_cast<std::uint8_t>(font.cellHeight));
    bytes.push_back(static_cast<std::uint8_t>(font.bpp));
    PackPixels(font, bytes);
    bytes.insert(bytes.end(), font.widths.begin(), font.widths.end());
  }
  // The colours come last, and the reader accepts nothing after them.
  for (const TColor colour : document.palette) AppendLittleEndian(bytes, colour, 4);
  return bytes;
}

LayoutDocument DecodeLayoutFontFile(std::span<const std::uint8_t> bytes,
                                    const std::string& fileName) {
  // Call only when bytes has kFontFileBytes bytes. The result of DecodeFontFile is not looked at,
  // and with another length the font would stay as it was made.
  const auto old = [&] {
    // On the heap, as the three fonts alone take 74496 bytes.
    auto font = std::make_unique<FontDocument>();
    DecodeFontFile(bytes, *font);
    LayoutDocument document = FromFontDocument(*font);
    document.layout.fileName = fileName;
    return document;
  };
  if (IsLayoutFontFile(bytes)) {
    try {
      return LayoutFormReader(bytes, fileName).Read();
    } catch (const FontFileError&) {
      // A .kft whose first bytes happen to spell the signature is still one.
      if (bytes.size() == kFontFileBytes) return old();
      throw;
    }
  }
  if (bytes.size() == kFontFileBytes) return old();
  throw FontFileError(fileName + ": invalid font file: it is " + std::to_string(bytes.size()) +
                      " bytes long, neither a font file of the built-in layout (" +
                      std::to_string(kFontFileBytes) + " bytes) nor one that begins with \"" +
                      kLayoutFontFileSignature + "\"");
}

LayoutDocument LoadLayoutFontFile(const std::string& path) {
  // The path also serves as the name in error messages and as the layout's fileName.
  return DecodeLayoutFontFile(ReadFileBytes(path), path);
}

void SaveLayoutFontFile(const std::string& path, const LayoutDocument& document) {
  // Encoding finishes before the write begins, so a document it refuses leaves an existing file
  // untouched.
  WriteFileAtomic(path, EncodeLayoutFontFile(document));
}

}  // namespace kestrin
