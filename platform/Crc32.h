// CRC-32 as zlib, PNG and the patch formats use it (reflected polynomial
// 0xEDB88320, all bits inverted before and after): zlib's own, over a span.
#pragma once

#include <cstdint>
#include <span>

namespace kestrin {

// The CRC-32 of bytes following an earlier CRC (0 to start): the CRC of a
// whole is Crc32(second, Crc32(first)). The CRC of "123456789" is 0xCBF43926.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace kestrin
