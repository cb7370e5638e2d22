// Small hand-made BMPs, a few dozen bytes each, with the pixels they hold:
// every header size, bit count and compression the reader accepts, and every
// way a picture is refused with the message it must give.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kestrin::test {

// The fields of a BMP, written exactly as given (nothing is checked or fixed).
struct BmpFields {
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t planes = 1;
  std::uint16_t bits = 8;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  // After a 40-byte header; inside a larger one, from its byte 40 on.
  std::vector<std::uint32_t> masks;
  // 0xRRGGBB; three bytes each after a 12-byte header, four otherwise.
  std::vector<std::uint32_t> table;
  std::size_t gap = 0;  // zero bytes between the colour table and the pixels
  std::vector<std::uint8_t> pixels;
  bool fileHeader = true;
  std::int64_t offsetShift = 0;  // added to the true pixel offset in the file header
};

std::vector<std::uint8_t> MakeBmp(const BmpFields& fields);

// The same picture with a file header put in front of clipboard data.
std::vector<std::uint8_t> WithFileHeader(const std::vector<std::uint8_t>& clipboardData,
                                         std::uint32_t pixelOffset);

struct AcceptedPicture {
  std::string name;
  BmpFields fields;
  int width, height, bits;
  std::vector<std::uint32_t> colors;   // 0xRRGGBB, top row first
  std::vector<std::uint32_t> indices;  // colour-table indices at 1, 4 and 8 bits
};

struct RefusedPicture {
  std::string name;
  std::vector<std::uint8_t> bytes;
  bool fileHeader;
  std::string message;
};

// Test names show the picture's name, not its bytes.
inline void PrintTo(const AcceptedPicture& p, std::ostream* os) {
  *os << p.name;
}
inline void PrintTo(const RefusedPicture& p, std::ostream* os) {
  *os << p.name;
}

std::vector<AcceptedPicture> AcceptedPictures();
std::vector<RefusedPicture> RefusedPictures();

}  // namespace kestrin::test
