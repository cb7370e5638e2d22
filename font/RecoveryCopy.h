// The recovery copy of a document with unsaved changes: the font file's bytes
// with the name of the file they belong to and the time the copy was made,
// and a checksum, so that a copy cut short or damaged is known as such.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "font/FontDocument.h"

namespace kestrin {

struct RecoveryCopy {
  std::unique_ptr<FontDocument> document;
  std::string fileName;   // empty for an untitled document
  std::int64_t time = 0;  // milliseconds since 1970 (UTC)
};

// Raised for bytes that are not a whole recovery copy; the message says why.
class RecoveryCopyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The copy's bytes: "KFTCOPY1", the time (8 bytes) and the name's length (4
// bytes), little-endian, the name, the font file's 74560 bytes, and the
// CRC-32 of all that (4 bytes).
std::vector<std::uint8_t> EncodeRecoveryCopy(const FontDocument& document,
                                             const std::string& fileName, std::int64_t time);

// The copy that bytes hold; RecoveryCopyError when they are not one ("not a
// recovery copy"), are cut short or too long ("<n> bytes, not <m>"), or do
// not match their checksum ("damaged").
RecoveryCopy DecodeRecoveryCopy(std::span<const std::uint8_t> bytes);

}  // namespace kestrin
