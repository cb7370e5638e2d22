#include "platform/Crc32.h"

#include <zlib.h>

namespace kestrin {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  // zlib takes a null buffer as a request for the starting value, 0.
  if (bytes.empty()) return crc;
  return static_cast<std::uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

}  // namespace kestrin
