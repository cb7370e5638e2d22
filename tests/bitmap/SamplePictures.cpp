/*
 * Builds byte images of BMPs for testing a DIB reader and lists them as pictures it must read and
 * pictures it must refuse. A BmpFields describes one image: MakeBmp writes its info header, masks,
 * colour table, gap and pixels in that order, and WithFileHeader puts 14 bytes in front unless the
 * sample stands for clipboard data. AcceptedPictures pairs the fields with pixels worked out by
 * hand, while RefusedPictures pairs finished bytes with the expected message. Many refusals start
 * from the valid picture of Base, so a change to Base reaches all of those.
 */
#include "SamplePictures.h"

#include <tuple>

namespace kestrin::test {

namespace {

// Low byte first, as BMP stores its numbers. The casts drop everything above bit 15, so callers
// may pass a wider value: Put32 relies on this for its low half.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}

// The texts the reader is expected to give. Below, kRead goes with data that stops too early, and
// kFormat with compressions or masks that do not fit the bit count; an input of no bytes at all
// counts as kInvalid, not kRead.
const char kInvalid[] = "Invalid DIB.";
const char kFormat[] = "Invalid DIB pixel format.";
const char kRead[] = "Stream read error";

// Grey levels 0x101010 * i for i < count.
std::vector<std::uint32_t> Greys(int count, std::uint32_t step = 0x101010) {
  std::vector<std::uint32_t> table;
  // With the default step 16 entries reach 0xF0F0F0, and a 17th would carry out of the blue byte;
  // 256 entries need the step 0x010101.
  for (int i = 0; i < count; ++i) table.push_back(step * static_cast<std::uint32_t>(i));
  return table;
}

// An index beyond the table gives black instead of failing, which is what the reader is expected
// to do: with a table of four entries, index 7 becomes 0x000000.
std::vector<std::uint32_t> ColorsOf(const std::vector<std::uint32_t>& table,
                                    const std::vector<std::uint32_t>& indices) {
  std::vector<std::uint32_t> colors;
  for (std::uint32_t i : indices) colors.push_back(i < table.size() ? table[i] : 0);
  return colors;
}

// Takes the fields by value, so a caller can alter its own copy and add another picture from it.
// The bit count and the colours are taken from f before f is moved into the result.
AcceptedPicture Indexed(std::string name, BmpFields f, int width, int height,
                        std::vector<std::uint32_t> indices) {
  const int bits = f.bits;
  auto colors = ColorsOf(f.table, indices);
  return {std::move(name), std::move(f), width, height, bits, colors, std::move(indices)};
}

// For 16, 24 and 32 bits, where a pixel holds its colour itself: the colours are given outright
// and the list of indices stays empty.
AcceptedPicture Direct(std::string name, BmpFields f, int width, int height,
                       std::vector<std::uint32_t> colors) {
  const int bits = f.bits;
  return {std::move(name), std::move(f), width, height, bits, std::move(colors), {}};
}

// A valid 1 x 1 picture of 8 bits with one colour-table entry; the refusals
// below change one thing of it.
BmpFields Base() {
  // With the defaults of BmpFields this makes 14 + 40 + 4 + 4 = 62 bytes with the pixels at offset
  // 58. The single one-byte pixel is padded to a row of four.
  BmpFields f;
  f.colorsUsed = 1;
  f.table = {0x000000};
  f.pixels = {0, 0, 0, 0};
  return f;
}

// Keeps the fileHeader flag beside the bytes, because the bytes alone do not say whether they are
// to be read as a file or as clipboard data.
RefusedPicture Refused(std::string name, const BmpFields& f, std::string message) {
  return {std::move(name), MakeBmp(f), f.fileHeader, std::move(message)};
}

}  // namespace

// Appends the parts in file order to one buffer, so that the pixel offset can be taken from the
// buffer's size instead of being computed from the fields.
std::vector<std::uint8_t> MakeBmp(const BmpFields& f) {
  std::vector<std::uint8_t> info;
  Put32(info, f.headerSize);
  // The 12-byte header has 16-bit sizes and no place for a compression or a colour count, so those
  // fields are dropped and the table must hold the full 2^bits entries. Any other size, even an
  // invalid one, takes the 40-byte layout below.
  if (f.headerSize == 12) {
    Put16(info, static_cast<std::uint32_t>(f.width));
    Put16(info, static_cast<std::uint32_t>(f.height));
    Put16(info, f.planes);
    Put16(info, f.bits);
  } else {
    Put32(info, static_cast<std::uint32_t>(f.width));
    Put32(info, static_cast<std::uint32_t>(f.height));
    Put16(info, f.planes);
    Put16(info, f.bits);
    Put32(info, f.compression);
    // The image size is the length of the pixel bytes really given, so in a sample with too few
    // pixels it agrees with the data and not with the width and height.
    Put32(info, static_cast<std::uint32_t>(f.pixels.size()));
    Put32(info, 2835);  // resolutions, which the reader ignores
    Put32(info, 2835);
    Put32(info, f.colorsUsed);
    Put32(info, 0);
    // The fields so far fill exactly 40 bytes. A larger header goes on with the masks and then
    // zeros: at 124 bytes there are 21 more values, so three masks are followed by 18 zeros. A
    // size that is not a multiple of four is overrun, 41 giving 44 bytes.
    std::size_t mask = 0;
    while (info.size() < f.headerSize) Put32(info, mask < f.masks.size() ? f.masks[mask++] : 0);
  }
  // At 40 bytes the loop above has written nothing, so the masks are put here, once, between the
  // header and the colour table. They are written whatever the compression says.
  if (f.headerSize == 40)
    for (std::uint32_t m : f.masks) Put32(info, m);
  for (std::uint32_t c : f.table) {
    // A table entry is stored blue, green, red, and after the longer headers a zero byte fills it
    // to four.
    info.push_back(static_cast<std::uint8_t>(c));
    info.push_back(static_cast<std::uint8_t>(c >> 8));
    info.push_back(static_cast<std::uint8_t>(c >> 16));
    if (f.headerSize != 12) info.push_back(0);
  }
  info.insert(info.end(), f.gap, 0);
  // Must be taken after the gap and before the pixels are appended, as the buffer then ends where
  // the pixels begin. A negative shift comes out right after the cast to 32 bits: for Base, -1
  // turns 58 into 57.
  const auto pixelOffset = static_cast<std::uint32_t>(14 + info.size() + f.offsetShift);
  info.insert(info.end(), f.pixels.begin(), f.pixels.end());
  // Clipboard data has no pixel offset, so offsetShift has no effect without a file header.
  return f.fileHeader ? WithFileHeader(info, pixelOffset) : info;
}

// The 14 bytes are the two letters, the size of the whole file, four reserved zero bytes and the
// pixel offset, which counts from the start of the file and so includes these 14 bytes.
std::vector<std::uint8_t> WithFileHeader(const std::vector<std::uint8_t>& data,
                                         std::uint32_t pixelOffset) {
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, static_cast<std::uint32_t>(14 + data.size()));
  Put32(out, 0);
  Put32(out, pixelOffset);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Heights in the fields may be negative for top-down rows, but the expected height is positive and
// the expected pixels run from the top row down, whatever the order in the file.
std::vector<AcceptedPicture> AcceptedPictures() {
  std::vector<AcceptedPicture> all;
  {
    BmpFields f;  // rows bottom-up, padded to 4 bytes; index 7 lies beyond the table
    f.width = 3, f.height = 2, f.colorsUsed = 4;
    f.table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // The first four bytes are the bottom row, so 3, 2, 1 come last in the expected indices. The
    // padding is 0xEE and not zero, so that padding taken for a pixel shows up.
    f.pixels = {3, 2, 1, 0xEE, 0, 1, 7, 0xEE};
    all.push_back(Indexed("Bits8BottomUpShortTable", f, 3, 2, {0, 1, 7, 3, 2, 1}));
  }
  {
    BmpFields f;
    f.width = 2, f.height = -2, f.colorsUsed = 2;
    f.table = {0x102030, 0xA0B0C0};
    // The negative height makes the first stored row the top one, so the indices come out in file
    // order.
    f.pixels = {1, 0, 0, 0, 0, 1, 0, 0};
    all.push_back(Indexed("Bits8TopDown", f, 2, 2, {1, 0, 0, 1}));
  }
  {
    BmpFields f;  // OS/2 header: 16-bit sizes, three-byte colour entries
    f.headerSize = 12, f.width = 10, f.height = 2, f.bits = 1;
    f.table = {0x000000, 0xFFFFFF};
    // The highest bit is the leftmost pixel. Ten pixels take two bytes, padded to four: the bottom
    // row 0xAA 0xC0 reads 1010101011, the last six bits of 0xC0 being filler.
    f.pixels = {0xAA, 0xC0, 0, 0, 0xFF, 0x00, 0, 0};
    all.push_back(Indexed("Bits1CoreHeader", f, 10, 2,
                          {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1}));
  }
  {
    BmpFields f;
    f.width = 3, f.height = 2, f.bits = 4, f.colorsUsed = 3;
    f.table = {0x000000, 0x808080, 0xFF8000};
    // The high nibble comes first, so 0x21 0x10 is the top row 2, 1, 1; with an odd width the last
    // low nibble is unused.
    f.pixels = {0x12, 0x00, 0, 0, 0x21, 0x10, 0, 0};
    all.push_back(Indexed("Bits4OddWidth", f, 3, 2, {2, 1, 1, 1, 2, 0}));
  }
  {
    BmpFields f;
    f.headerSize = 12, f.bits = 4, f.width = 2, f.height = 1;
    f.table = Greys(16);
    f.pixels = {0xF3, 0, 0, 0};
    all.push_back(Indexed("Bits4CoreHeader", f, 2, 1, {15, 3}));
  }
  {
    BmpFields f;  // rows of 6 bytes padded to 8
    f.width = 2, f.height = 2, f.bits = 24;
    // A pixel is stored blue, green, red, so 0x11 0x22 0x33 at the start of the bottom row is the
    // colour 0x332211.
    f.pixels = {0x11, 0x22, 0x33, 0xFF, 0, 0, 0xEE, 0xEE, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE};
    all.push_back(Direct("Bits24BottomUp", f, 2, 2, {0xFF0000, 0xFFFFFF, 0x332211, 0x0000FF}));
  }
  {
    BmpFields f;
    f.width = 1, f.height = -2, f.bits = 24;
    f.pixels = {0x01, 0x02, 0x03, 0xEE, 0x40, 0x80, 0xC0, 0xEE};
    all.push_back(Direct("Bits24TopDown", f, 1, 2, {0x030201, 0xC08040}));
  }
  {
    BmpFields f;
    f.headerSize = 12, f.width = 1, f.height = 1, f.bits = 24;
    f.pixels = {0xFF, 0, 0, 0};
    all.push_back(Direct("Bits24CoreHeader", f, 1, 1, {0x0000FF}));
  }
  {
    BmpFields f;  // no masks: 5-5-5
    f.width = 4, f.height = 1, f.bits = 16;
    // Five bits are widened by a shift of three with zeros below, so full white 0x7FFF gives
    // 0xF8F8F8, not 0xFFFFFF. The third pixel, 0x4210, has 16 in each channel, and 16 << 3 is
    // 0x80.
    f.pixels = {0xFF, 0x7F, 0x00, 0x7C, 0x10, 0x42, 0x01, 0x00};
    all.push_back(Direct("Bits16Standard", f, 4, 1, {0xF8F8F8, 0xF80000, 0x808080, 0x000008}));
  }
  {
    BmpFields f;  // 5-6-5 masks after the 40-byte header
    f.width = 2, f.height = 1, f.bits = 16, f.compression = 3;
    f.masks = {0xF800, 0x07E0, 0x001F};
    // Green has six bits and is shifted by two only: 0x07E0 is green 63, giving 0xFC. In 0x8410
    // red and blue are 16 and green is 32, and all three become 0x80.
    f.pixels = {0xE0, 0x07, 0x10, 0x84};
    all.push_back(Direct("Bits16MasksAfterHeader", f, 2, 1, {0x00FC00, 0x808080}));
  }
  {
    BmpFields f;  // 5-6-5 masks inside a 52-byte header
    f.headerSize = 52, f.width = 2, f.height = 1, f.bits = 16, f.compression = 3;
    f.masks = {0xF800, 0x07E0, 0x001F};
    f.pixels = {0xFF, 0xFF, 0x1F, 0x00};
    all.push_back(Direct("Bits16MasksIn52ByteHeader", f, 2, 1, {0xF8FCF8, 0x0000F8}));
  }
  {
    BmpFields f;  // 1-5-5-5 in a 56-byte header: the alpha bit carries no colour
    f.headerSize = 56, f.width = 1, f.height = 1, f.bits = 16, f.compression = 3;
    f.masks = {0x7C00, 0x03E0, 0x001F, 0x8000};
    // The pixel is 0x83E0: the top bit is alpha and green is 31, so the colour is 0x00F800 just as
    // it would be with the alpha bit clear.
    f.pixels = {0xE0, 0x83, 0, 0};
    all.push_back(Direct("Bits16AlphaIn56ByteHeader", f, 1, 1, {0x00F800}));
  }
  {
    BmpFields f;  // no masks: blue, green, red, unused
    f.width = 2, f.height = 1, f.bits = 32;
    f.pixels = {0x10, 0x20, 0x30, 0xAA, 0xFF, 0x00, 0x80, 0x00};
    all.push_back(Direct("Bits32Standard", f, 2, 1, {0x302010, 0x8000FF}));
  }
  {
    BmpFields f;  // red in the low byte, masks inside a V4 header
    f.headerSize = 108, f.width = 1, f.height = 1, f.bits = 32, f.compression = 3;
    f.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    // Read as a low-byte-first number this is 0x00563412, and the red mask picks its lowest byte,
    // 0x12. A reader that ignored the masks would swap red and blue.
    f.pixels = {0x12, 0x34, 0x56, 0x00};
    all.push_back(Direct("Bits32MasksInV4Header", f, 1, 1, {0x123456}));
  }
  {
    BmpFields f;  // 10-bit channels inside a V5 header
    f.headerSize = 124, f.width = 1, f.height = 1, f.bits = 32, f.compression = 3;
    f.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
    f.pixels = {0x03, 0x04, 0xF8, 0x3F};  // red 1023, green 513, blue 3: their top 8 bits
    all.push_back(Direct("Bits32TenBitChannelsInV5Header", f, 1, 1, {0xFF8000}));
  }
  {
    BmpFields f;  // a V5 header without compression: its masks count for nothing
    f.headerSize = 124, f.width = 2, f.height = 1, f.colorsUsed = 2;
    f.masks = {0x1, 0x2, 0x4};
    f.table = {0xFFFFFF, 0x000080};
    f.pixels = {1, 0, 0, 0};
    all.push_back(Indexed("Bits8V5Header", f, 2, 1, {1, 0}));
  }
  {
    BmpFields f;  // absolute run with padding, end of line, run, delta, end of bitmap
    f.width = 4, f.height = 3, f.compression = 1, f.colorsUsed = 10;
    f.table = Greys(10);
    // Bottom row first: the absolute run gives 1, 2, 3 and a zero byte pads it to an even length.
    // On the next row the run writes one 9, then the delta moves two right and one up, from column
    // 1 to column 3 of the top row, where the 7 goes. Skipped pixels get index 0.
    f.pixels = {0, 3, 1, 2, 3, 0, 0, 0, 1, 9, 0, 2, 2, 1, 1, 7, 0, 1};
    all.push_back(Indexed("Rle8", f, 4, 3, {0, 0, 0, 7, 9, 0, 0, 0, 1, 2, 3, 0}));
  }
  {
    // RLE data that stops without its end-of-bitmap marker once the last row
    // is filled: by a run, by an end of line, by a delta to its end, or with
    // half a marker after it.
    BmpFields f;
    f.width = 3, f.height = 2, f.compression = 1, f.colorsUsed = 6;
    f.table = Greys(6);
    f.pixels = {3, 4, 0, 0, 1, 5, 2, 3};
    all.push_back(Indexed("Rle8WithoutEnd", f, 3, 2, {5, 3, 3, 4, 4, 4}));
    // The end of line comes after a single 5, so the two pixels left of the top row are 0 and the
    // picture counts as complete.
    f.pixels = {3, 4, 0, 0, 1, 5, 0, 0};
    all.push_back(Indexed("Rle8EndOfLastLineWithoutEnd", f, 3, 2, {5, 0, 0, 4, 4, 4}));
    f.pixels = {3, 4, 0, 0, 1, 5, 2, 3, 0};
    all.push_back(Indexed("Rle8HalfAnEndAfterTheLastRow", f, 3, 2, {5, 3, 3, 4, 4, 4}));
    f.bits = 4, f.compression = 2;
    // The run 0x45 of length 3 alternates its nibbles to 4, 5, 4. The delta of 0 right and 1 up
    // keeps column 3, which is the end of the top row, so nothing is left to fill.
    f.pixels = {3, 0x45, 0, 2, 0, 1};
    all.push_back(Indexed("Rle4DeltaToTheLastRowsEndWithoutEnd", f, 3, 2, {0, 0, 0, 4, 5, 4}));
  }
  {
    BmpFields f;  // alternating-nibble run; absolute run of 5 padded to 4 bytes
    f.width = 5, f.height = 2, f.bits = 4, f.compression = 2, f.colorsUsed = 8;
    f.table = Greys(8, 0x202020);
    f.pixels = {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1};
    all.push_back(Indexed("Rle4", f, 5, 2, {3, 4, 5, 6, 7, 1, 2, 1, 2, 1}));
  }
  {
    BmpFields f;  // a colour table the pixels do not use
    f.width = 1, f.height = 1, f.bits = 24, f.colorsUsed = 2;
    f.table = {0x123456, 0x654321};
    f.pixels = {0x00, 0x00, 0xFF, 0};
    all.push_back(Direct("Bits24WithColorTable", f, 1, 1, {0xFF0000}));
    // The count stays at 2, so the pixel offset falls from 62 to 54 and a reader that skipped two
    // entries by the count alone would miss the pixels.
    f.table = {};  // counted but not there: the pixels start right after the header
    all.push_back(Direct("Bits24CountsColorsWithoutATable", f, 1, 1, {0xFF0000}));
  }
  {
    BmpFields f;  // five colours counted, one before the pixel offset (after the masks)
    f.width = 1, f.height = 1, f.bits = 32, f.compression = 3, f.colorsUsed = 5;
    // The pixels begin at 14 + 40 + 12 + 4 = 70, while five entries would run to 86. At 32 bits
    // the table is not needed, so the wrong count is no reason to refuse.
    f.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    f.table = {0x123456};
    f.pixels = {0x30, 0x20, 0x10, 0x00};
    all.push_back(Direct("Bits32CountsMoreColorsThanItHolds", f, 1, 1, {0x102030}));
  }
  {
    BmpFields f;  // the pixel offset leaves a gap after the colour table
    // The table ends at byte 62 and the pixels begin at 68, so they are found only by the offset
    // in the file header.
    f.colorsUsed = 2, f.table = {0x000000, 0x00FF00}, f.gap = 6;
    f.pixels = {1, 0, 0, 0};
    all.push_back(Indexed("Bits8GapBeforePixels", f, 1, 1, {1}));
  }
  {
    BmpFields f;
    f.fileHeader = false;
    f.width = 2, f.height = 1, f.colorsUsed = 2, f.table = {0x000000, 0xFFFFFF};
    f.pixels = {1, 0, 0, 0};
    all.push_back(Indexed("ClipboardBits8", f, 2, 1, {1, 0}));
  }
  {
    BmpFields f;
    f.fileHeader = false;
    f.bits = 16, f.compression = 3, f.masks = {0xF800, 0x07E0, 0x001F};
    f.pixels = {0x00, 0xF8, 0, 0};
    all.push_back(Direct("ClipboardBits16MasksAfterHeader", f, 1, 1, {0xF80000}));
  }
  {
    BmpFields f;
    f.fileHeader = false;
    f.headerSize = 12, f.bits = 24;
    f.pixels = {0xFF, 0, 0, 0};
    all.push_back(Direct("ClipboardCoreHeader", f, 1, 1, {0x0000FF}));
  }
  return all;
}

// The samples go roughly in the order of the file's parts: file header, info header, format,
// masks, colour table, pixels and RLE data. Where a sample has one fault only, the rest must stay
// valid, or another check could give the message.
std::vector<RefusedPicture> RefusedPictures() {
  std::vector<RefusedPicture> all;
  all.push_back({"NoBytes", {}, true, kInvalid});
  all.push_back({"NoClipboardBytes", {}, false, kInvalid});
  // One byte that could still begin a BMP is a file cut short; one that could not is refused as
  // invalid.
  all.push_back({"OneByte", {'B'}, true, kRead});
  all.push_back({"OneByteNotB", {'X'}, true, kInvalid});
  all.push_back({"FileHeaderCutShort", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, true, kRead});
  {
    auto bytes = MakeBmp(Base());
    bytes[1] = 'A';
    all.push_back({"NotBm", bytes, true, kInvalid});
    bytes = MakeBmp(Base());
    // The size field still says 40 but only 20 bytes of the header are there. The second cut below
    // leaves just half of the size field itself.
    bytes.resize(14 + 20);
    all.push_back({"InfoHeaderCutShort", bytes, true, kRead});
    bytes.resize(14 + 2);
    all.push_back({"InfoHeaderSizeCutShort", bytes, true, kRead});
  }
  for (std::uint32_t size : {0u, 16u, 64u, 41u}) {
    BmpFields f = Base();
    f.headerSize = size;
    all.push_back(Refused("HeaderSize" + std::to_string(size), f, kInvalid));
  }
  {
    BmpFields f = Base();
    f.planes = 2;
    all.push_back(Refused("TwoPlanes", f, kInvalid));
  }
  for (std::uint16_t bits : {0, 2, 15, 64}) {
    BmpFields f = Base();
    f.bits = bits;
    all.push_back(Refused("BitCount" + std::to_string(bits), f,
                          "Invalid DIB bit count (" + std::to_string(bits) + ")."));
  }
  // The limit is 16384 on a side, so 16385 is the first size refused, in either direction of the
  // rows. INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be negated to get
  // the height.
  const std::pair<const char*, std::pair<std::int32_t, std::int32_t>> sizes[] = {
      {"WidthZero", {0, 1}},
      {"WidthNegative", {-1, 1}},
      {"HeightZero", {1, 0}},
      {"HeightLowest", {1, INT32_MIN}},
      {"WidthOverLimit", {16385, 1}},
      {"HeightOverLimit", {1, 16385}},
      {"TopDownOverLimit", {1, -16385}},
  };
  for (const auto& [name, size] : sizes) {
    BmpFields f = Base();
    f.width = size.first, f.height = size.second;
    all.push_back(Refused(name, f, kInvalid));
  }
  // Each pair is a bit count and a compression. The masks set below are good ones, so in the two
  // mask samples only the bit count is wrong.
  const std::pair<const char*, std::pair<std::uint16_t, std::uint32_t>> formats[] = {
      {"Jpeg", {8, 4}},         {"Png", {8, 5}},         {"AlphaBitfields", {32, 6}},
      {"Rle8At4Bits", {4, 1}},  {"Rle4At8Bits", {8, 2}}, {"MasksAt24Bits", {24, 3}},
      {"MasksAt8Bits", {8, 3}},
  };
  for (const auto& [name, format] : formats) {
    BmpFields f = Base();
    f.bits = format.first, f.compression = format.second, f.masks = {0xFF0000, 0xFF00, 0xFF};
    all.push_back(Refused(name, f, kFormat));
  }
  // Each set spoils one mask of 5-6-5: 0x05E0 lacks bit 9, 0xFC00 shares bit 10 with 0x07E0, and
  // 0x1F0000 begins at bit 16, just above a 16-bit pixel.
  const std::pair<const char*, std::vector<std::uint32_t>> masks[] = {
      {"MaskZero", {0xF800, 0, 0x001F}},
      {"MaskWithAHole", {0xF800, 0x05E0, 0x001F}},
      {"MasksOverlap", {0xFC00, 0x07E0, 0x001F}},
      {"MaskBeyondThePixel", {0x1F0000, 0x07E0, 0x001F}},
  };
  for (const auto& [name, m] : masks) {
    BmpFields f = Base();
    f.bits = 16, f.compression = 3, f.masks = m, f.colorsUsed = 0, f.table = {};
    all.push_back(Refused(name, f, kFormat));
  }
  {
    BmpFields f = Base();
    // The data ends after the second mask, at byte 48 of the 52 needed. Table and pixels must be
    // empty, or their bytes would be taken for the third mask.
    f.bits = 32, f.compression = 3, f.masks = {0xFF0000, 0xFF00}, f.table = {}, f.pixels = {};
    f.colorsUsed = 0, f.fileHeader = false;
    all.push_back(Refused("MasksCutShort", f, kRead));
  }
  {
    BmpFields f = Base();
    f.bits = 1, f.colorsUsed = 3, f.table = {0, 0, 0};
    all.push_back(Refused("MoreColorsThanTheBitsAllow", f, kInvalid));
  }
  {
    BmpFields f = Base();
    // The one table entry ends at byte 58 and the offset now says 57. With the shift of 5 it says
    // 63, one more than the 62 bytes of the file.
    f.offsetShift = -1;
    all.push_back(Refused("ColorTablePastThePixelOffset", f, kInvalid));
    f.offsetShift = 5;
    all.push_back(Refused("PixelOffsetPastTheEnd", f, kInvalid));
  }
  {
    BmpFields f = Base();
    // Four colours need 16 bytes and 4 are there. Without a file header there is no offset to
    // contradict the count, so this is a read error and not an invalid file.
    f.colorsUsed = 4, f.fileHeader = false, f.pixels = {};
    all.push_back(Refused("ClipboardColorTableRunsPastTheData", f, kRead));
  }
  {
    BmpFields f = Base();  // a whole file cut off inside its 256 colours
    // A count of 0 at 8 bits stands for all 256 colours. The cut leaves 100 entries and half of
    // the next, while the header still gives the pixel offset of the whole file, 1078.
    f.colorsUsed = 0, f.table = Greys(256, 0x010101);
    auto bytes = MakeBmp(f);
    bytes.resize(14 + 40 + 4 * 100 + 2);
    all.push_back({"FileCutShortInItsColorTable", bytes, true, kRead});
  }
  {
    BmpFields f = Base();
    f.pixels = {0, 0, 0};  // the row's padding is missing
    all.push_back(Refused("PixelsCutShort", f, kRead));
    f.fileHeader = false;
    all.push_back(Refused("ClipboardPixelsCutShort", f, kRead));
    f = Base();
    // Both sides are exactly at the limit, so the size check passes and the pixels would take
    // 16384 * 16384 * 4 bytes, 1 GiB, of which four bytes exist.
    f.width = 16384, f.height = -16384, f.bits = 32, f.colorsUsed = 0, f.table = {};
    all.push_back(Refused("HugePictureInAFewBytes", f, kRead));
  }
  // For 2 x 2 pixels. All but the fault is in order, down to the end-of-bitmap marker 0, 1, so
  // none of these can be taken for data cut short. In the last one the second end of line moves
  // past the top row before the run comes.
  const std::pair<const char*, std::vector<std::uint8_t>> rle[] = {
      {"RleRunPastTheRow", {3, 1, 0, 1}},
      {"RleAbsoluteRunPastTheRow", {0, 3, 1, 2, 3, 0, 0, 1}},
      {"RleDeltaAboveThePicture", {0, 2, 0, 2, 0, 1}},
      {"RleDeltaPastTheRightEdge", {0, 2, 3, 0, 0, 1}},
      {"RleRunAfterTheLastRow", {2, 1, 0, 0, 0, 0, 1, 1, 0, 1}},
  };
  for (const auto& [name, data] : rle) {
    BmpFields f = Base();
    f.width = 2, f.height = 2, f.compression = 1, f.pixels = data;
    all.push_back(Refused(name, f, kInvalid));
  }
  // RLE data that ends before the last row is filled, 3 x 2 pixels.
  const std::tuple<const char*, std::uint16_t, std::vector<std::uint8_t>> rleCutShort[] = {
      {"Rle8NoData", 8, {}},
      {"Rle8EndsInsideARun", 8, {3, 1, 0, 0, 3}},
      {"Rle8EndsInsideAnAbsoluteRun", 8, {3, 1, 0, 0, 0, 3, 1, 2}},
      {"Rle8EndsInsideADelta", 8, {3, 1, 0, 2, 0}},
      {"Rle8EndsWithARowToCome", 8, {3, 1, 0, 0}},
      {"Rle8EndsShortOfTheLastRowsEnd", 8, {3, 1, 0, 0, 2, 1}},
      {"Rle8EndsAfterADeltaShortOfTheEnd", 8, {1, 1, 0, 2, 1, 1}},
      {"Rle4EndsInsideAnAbsoluteRun", 4, {3, 0x12, 0, 0, 0, 3, 0x12}},
      {"Rle4EndsWithARowToCome", 4, {3, 0x12}},
  };
  for (const auto& [name, bits, data] : rleCutShort) {
    BmpFields f = Base();
    // The compression follows the bit count, 1 for 8 bits and 2 for 4 bits; any other pairing
    // would be refused for its format before the data is read.
    f.width = 3, f.height = 2, f.bits = bits, f.compression = bits == 8 ? 1 : 2;
    f.pixels = data;
    all.push_back(Refused(name, f, kRead));
  }
  {
    BmpFields f = Base();
    f.width = 3, f.height = 2, f.compression = 1, f.pixels = {3, 1, 0, 0}, f.fileHeader = false;
    all.push_back(Refused("ClipboardRle8EndsWithARowToCome", f, kRead));
  }
  {
    BmpFields f = Base();
    // The data itself is a complete picture of one pixel, so the negative height is the only
    // fault: RLE rows must be bottom-up.
    f.height = -1, f.compression = 1, f.pixels = {1, 0, 0, 1};
    all.push_back(Refused("RleTopDown", f, kInvalid));
    // An end marker at once would leave all 16384 x 16384 pixels unset. Unlike the uncompressed
    // huge picture above, this is expected to be invalid and not a read error.
    f.width = 16384, f.height = 16384, f.pixels = {0, 1};
    all.push_back(Refused("RlePictureFarLargerThanItsData", f, kInvalid));
  }
  return all;
}

}  // namespace kestrin::test
