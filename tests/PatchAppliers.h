// Plain IPS and BPS appliers written from the formats' descriptions, sharing
// nothing with the code that makes the patches: the patch tests apply what
// the program wrote and compare with the image they expect.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrin::test {

inline std::uint32_t ReferenceCrc(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// IPS: "PATCH", then records (3-byte offset, 2-byte size, data; size 0: a
// 2-byte count and one byte repeated) until "EOF", which must end the patch.
inline std::vector<std::uint8_t> ApplyIps(std::vector<std::uint8_t> image,
                                          const std::vector<std::uint8_t>& patch) {
  std::size_t pos = 0;
  auto take = [&](std::size_t n) {
    if (patch.size() - pos < n) throw std::runtime_error("IPS patch cut short");
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v << 8 | patch[pos++];
    return v;
  };
  if (patch.size() < 5 || std::string(patch.begin(), patch.begin() + 5) != "PATCH")
    throw std::runtime_error("no PATCH");
  pos = 5;
  for (;;) {
    const std::uint64_t offset = take(3);
    if (offset == 0x454F46) break;  // "EOF"
    std::uint64_t size = take(2);
    std::vector<std::uint8_t> data;
    if (size == 0) {
      size = take(2);
      data.assign(size, static_cast<std::uint8_t>(take(1)));
    } else {
      for (std::uint64_t i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(take(1)));
    }
    if (offset + size > image.size()) image.resize(offset + size);
    std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  if (pos != patch.size()) throw std::runtime_error("bytes after EOF");
  return image;
}

// BPS: "BPS1", source size, target size and metadata size as numbers, the
// metadata, actions up to the last 12 bytes, then three CRC-32s.
inline std::vector<std::uint8_t> ApplyBps(const std::vector<std::uint8_t>& source,
                                          const std::vector<std::uint8_t>& patch,
                                          std::size_t& actions) {
  if (patch.size() < 16 || std::string(patch.begin(), patch.begin() + 4) != "BPS1")
    throw std::runtime_error("no BPS1");
  const std::size_t actionsEnd = patch.size() - 12;
  std::size_t pos = 4;
  auto number = [&] {
    std::uint64_t value = 0, shift = 1;
    for (;;) {
      if (pos >= actionsEnd) throw std::runtime_error("BPS number cut short");
      const std::uint8_t x = patch[pos++];
      value += (x & 0x7F) * shift;
      if (x & 0x80) return value;
      shift <<= 7;
      value += shift;
    }
  };
  auto le32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(patch[at] | patch[at + 1] << 8 | patch[at + 2] << 16 |
                                      static_cast<std::uint32_t>(patch[at + 3]) << 24);
  };
  if (number() != source.size()) throw std::runtime_error("source size");
  const std::uint64_t targetSize = number();
  pos += number();  // metadata
  std::vector<std::uint8_t> target;
  while (pos < actionsEnd) {
    const std::uint64_t word = number(), length = (word >> 2) + 1;
    ++actions;
    switch (word & 3) {
      case 0:  // SourceRead
        if (target.size() + length > source.size()) throw std::runtime_error("past the source");
        target.insert(target.end(), source.begin() + static_cast<std::ptrdiff_t>(target.size()),
                      source.begin() + static_cast<std::ptrdiff_t>(target.size() + length));
        break;
      case 1:  // TargetRead
        for (std::uint64_t i = 0; i < length; ++i) target.push_back(patch.at(pos++));
        break;
      default:
        throw std::runtime_error("copy actions are not expected");
    }
  }
  if (pos != actionsEnd || target.size() != targetSize) throw std::runtime_error("target size");
  if (le32(actionsEnd) != ReferenceCrc(source)) throw std::runtime_error("source CRC");
  if (le32(actionsEnd + 4) != ReferenceCrc(target)) throw std::runtime_error("target CRC");
  if (le32(actionsEnd + 8) != ReferenceCrc(std::span(patch).first(actionsEnd + 8)))
    throw std::runtime_error("patch CRC");
  return target;
}

// The same, for a caller that does not count the actions.
inline std::vector<std::uint8_t> ApplyBps(const std::vector<std::uint8_t>& source,
                                          const std::vector<std::uint8_t>& patch) {
  std::size_t actions = 0;
  return ApplyBps(source, patch, actions);
}

}  // namespace kestrin::test
