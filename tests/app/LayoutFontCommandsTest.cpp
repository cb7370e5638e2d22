// The font commands through layouts other than the built-in game's, through
// the real program: a synthetic ROM image per layout, with glyphs and widths
// the test writes at offsets it chooses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "PatchAppliers.h"
#include "RunKestrin.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "font/FontFile.h"
#include "font/LayoutFontFile.h"
#include "layout/BuiltInLayouts.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFixtures.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::Outcome;
using test::ReadBytes;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

// A 512-char font of 16 x 16 at 4 bits a pixel with a table of 8-bit widths.
const std::string kWide = test::OneFontDescription(
    512, 16, 16, 4, "at = 0x20000, stride = 128, codec = \"gba-4bpp\", tiles = \"rows\"",
    "form = \"table\", at = 0x1F000, bits = 8");
// Two instances of a 1-bit font whose width is a byte of each glyph's record,
// for a game whose code is KTST.
const std::string kRecords =
    "name = \"Records\"\n[match]\nmin_size = 0x9000\ngame_code = \"KTST\"\n[[font]]\nname = "
    "\"Small\"\ncount = 100\ncell = [12, 10]\nbpp = 1\ninstances = 2\ninstance_step = 0x1000\n"
    "glyphs = { at = 0x6001, stride = 21, codec = \"linear-1bpp\" }\n"
    "widths = { form = \"record\", offset = 20 }\n";
// A 2-bit font with a table of width nibbles, high one first.
const std::string kNibbles = test::OneFontDescription(
    200, 8, 8, 2, "at = 0x4000, stride = 16, codec = \"gb-2bpp\"",
    "form = \"table\", at = 0x3F00, bits = 4, nibble_order = \"high-first\"");

// 262144 bytes, enough for each layout above: the glyphs that reach furthest, those of kWide, end
// at 0x20000 + 512 * 128 = 0x30000. A refusal below quotes this size.
constexpr std::size_t kImageBytes = 0x40000;

// The fonts of a layout, every instance, as the test writes them.
std::vector<LayoutFont> RandomFonts(const GameLayout& layout, unsigned seed) {
  // One entry for each instance, in the order --font counts them, so entry f is font f + 1. The
  // seed grows with each entry (5, then 6), which gives the instances different glyphs and makes a
  // mix-up between them show.
  std::vector<LayoutFont> fonts;
  for (const FontLayout& font : layout.fonts)
    for (int i = 0; i < font.instances; ++i)
      fonts.push_back(test::RandomChars(font, seed + unsigned(fonts.size())));
  return fonts;
}

// The image is taken by value, so the caller keeps the unchanged one to compare with. The fonts
// must be in the order RandomFonts gives them, with one entry for each instance, as next runs on
// across all the layout's fonts.
std::vector<std::uint8_t> Written(std::vector<std::uint8_t> image, const GameLayout& layout,
                                  const std::vector<LayoutFont>& fonts) {
  std::size_t next = 0;
  for (const FontLayout& font : layout.fonts)
    for (int i = 0; i < font.instances; ++i) WriteLayoutFont(image, font, i, fonts[next++]);
  return image;
}

class LayoutFontCommandsTest : public ::testing::Test {
 protected:
  // A command that succeeds must also be silent, so a stray warning fails the test too.
  void Succeed(const std::vector<std::string>& args) {
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
  }
  // Fails with exit code 1 (2 with usage), one line naming named and
  // holding problem, and every file as it was.
  void Refuse(const std::vector<std::string>& args, const std::string& named,
              const std::string& problem, int exitCode = 1) {
    // Reads args[1], so a refused command needs at least two arguments.
    SCOPED_TRACE(args[0] + " " + args[1]);
    // Taken before the run and compared after it, so an output file created or left half written
    // counts as a change, as does an edited input.
    const auto before = Snapshot(dir);
    const Outcome r = RunKestrin(args, dir);
    EXPECT_EQ(r.exitCode, exitCode) << r.err;
    // Finding the prefix at position 0 means that the message starts with it.
    EXPECT_EQ(r.err.rfind("kestrin: ", 0), 0u) << r.err;
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_NE(first.find(named), std::string::npos) << r.err;
    EXPECT_NE(first.find(problem), std::string::npos) << r.err;
    EXPECT_TRUE(Snapshot(dir) == before);
  }

  TempDir dir;
  // These paths are made from dir, which therefore has to be declared first.
  const std::string rom = dir.file("game.gba"), font = dir.file("font.kft"),
                    layoutFile = dir.file("layout.toml");
};

TEST_F(LayoutFontCommandsTest, ExtractThenInsertGoesThroughTheLayoutLeavingOtherBytes) {
  for (const std::string* description : {&kWide, &kRecords, &kNibbles}) {
    const GameLayout layout = ReadLayoutDescription(*description, "layout.toml");
    SCOPED_TRACE(layout.fonts[0].name);
    WriteBytes(layoutFile, std::vector<std::uint8_t>(description->begin(), description->end()));
    auto noise = test::RandomBytes(kImageBytes, 3);
    // A GBA cartridge header keeps its four-letter game code at 0xAC. Only kRecords asks for one,
    // and without it the insert below, which gives no --layout, would be refused for that layout.
    std::memcpy(noise.data() + 0xAC, "KTST", 4);
    // The test's own glyphs, so that what extract reads can be compared with known pixels and
    // widths and not just with itself.
    const std::vector<LayoutFont> glyphs = RandomFonts(layout, 5);
    const std::vector<std::uint8_t> image = Written(noise, layout, glyphs);
    WriteBytes(rom, image);

    // Each pass uses the same path. Without this, the font file of the pass before could be read
    // in place of one that extract failed to write. On the first pass there is nothing to remove,
    // which is no error.
    std::filesystem::remove(font);
    Succeed({"extract", rom, font, "--layout", layoutFile});
    EXPECT_TRUE(ReadBytes(rom) == image);
    const LayoutDocument extracted = DecodeLayoutFontFile(ReadBytes(font), font);
    // The font file carries the description's text unchanged, which is how the insert below knows
    // the places without --layout.
    EXPECT_EQ(extracted.description, *description);
    EXPECT_EQ(extracted.palette, kDefaultPalette);
    ASSERT_EQ(extracted.fonts.size(), glyphs.size());
    for (std::size_t f = 0; f < glyphs.size(); ++f) {
      EXPECT_TRUE(extracted.fonts[f].pixels == glyphs[f].pixels) << "font " << f + 1;
      // The widths as the form keeps them.
      for (int c = 0; c < glyphs[f].count; ++c) {
        // Each of the three layouts has a single font, so the first one's width form holds for
        // every instance.
        const int bits = layout.fonts[0].widths.bits;
        const std::uint8_t written = glyphs[f].widths[std::size_t(c)];
        // A nibble keeps only the low half of the byte written: 0x17 comes back as 7. Other widths
        // come back whole.
        ASSERT_EQ(extracted.fonts[f].widths[std::size_t(c)], bits == 4 ? written & 15 : written)
            << "font " << f + 1 << " char " << c;
      }
    }

    // Written back unchanged, the image is the same byte for byte.
    Succeed({"insert", font, rom});
    // The whole image is compared, noise included, so a write outside the fonts would show as
    // well.
    EXPECT_TRUE(ReadBytes(rom) == image);

    // Other fonts change the layout's bits and nothing else.
    LayoutDocument other = extracted;
    other.fonts = RandomFonts(layout, 50);
    // A ROM image has no place for colours, so this change must not appear in the image or in the
    // patches.
    other.palette[3] = 0x123456;
    SaveLayoutFontFile(font, other);
    const auto inserted = Written(image, layout, other.fonts);
    const std::string ips = dir.file("fonts.ips"), bps = dir.file("fonts.bps");
    // Both patches are made before the insert, while the ROM image still holds the old fonts;
    // afterwards there would be no difference left to record. The name's ending chooses the
    // format.
    Succeed({"patch", font, rom, ips});
    Succeed({"patch", font, rom, bps});
    EXPECT_TRUE(test::ApplyIps(image, ReadBytes(ips)) == inserted);
    EXPECT_TRUE(test::ApplyBps(image, ReadBytes(bps)) == inserted);
    // The patch command only reads the ROM image.
    EXPECT_TRUE(ReadBytes(rom) == image);
    Succeed({"insert", font, rom});
    EXPECT_TRUE(ReadBytes(rom) == inserted);
  }
}

TEST_F(LayoutFontCommandsTest, TheBuiltInLayoutByNameGivesTheKftAsBefore) {
  // Ten bytes more than the least size, so the layout has to accept a longer image too.
  const auto image = test::RandomBytes(kRomMinimumSize + 10, 7);
  WriteBytes(rom, image);
  const std::string byName = dir.file("byname.kft"), plain = dir.file("plain.kft");
  Succeed({"extract", rom, plain});
  Succeed({"extract", rom, byName, "--layout", BuiltInLayouts().at(0).name});
  // Checked before the comparison, so that two files equally wrong in size don't pass as equal.
  ASSERT_EQ(ReadBytes(plain).size(), kFontFileBytes);
  EXPECT_TRUE(ReadBytes(byName) == ReadBytes(plain));
  // The same description from a file writes the same image.
  const std::string& text = BuiltInLayouts().at(0).description;
  WriteBytes(layoutFile, std::vector<std::uint8_t>(text.begin(), text.end()));
  auto document = test::RandomDocument(8);
  WriteBytes(font, EncodeFontFile(*document));
  const std::string copy = dir.file("copy.gba");
  // Two copies of one image, written through the default layout and through the description file,
  // can only end up equal if both ways put the same bits in the same places.
  WriteBytes(copy, image);
  Succeed({"insert", font, rom});
  Succeed({"insert", font, copy, "--layout", layoutFile});
  EXPECT_TRUE(ReadBytes(copy) == ReadBytes(rom));
}

TEST_F(LayoutFontCommandsTest, ASheetOfTheLayoutsCellsGoesOutAndComesBack) {
  const GameLayout layout = ReadLayoutDescription(kWide, "layout.toml");
  LayoutDocument document = MakeLayoutDocument(layout);
  document.fonts = RandomFonts(layout, 9);
  // Its three bytes all differ, so swapped colour channels would show: the sheet must give them as
  // 0x00, 0xFF, 0x7F.
  document.palette[5] = 0x00FF7F;
  SaveLayoutFontFile(font, document);
  WriteBytes(layoutFile, std::vector<std::uint8_t>(kWide.begin(), kWide.end()));
  // The ROM image gets the same chars as the font file, so all the sheets below are checked
  // against one set of pixels.
  WriteBytes(rom, Written(test::RandomBytes(kImageBytes, 10), layout, document.fonts));

  const LayoutFont& chars = document.fonts[0];
  // The ending picks the picture format, and the name rom.png also makes the ROM image the source
  // in place of the font file.
  for (const char* name : {"sheet.png", "sheet.bmp", "rom.png"}) {
    SCOPED_TRACE(name);
    const std::string picture = dir.file(name);
    if (std::string(name) == "rom.png")
      Succeed({"export", rom, picture, "--layout", layoutFile});
    else
      Succeed({"export", font, picture, "--font", "1"});
    Dib sheet;
    LoadPictureFile(sheet, picture);
    // At 8 bits a pixel each byte of a scan line is a pixel's value, which the loops below rely
    // on.
    ASSERT_EQ(sheet.BitCount(), 8);
    // 16 cells of 16 pixels across; the 512 chars then make 32 rows of cells, 512 pixels high.
    ASSERT_EQ(sheet.Width(), 256);
    ASSERT_EQ(sheet.Height(), 512);
    // A ROM image has no colours: the default ones.
    const bool fromRom = std::string(name) == "rom.png";
    EXPECT_EQ(sheet.Colors()[5], fromRom ? (RgbQuad{0, 0, 0, 0}) : (RgbQuad{0x00, 0xFF, 0x7F, 0}));
    // Char 300 is in row 300 / 16 = 18 and column 300 % 16 = 12, so its cell starts at pixel (192,
    // 288). Char 511 is the last cell of the sheet.
    for (int c : {0, 17, 300, 511})
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          ASSERT_EQ(sheet.ScanLine(c / 16 * 16 + y)[c % 16 * 16 + x], chars.Glyph(c)[y * 16 + x])
              << "char " << c << " (" << x << ", " << y << ")";
  }

  // A new sheet changes the pixels and nothing else.
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(256);
  sheet.SetHeight(512);
  // One byte for each pixel, cut to its low 4 bits below so that every value is one the font can
  // hold.
  const auto values = test::RandomBytes(256 * 512, 11);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 256; ++x) sheet.ScanLine(y)[x] = values[std::size_t(y * 256 + x)] & 15;
  const std::string picture = dir.file("new.png");
  SavePictureFile(sheet, picture);
  Succeed({"import", picture, font, "--layout", layoutFile});
  const LayoutDocument read = LoadLayoutFontFile(font);
  // A sheet shows neither widths nor the font file's right to its colours, so both must still be
  // those saved before the import.
  EXPECT_EQ(read.fonts[0].widths, chars.widths);
  EXPECT_EQ(read.palette, document.palette);
  for (int c : {0, 255, 511})
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(read.fonts[0].Glyph(c)[y * 16 + x],
                  sheet.ScanLine(c / 16 * 16 + y)[c % 16 * 16 + x]);

  // A value the 4 bits cannot hold, and a sheet of another size, change nothing.
  sheet.ScanLine(40)[70] = 16;
  SavePictureFile(sheet, picture);
  // 16 is the first value past the 15 that 4 bits hold. The message gives x before y, while the
  // scan line is indexed by y first.
  Refuse({"import", picture, font}, picture, "pixel (70, 40) is 16, past the font's 4 bits");
  sheet.SetHeight(192);
  SavePictureFile(sheet, picture);
  Refuse({"import", picture, font}, picture, "must be 256 x 512 pixels");
}

TEST_F(LayoutFontCommandsTest, WhatDoesNotFitItsLayoutIsRefusedChangingNothing) {
  const GameLayout layout = ReadLayoutDescription(kRecords, "layout.toml");
  LayoutDocument document = MakeLayoutDocument(layout);
  document.fonts = RandomFonts(layout, 12);
  SaveLayoutFontFile(font, document);
  // This file holds kWide's layout, one that doesn't belong to the font file, which was saved with
  // kRecords.
  WriteBytes(layoutFile, std::vector<std::uint8_t>(kWide.begin(), kWide.end()));
  auto image = test::RandomBytes(kImageBytes, 13);
  std::memcpy(image.data() + 0xAC, "KTST", 4);
  WriteBytes(rom, image);
  const std::string other = dir.file("other.gba"), shortRom = dir.file("short.gba");
  // Noise with no game code written into it, so it matches neither kRecords nor, being far too
  // small, the built-in layout.
  WriteBytes(other, test::RandomBytes(kImageBytes, 14));
  auto cut = image;
  // The first instance still fits, ending at 0x6001 + 100 * 21 = 0x6835, but the second starts at
  // 0x7001, just past the cut. So the refusal depends on every instance being checked, not only
  // the first.
  cut.resize(0x7000);
  WriteBytes(shortRom, cut);
  auto damaged = ReadBytes(font);
  // One byte short is enough to be refused, and the message shows that the colours come last in
  // the file.
  damaged.pop_back();
  const std::string broken = dir.file("broken.kft"), sheet = dir.file("sheet.png");
  WriteBytes(broken, damaged);
  // Not a picture at all. The import that names it must still fail over its --font value, which is
  // therefore checked before the picture is read.
  WriteBytes(sheet, {1, 2, 3});
  const std::string game = dir.file("game.kft");
  WriteBytes(game, EncodeFontFile(*test::RandomDocument(15)));

  const std::string records = dir.file("records.toml");
  WriteBytes(records, std::vector<std::uint8_t>(kRecords.begin(), kRecords.end()));

  Refuse({"insert", font, other}, other,
         "(262144 bytes, no game code) is none the font file's layout \"Records\" is for");
  Refuse({"insert", font, shortRom, "--layout", records}, shortRom, "past the ROM's 28672 bytes");
  // The patch file must not be left behind either: Refuse would see it as a change.
  Refuse({"patch", font, shortRom, dir.file("p.ips"), "--layout", records}, shortRom,
         "past the ROM's 28672 bytes");
  Refuse({"insert", font, rom, "--layout", layoutFile}, font,
         "its fonts are not of the layout \"Test\": the font file holds 2 fonts, the layout 1");
  Refuse({"insert", broken, rom}, broken, "invalid font file: it ends inside the colours");
  // Fonts are counted by instance: the built-in layout has 3, while the single font of kRecords
  // with its two instances makes 2.
  Refuse({"insert", game, rom, "--layout", records}, game,
         "its fonts are not of the layout \"Records\": the font file holds 3 fonts, the layout 2");
  std::string fewer = kRecords;
  fewer.replace(fewer.find("count = 100"), 11, "count = 99");
  // Replaces the description that the refusals above used, so it has to come after them. Now the
  // number of fonts agrees and only the chars in each differ.
  WriteBytes(records, std::vector<std::uint8_t>(fewer.begin(), fewer.end()));
  Refuse({"patch", font, rom, dir.file("p.bps"), "--layout", records}, font,
         "font 1 is 100 chars of 12 x 10, 1 bpp in the file, 99 chars of 12 x 10, 1 bpp in the "
         "layout");
  Refuse({"extract", rom, dir.file("out.kft"), "--layout", dir.file("none.toml")}, "none.toml",
         "layout description not found");
  Refuse({"extract", other, dir.file("out.kft")}, other, "no layout fits the ROM image");
  // A --font value out of range is a usage error with exit code 2, and its range follows the
  // layout inside the font file: 2 here, 3 for the game's file below.
  Refuse({"export", font, sheet, "--font", "3"}, "--font",
         "--font must be from 1 to 2 for the layout \"Records\", not '3'", 2);
  Refuse({"export", game, sheet, "--font", "4"}, "--font", "--font must be 1, 2 or 3, not '4'", 2);
  Refuse({"export", font, dir.file("font.bdf")}, "font.bdf",
         "a BDF font is written of the built-in game's fonts only");
  Refuse({"import", sheet, font, "--font", "9"}, "--font", "not '9'", 2);
}

}  // namespace
}  // namespace kestrin
