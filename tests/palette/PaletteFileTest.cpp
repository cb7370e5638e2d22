/*
 * These tests check how palettes of 16 colours are saved, loaded and named as Photoshop or GBA
 * files. Each test that touches the disk builds a file in its own temporary folder, by
 * SavePaletteFile or by writing raw bytes, and then loads it with LoadPaletteFile. The second
 * argument of the load supplies the colours that a short file does not cover. The format of a load
 * follows the ending of the file name, so the names used here are part of each case.
 */
#include "palette/PaletteFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/FileIo.h"

namespace kestrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Sixteen colours that all differ, so an entry that is shifted, swapped or left out shows up.
// Green alone tells them apart, from 255 at entry 0 down to 120 at entry 15. Every call gives the
// same values, which lets a test call it again for its expected colours.
PaletteColors Distinct() {
  PaletteColors p;
  // Red wraps at the last entry: 17 * 15 + 1 is 256, which the cast turns into 0.
  for (int i = 0; i < kPaletteSize; ++i)
    p[i] = MakeColor(static_cast<std::uint8_t>(17 * i + 1), static_cast<std::uint8_t>(255 - 9 * i),
                     static_cast<std::uint8_t>(3 * i + 200));
  return p;
}

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class PaletteFileTest : public ::testing::Test {
 protected:
  TempDir dir;
};

// Each format's bytes, and the colours read back: a Photoshop table keeps
// every colour (the top byte is not stored), GBA colours lose the low three
// bits of each channel.
TEST_F(PaletteFileTest, RoundTripsWriteEachFormatsBytesAndReadBackItsColours) {
  PaletteColors palette = Distinct();
  palette[0] = MakeColor(255, 255, 255);
  palette[1] = MakeColor(216, 200, 208);
  // Sets bits above the three channels. Neither format may let them disturb its bytes, and the
  // masks below expect the loaded colour without them.
  palette[5] |= 0x7F000000u;
  struct Case {
    PaletteFormat format;
    const char* name;
    std::size_t size, zeroFrom;
    std::vector<std::uint8_t> start;
    TColor kept;
  };
  // Photoshop takes 3 bytes a colour in a table of 256, so 768 bytes, of which those from 16 * 3 =
  // 48 on are zero. GBA takes 2 bytes a colour, least significant first: 216, 200, 208 becomes 27,
  // 25, 26 in five bits each, packed as 0x6B3B and stored as 3B 6B. With zeroFrom equal to the
  // size, the GBA case has no zero tail to check.
  const Case cases[] = {
      {PaletteFormat::Photoshop, "pal.act", 768, 48, {255, 255, 255, 216, 200, 208}, 0xFFFFFF},
      {PaletteFormat::Gba, "pal.rgb", 32, 32, {0xFF, 0x7F, 0x3B, 0x6B}, 0xF8F8F8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    SavePaletteFile(path, c.format, palette);
    const auto bytes = ReadBytes(path);
    // This has to be an ASSERT: the iterators below reach c.start.size() and c.zeroFrom bytes into
    // the vector and would run past its end if the file were shorter.
    ASSERT_EQ(bytes.size(), c.size);
    EXPECT_EQ(std::vector<std::uint8_t>(
                  bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.start.size())),
              c.start);
    EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(c.zeroFrom), bytes.end(),
                            [](auto b) { return b == 0; }));
    const PaletteColors loaded = LoadPaletteFile(path, kDefaultPalette);
    // The mask is what the format can hold. For GBA, 0xF8F8F8 turns white into 248, 248, 248.
    for (int i = 0; i < kPaletteSize; ++i) EXPECT_EQ(loaded[i], palette[i] & c.kept) << i;
  }
}

TEST_F(PaletteFileTest, GbaFilesOfOtherLengthsAndBit15) {
  // Eight bytes more than 16 colours need. Entry i lies at bytes 2 * i and 2 * i + 1, so bytes 0
  // and 1 are entry 0 (0x801F, red 31 * 8 = 248) and bytes 30 and 31 are entry 15 (0x7FFF).
  std::vector<std::uint8_t> bytes(40, 0);
  bytes[0] = 0x1F;
  bytes[1] = 0x80;  // bit 15 set: ignored
  bytes[30] = 0xFF;
  bytes[31] = 0x7F;
  bytes[32] = 0xFF;  // past the 16 colours: ignored
  const std::string longer = dir.file("long.rgb");
  WriteBytes(longer, bytes);
  const PaletteColors loaded = LoadPaletteFile(longer, kDefaultPalette);
  EXPECT_EQ(loaded[0], MakeColor(248, 0, 0));
  EXPECT_EQ(loaded[15], MakeColor(248, 248, 248));

  // 31 bytes: refused.
  const std::string shorter = dir.file("short.rgb");
  // One byte less than the 32 needed. Unlike a short Photoshop table, a short GBA file is not
  // filled up from the current colours.
  WriteBytes(shorter, std::vector<std::uint8_t>(31, 0));
  try {
    LoadPaletteFile(shorter, Distinct());
    FAIL() << "a 31-byte GBA palette loaded";
  } catch (const InOutError& e) {
    // rfind with position 0 only matches at the start, so this asks for a prefix and lets the
    // message go on after the path.
    EXPECT_EQ(std::string(e.what()).rfind("Read beyond end of file: " + shorter, 0), 0u);
  }
}

TEST_F(PaletteFileTest, PhotoshopFilesLongAndShort) {
  // A 256-colour table made elsewhere: only the first 16 colours count.
  std::vector<std::uint8_t> big(772, 0xEE);
  // Numbers the first 48 bytes, so entry i must read as 3 * i, 3 * i + 1, 3 * i + 2. The last one
  // taken, entry 15, is 45, 46, 47, and the 0xEE bytes after it must not appear.
  for (int i = 0; i < 48; ++i) big[i] = static_cast<std::uint8_t>(i);
  const std::string bigPath = dir.file("big.act");
  WriteBytes(bigPath, big);
  const PaletteColors loaded = LoadPaletteFile(bigPath, Distinct());
  EXPECT_EQ(loaded[0], MakeColor(0, 1, 2));
  EXPECT_EQ(loaded[15], MakeColor(45, 46, 47));

  // 10 bytes cover entries 0..2 fully; entry 3 is only partly there and
  // keeps the current colour, like every entry after it.
  const std::string shortPath = dir.file("short.act");
  WriteBytes(shortPath, std::vector<std::uint8_t>(10, 0x40));
  const PaletteColors partial = LoadPaletteFile(shortPath, Distinct());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(partial[i], MakeColor(0x40, 0x40, 0x40)) << i;
  // Starts at entry 3, whose red byte is in the file (byte 9) but whose green and blue are not.
  // Taking that single byte would give red 0x40 instead of the 52 from Distinct().
  for (int i = 3; i < kPaletteSize; ++i) EXPECT_EQ(partial[i], Distinct()[i]) << i;
}

TEST_F(PaletteFileTest, FormatFollowsTheNameInAnyCase) {
  struct Case {
    const char* name;
    PaletteFormat format;
  };
  // The last letters decide, with or without a dot: "palrgb" is GBA, while "rgb.act" is not, since
  // rgb stands at its front. Names shorter than an extension, even the empty one, must be handled
  // and give Photoshop.
  for (Case c :
       {Case{"pal.rgb", PaletteFormat::Gba}, Case{"PAL.RGB", PaletteFormat::Gba},
        Case{"pal.Rgb", PaletteFormat::Gba}, Case{"palrgb", PaletteFormat::Gba},
        Case{"pal.act", PaletteFormat::Photoshop}, Case{"rgb.act", PaletteFormat::Photoshop},
        Case{"gb", PaletteFormat::Photoshop}, Case{"", PaletteFormat::Photoshop}}) {
    EXPECT_EQ(PaletteFormatForName(c.name), c.format) << c.name;
  }
  // An upper-case name really is read as a GBA palette.
  std::vector<std::uint8_t> bytes(32, 0);
  bytes[0] = 0x1F;
  const std::string path = dir.file("PAL.RGB");
  WriteBytes(path, bytes);
  // Read as a Photoshop table, the same bytes would give red 31, and the default palette has white
  // here, so 248, 0, 0 can only come from reading the file as GBA.
  EXPECT_EQ(LoadPaletteFile(path, kDefaultPalette)[0], MakeColor(248, 0, 0));
}

TEST_F(PaletteFileTest, SaveForcesTheFiltersExtension) {
  struct Case {
    const char* typed;
    PaletteFormat format;
    const char* saved;
  };
  // Only an extension in the last part of the path is replaced. The dot in the folder "a.b" stays,
  // and "my.pal.txt" loses ".txt" but keeps ".pal".
  for (Case c : {Case{"pal", PaletteFormat::Gba, "pal.rgb"},
                 Case{"pal", PaletteFormat::Photoshop, "pal.act"},
                 Case{"pal.act", PaletteFormat::Gba, "pal.rgb"},
                 Case{"a.b/pal", PaletteFormat::Gba, "a.b/pal.rgb"},
                 Case{"/x/my.pal.txt", PaletteFormat::Photoshop, "/x/my.pal.act"}}) {
    EXPECT_EQ(ForcePaletteExtension(c.typed, c.format), c.saved) << c.typed;
  }
}

TEST_F(PaletteFileTest, MissingFileIsAnErrorNamingIt) {
  // One name for each format, since the two are read by different rules: a short Photoshop file is
  // accepted, but a missing one must still be an error.
  for (const std::string name : {"none.act", "none.rgb"}) {
    const std::string path = dir.file(name);
    try {
      LoadPaletteFile(path, kDefaultPalette);
      // ADD_FAILURE, unlike FAIL, does not leave the function, so the second name is still tried.
      ADD_FAILURE() << "a missing palette loaded: " << name;
    } catch (const InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kestrin
