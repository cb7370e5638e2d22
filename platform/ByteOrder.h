// Whole numbers kept in files a byte at a time, least significant byte
// first (BMP, font files, palettes, patches, recovery copies) or most
// significant first (IPS patches, PNG), whatever the host's own order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrin {

// The count bytes at in (1 to 8), least significant first.
constexpr std::uint64_t ReadLittleEndian(const std::uint8_t* in, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | in[i];
  return value;
}

// The count bytes at in (1 to 8), most significant first.
constexpr std::uint64_t ReadBigEndian(const std::uint8_t* in, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | in[i];
  return value;
}

// The low count bytes of value into out, least significant first.
constexpr void WriteLittleEndian(std::uint8_t* out, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The low count bytes of value added to bytes (any container of bytes or
// chars with push_back), least significant first.
template <class Bytes>
void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.push_back(static_cast<typename Bytes::value_type>(value >> (8 * i) & 0xFF));
}

// The same, most significant first.
template <class Bytes>
void AppendBigEndian(Bytes& bytes, std::uint64_t value, int count) {
  for (int i = count - 1; i >= 0; --i)
    bytes.push_back(static_cast<typename Bytes::value_type>(value >> (8 * i) & 0xFF));
}

}  // namespace kestrin
