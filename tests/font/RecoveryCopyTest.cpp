/*
 * Checks the recovery copy, which wraps a document's font file bytes with the file name and time
 * it belongs to. The form is an 8-byte signature, an 8-byte time, a 4-byte name length, the name,
 * the font file and a 4-byte checksum. One test takes copies there and back; the other damages a
 * good copy in each part and expects the exact message.
 */
#include "font/RecoveryCopy.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

std::unique_ptr<FontDocument> Document(unsigned seed) {
  auto document = std::make_unique<FontDocument>();
  const auto bytes = test::RandomBytes(kFontDataBytes, seed);
  std::copy(bytes.begin(), bytes.end(), FontDataBytes(document->FontData));
  // Byte 2 gives 0x020406. The mask matters for byte 255, whose product runs past 24 bits.
  for (int i = 0; i < kPaletteSize; ++i)
    document->Palette[i] = static_cast<TColor>(bytes[i] * 0x010203u) & 0xFFFFFF;
  return document;
}

TEST(RecoveryCopyTest, ACopyGivesBackItsDocumentNameAndTime) {
  const auto document = Document(1);
  for (const std::string name :
       {"", "/home/ana/fonts/main.kft", "/tmp/\xC5\xBC\xC3\xB3\xC5\x82w.kft"}) {
    SCOPED_TRACE(name);
    const auto bytes = EncodeRecoveryCopy(*document, name, 1700000000123);
    // The name counts in bytes, not characters: the last one has three letters of two bytes each.
    EXPECT_EQ(bytes.size(), 8 + 8 + 4 + name.size() + kFontFileBytes + 4);
    const RecoveryCopy copy = DecodeRecoveryCopy(bytes);
    EXPECT_TRUE(*copy.document == *document);
    EXPECT_EQ(copy.fileName, name);
    EXPECT_EQ(copy.time, 1700000000123);
    // The font file's bytes, as saving would write them.
    EXPECT_TRUE(EncodeFontFile(*copy.document) == EncodeFontFile(*document));
  }
}

TEST(RecoveryCopyTest, BytesThatAreNoWholeCopyAreRefusedSayingWhy) {
  const auto good = EncodeRecoveryCopy(*Document(2), "font.kft", 5);
  const std::size_t size = good.size();  // 74604
  auto cut = [&](std::size_t n) {
    return std::vector<std::uint8_t>(good.begin(), good.begin() + n);
  };
  // Flipping a bit changes the byte whatever it held, so each case really differs from the good
  // copy.
  auto flipped = [&](std::size_t at) {
    auto bytes = good;
    bytes[at] ^= 0x40;
    return bytes;
  };
  auto longer = good;
  longer.push_back(0);
  auto hugeName = good;
  hugeName[8 + 8 + 2] = 0x7F;  // a name far longer than any path
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  // The expected size is worked out from the name's length, so a cut or longer file is told by
  // size before the checksum is looked at. A flipped time, name or pixel leaves the size right,
  // and only the checksum shows it.
  const Case cases[] = {
      {"empty", {}, "0 bytes, cut short in its header"},
      {"in the header", cut(15), "15 bytes, cut short in its header"},
      {"in the font", cut(size / 2),
       std::to_string(size / 2) + " bytes, not " + std::to_string(size)},
      {"the checksum", cut(size - 1),
       std::to_string(size - 1) + " bytes, not " + std::to_string(size)},
      {"a byte more", longer, std::to_string(size + 1) + " bytes, not " + std::to_string(size)},
      {"another file", flipped(0), "not a recovery copy"},
      {"a name's length", hugeName, "not a recovery copy"},
      {"the time", flipped(9), "damaged"},
      {"the name", flipped(21), "damaged"},
      {"the font", flipped(size - 100), "damaged"},
      {"the checksum", flipped(size - 1), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      DecodeRecoveryCopy(c.bytes);
      ADD_FAILURE() << "read";
    } catch (const RecoveryCopyError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace kestrin
