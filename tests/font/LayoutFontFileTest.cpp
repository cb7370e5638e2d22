// The font file of any layout: its own form round trip and refusals, and the
// built-in game's .kft kept byte for byte.
#include "font/LayoutFontFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "TempDir.h"
#include "font/FontFile.h"
#include "layout/BuiltInLayouts.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFixtures.h"
#include "platform/ByteOrder.h"

namespace kestrin {
namespace {

// A 512-char font of 16 x 16 at 4 bits a pixel, and a small one of 5 x 7 at
// 1 bit in two instances, whose pixels end inside a byte.
constexpr const char* kTwoFonts = R"(name = "Two fonts"
[match]
min_size = 0x40000
[[font]]
name = "Main"
count = 512
cell = [16, 16]
bpp = 4
glyphs = { at = 0x20000, stride = 128, codec = "gba-4bpp", tiles = "rows" }
widths = { form = "table", at = 0x1F000, bits = 8 }
[[font]]
name = "Small"
count = 3
cell = [5, 7]
bpp = 1
instances = 2
instance_step = 0x100
glyphs = { at = 0x30000, stride = 8, planes = [0], x = [0, 1, 2, 3, 4], y = [8, 16, 24, 32, 40, 48, 56] }
widths = { form = "none", advance = 6 }
)";

// Builds a document with random pixels, widths and colours for a description. A font with several
// instances takes one entry in document.fonts for each, so kTwoFonts gives Main, Small, Small. The
// same description and seed give the same document.
LayoutDocument RandomDocument(const std::string& description, unsigned seed) {
  LayoutDocument document = MakeLayoutDocument(ReadLayoutDescription(description, "test.toml"));
  std::vector<const FontLayout*> shapes;
  // Lists each font once per instance, in the order document.fonts holds them, so that index f
  // means the same font in both.
  for (const FontLayout& font : document.layout.fonts)
    for (int i = 0; i < font.instances; ++i) shapes.push_back(&font);
  // Each instance gets its own seed, so two instances of one font that changed places would show.
  for (std::size_t f = 0; f < shapes.size(); ++f)
    document.fonts[f] = test::RandomChars(*shapes[f], seed + unsigned(f));
  std::mt19937 rng(seed);
  for (TColor& c : document.palette) c = static_cast<TColor>(rng());
  return document;
}

TEST(LayoutFontFile, AnotherLayoutsDocumentReadsBackWithItsLayoutAndColours) {
  const LayoutDocument document = RandomDocument(kTwoFonts, 5);
  ASSERT_EQ(document.fonts.size(), 3u);
  const std::vector<std::uint8_t> bytes = EncodeLayoutFontFile(document);
  ASSERT_TRUE(IsLayoutFontFile(bytes));
  // Signature, description, font count, each font's head, packed pixels and
  // widths, the colours: nothing more.
  const std::size_t description = document.description.size();
  // A 16 x 16 char at 4 bits takes 128 bytes. The small font's 3 chars are packed without gaps: 3
  // * 35 = 105 bits, rounded up to 14 bytes. Its widths are written too, one byte a char, although
  // its layout has no width table.
  EXPECT_EQ(bytes.size(),
            8 + 4 + description + 4 + (7 + 512 * 128 + 512) + 2 * (7 + (3 * 35 + 7) / 8 + 3) + 64);
  // The description's length is a little-endian number straight after the 8-byte signature.
  EXPECT_EQ(ReadLittleEndian(bytes.data() + 8, 4), description);
  // The first pixel is in the high nibble.
  const std::size_t pixels = 8 + 4 + description + 4 + 7;
  EXPECT_EQ(bytes[pixels], document.fonts[0].pixels[0] << 4 | document.fonts[0].pixels[1]);

  const LayoutDocument back = DecodeLayoutFontFile(bytes, "fonts.kft");
  EXPECT_TRUE(back == document);
  EXPECT_EQ(back.layout.name, "Two fonts");
  EXPECT_EQ(back.layout.fonts.at(1).glyphs.bits, document.layout.fonts.at(1).glyphs.bits);
  // The name comes from the caller's argument; the bytes do not carry it.
  EXPECT_EQ(back.layout.fileName, "fonts.kft");
  // Encoding what was read must give the same bytes, so loading and saving alone never changes a
  // file.
  EXPECT_EQ(EncodeLayoutFontFile(back), bytes);

  // And through a file.
  test::TempDir dir;
  SaveLayoutFontFile(dir.file("fonts.kft"), document);
  EXPECT_TRUE(LoadLayoutFontFile(dir.file("fonts.kft")) == document);
}

TEST(LayoutFontFile, TheBuiltInGamesDocumentIsTheKftByteForByte) {
  auto old = std::make_unique<FontDocument>();
  const auto noise = test::Noise(kFontFileBytes, 7);
  ASSERT_TRUE(DecodeFontFile(noise, *old));  // pixel bytes past 2 bits too
  const LayoutDocument document = FromFontDocument(*old);
  EXPECT_TRUE(IsBuiltInGameLayout(document.layout));
  // The built-in layout is written without signature or description, so the size alone is that of
  // a .kft.
  EXPECT_EQ(EncodeLayoutFontFile(document), noise);

  const LayoutDocument read = DecodeLayoutFontFile(noise, "game.kft");
  EXPECT_TRUE(read == document);
  ASSERT_EQ(read.fonts.size(), 3u);
  // A record keeps width and pixels together, while a layout font keeps them in separate arrays;
  // char and pixel numbers stay the same in both.
  EXPECT_EQ(read.fonts[2].widths[200], old->FontData[2][200].Width);
  EXPECT_EQ(read.fonts[1].Glyph(99)[8 * 11 + 7], old->FontData[1][99].Pixels[8 * 11 + 7]);
  auto back = std::make_unique<FontDocument>();
  ToFontDocument(read, *back);
  EXPECT_TRUE(*back == *old);

  // A .kft that happens to begin with the signature is still a .kft.
  auto signed_ = noise;
  // The signature lands on the first char's width and its first seven pixels. The length is still
  // that of a .kft, and this must decide before the signature does.
  std::copy_n(kLayoutFontFileSignature, 8, signed_.begin());
  EXPECT_EQ(EncodeLayoutFontFile(DecodeLayoutFontFile(signed_, "x.kft")), signed_);
}

TEST(LayoutFontFile, AFontThatTheFormCannotKeepIsRefusedBeforeWriting) {
  // Each case starts again from a fresh document, so that only one thing is wrong at a time.
  LayoutDocument document = RandomDocument(kTwoFonts, 9);
  document.fonts[1].pixels[4] = 2;  // a 1-bit font
  EXPECT_THROW(EncodeLayoutFontFile(document), LayoutError);
  document = RandomDocument(kTwoFonts, 9);
  // Leaves two fonts where the layout's instances call for three.
  document.fonts.pop_back();
  EXPECT_THROW(EncodeLayoutFontFile(document), LayoutError);
  document = RandomDocument(kTwoFonts, 9);
  // Leaves 511 widths for 512 chars.
  document.fonts[0].widths.pop_back();
  EXPECT_THROW(EncodeLayoutFontFile(document), LayoutError);
}

TEST(LayoutFontFile, EveryFileThatDisagreesWithItsLayoutIsRefusedNamingTheFile) {
  // A small layout, so that every truncation can be tried.
  const std::string small = test::OneFontDescription(
      3, 5, 7, 1,
      "at = 0x100, stride = 8, planes = [0], x = [0, 1, 2, 3, 4], y = [8, 16, 24, 32, "
      "40, 48, 56]",
      "form = \"none\"");
  const std::vector<std::uint8_t> good = EncodeLayoutFontFile(RandomDocument(small, 3));
  // head is the offset of the first font's head: a 4-byte count, the cell's width and height, and
  // the bits a pixel. The number of fonts lies in the 4 bytes before it.
  const std::size_t description = small.size(), head = 8 + 4 + description + 4;
  ASSERT_NO_THROW(DecodeLayoutFontFile(good, "f.kft"));

  // Gives a copy of the good file with one byte replaced, so each case has a single cause.
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto longer = good;
  longer.push_back(0);
  auto otherText = good;  // a description that does not read
  // The text starts at 12, after signature and length. Swapping one digit keeps the length right,
  // so the refusal comes from reading the description. The small description must contain "bpp =
  // 1" for this offset to be valid.
  otherText[12 + small.find("bpp = 1") + 6] = '3';
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string problem;
  };
  // The length's byte 11 is its highest, so 0x7F there claims some 2 billion bytes. For the
  // padding, 105 bits fill 13 bytes and one bit of the 14th, at head + 7 + 13; setting its lowest
  // bit touches no pixel.
  const Case cases[] = {
      {"signature", changed(7, '2'), "nor one that begins with \"KFTLAYT1\""},
      {"description's length", changed(11, 0x7F), "it ends inside the layout description"},
      {"description", otherText, "the layout it carries does not read: its layout: line"},
      {"number of fonts", changed(head - 4, 2), "it holds 2 fonts, its layout 1"},
      {"count", changed(head, 4), "font 1 is 4 chars of 5 x 7, 1 bpp; its layout's \"Main\" is 3"},
      {"cell", changed(head + 5, 8), "font 1 is 3 chars of 5 x 8, 1 bpp"},
      {"bit depth", changed(head + 6, 2), "font 1 is 3 chars of 5 x 7, 2 bpp"},
      {"padding", changed(head + 7 + 13, good[head + 7 + 13] | 1), "bits set past its chars"},
      {"longer", longer, "1 bytes follow the colours"},
      {"empty", {}, "it is 0 bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      DecodeLayoutFontFile(c.bytes, "f.kft");
      ADD_FAILURE() << "read";
    } catch (const FontFileError& e) {
      const std::string text = e.what();
      // The message must begin with the file's name; the problem may stand anywhere after it.
      EXPECT_EQ(text.rfind("f.kft: invalid font file: ", 0), 0u) << text;
      EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    }
  }
  // Every shorter file.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_THROW(DecodeLayoutFontFile(std::span(good).first(size), "f.kft"), FontFileError) << size;
}

}  // namespace
}  // namespace kestrin
