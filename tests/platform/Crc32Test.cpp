/*
 * Checks the CRC-32 of known input and that the checksum of one piece, passed as the start value
 * for the next, gives the checksum of the whole.
 */
#include "platform/Crc32.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace kestrin {
namespace {

using test::RandomBytes;

TEST(Crc32Test, KnownValues) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size())),
            0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
  EXPECT_EQ(Crc32({}, 0x12345678u), 0x12345678u);
}

TEST(Crc32Test, PiecesChainToTheWhole) {
  const auto bytes = RandomBytes(300, 2);
  const std::span<const std::uint8_t> all(bytes);
  const std::uint32_t whole = Crc32(all);
  // Runs up to and including the full size, so either piece may be empty.
  for (std::size_t cut = 0; cut <= all.size(); ++cut)
    ASSERT_EQ(Crc32(all.subspan(cut), Crc32(all.first(cut))), whole) << cut;
}

}  // namespace
}  // namespace kestrin
