#include "platform/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "TempDir.h"

namespace kestrin {
namespace {

using test::RandomBytes;

std::uint32_t ZlibCrc(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

TEST(Crc32Test, KnownValues) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size())),
            0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
  EXPECT_EQ(Crc32({}, 0x12345678u), 0x12345678u);
}

TEST(Crc32Test, AgreesWithZlibAtEveryLengthAndAlignment) {
  const auto bytes = RandomBytes(4096 + 77, 1);
  const std::span<const std::uint8_t> all(bytes);
  for (std::size_t start = 0; start < 9; ++start)
    for (std::size_t size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 1000, 4096}) {
      const auto part = all.subspan(start, size);
      ASSERT_EQ(Crc32(part), ZlibCrc(part)) << start << "+" << size;
    }
}

TEST(Crc32Test, PiecesChainToTheWhole) {
  const auto bytes = RandomBytes(300, 2);
  const std::span<const std::uint8_t> all(bytes);
  const std::uint32_t whole = Crc32(all);
  for (std::size_t cut = 0; cut <= all.size(); ++cut)
    ASSERT_EQ(Crc32(all.subspan(cut), Crc32(all.first(cut))), whole) << cut;
}

}  // namespace
}  // namespace kestrin
