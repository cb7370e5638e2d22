// Whole numbers to and from bytes, least or most significant first, against
// byte sequences written out by hand.
#include "platform/ByteOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrin {
namespace {

TEST(ByteOrderTest, ReadsWritesAndAppendsEachWidthInEachOrder) {
  // little and big are the two readings of the same bytes, with the first byte least or most
  // significant.
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::uint64_t little, big;
  };
  // Values with their top bit set guard against sign extension: FF FF FF 7F read big-endian must
  // be 0xFFFFFF7F, with nothing in the upper 32 bits. The eight-byte case needs every shift to be
  // done in 64 bits.
  const Case cases[] = {
      {{0xAB}, 0xAB, 0xAB},
      {{0x34, 0x12}, 0x1234, 0x3412},
      {{0x56, 0x34, 0x12}, 0x123456, 0x563412},  // an IPS offset
      {{0x78, 0x56, 0x34, 0x12}, 0x12345678, 0x78563412},
      {{0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFF, 0xFFFFFF7F},
      {{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x81}, 0x8102030405060708, 0x0807060504030281},
  };
  for (const Case& c : cases) {
    const int count = static_cast<int>(c.bytes.size());
    SCOPED_TRACE(count);
    EXPECT_EQ(ReadLittleEndian(c.bytes.data(), count), c.little);
    EXPECT_EQ(ReadBigEndian(c.bytes.data(), count), c.big);

    // 0xEE occurs in none of the cases, so a byte that was not written shows.
    std::vector<std::uint8_t> written(c.bytes.size(), 0xEE);
    WriteLittleEndian(written.data(), c.little, count);
    EXPECT_EQ(written, c.bytes);
    // The 9 stands for content already there. Appending must leave it in front and add exactly
    // count bytes.
    std::vector<std::uint8_t> appended = {9};
    AppendLittleEndian(appended, c.little, count);
    EXPECT_EQ(std::vector<std::uint8_t>(appended.begin() + 1, appended.end()), c.bytes);
    EXPECT_EQ(appended.front(), 9);
    // Back to the single 9, so that the big-endian bytes do not follow the little-endian ones.
    appended.assign(1, 9);
    AppendBigEndian(appended, c.big, count);
    EXPECT_EQ(std::vector<std::uint8_t>(appended.begin() + 1, appended.end()), c.bytes);
  }
}

TEST(ByteOrderTest, KeepsOnlyTheLowBytesOfAWiderValue) {
  std::vector<std::uint8_t> bytes;
  // Of 0x1122334455 the low two bytes go out as 55 44, then the low three as 33 44 55. The higher
  // bytes are dropped without an error.
  AppendLittleEndian(bytes, 0x1122334455, 2);
  AppendBigEndian(bytes, 0x1122334455, 3);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x55, 0x44, 0x33, 0x44, 0x55}));
  // Into chars, as a QByteArray holds them.
  std::string chars;
  // Both bytes are above 0x7F and must keep their bits where char is signed.
  AppendLittleEndian(chars, 0xC0FF, 2);
  EXPECT_EQ(chars, std::string("\xFF\xC0", 2));
}

}  // namespace
}  // namespace kestrin
