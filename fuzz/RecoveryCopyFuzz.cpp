// Random bytes as a recovery copy: they are read or refused with a
// RecoveryCopyError, and a copy that is read gives the same bytes when it is
// written again. The first byte can ask for the checksum to be set right, so
// that damaged-looking copies do not hide the rest of the reader.
#include <cstdlib>
#include <vector>

#include "font/RecoveryCopy.h"
#include "platform/Crc32.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if ((data[0] & 1) && bytes.size() >= 4) {
    const std::size_t body = bytes.size() - 4;
    const std::uint32_t crc = Crc32(std::span<const std::uint8_t>(bytes).first(body));
    for (int i = 0; i < 4; ++i)
      bytes[body + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
  }
  RecoveryCopy copy;
  try {
    copy = DecodeRecoveryCopy(bytes);
  } catch (const RecoveryCopyError&) {
    return 0;
  }
  if (!copy.document) std::abort();
  if (EncodeRecoveryCopy(*copy.document, copy.fileName, copy.time) != bytes) std::abort();
  return 0;
}
