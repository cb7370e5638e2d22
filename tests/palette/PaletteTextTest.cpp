// JASC-PAL and GIMP palettes: hand-written files of other programs, the files
// we write, and the malformed ones, which change nothing.
#include "palette/PaletteText.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteFileError.h"

namespace kestrin {
namespace {

using test::TempDir;
using test::WriteBytes;

// KESTRIN_TEST_DATA has to be defined as a string literal, because it is joined to "/palettes/" at
// compile time.
const std::string kPalettes = KESTRIN_TEST_DATA "/palettes/";

// The current colours handed to a load. Blue holds the entry's own index, so an entry the file
// does not set must come back as 1, 2, i in its own place.
PaletteColors Marked() {
  PaletteColors p;
  for (int i = 0; i < kPaletteSize; ++i) p[i] = MakeColor(1, 2, static_cast<std::uint8_t>(i));
  return p;
}

TEST(PaletteTextTest, FilesOfOtherProgramsSetTheirColoursAndKeepTheRest) {
  // Only the first four entries are replaced. Entries 4 to 15 stay as Marked() made them, because
  // the file holds fewer colours than the palette.
  PaletteColors four = Marked();
  four[0] = MakeColor(0, 0, 0);
  four[1] = MakeColor(255, 255, 255);
  four[2] = MakeColor(34, 32, 52);
  four[3] = MakeColor(172, 50, 50);
  EXPECT_EQ(LoadPaletteFile(kPalettes + "four.pal", Marked()), four);

  // Twenty colours with CRLF line ends: the first 16 are taken.
  const PaletteColors twenty = LoadPaletteFile(kPalettes + "twenty.pal", Marked());
  // The casts wrap as the file's values do: green is 239 at entry 8, and at entry 9 it is 268 -
  // 256 = 12.
  for (int i = 0; i < kPaletteSize; ++i)
    EXPECT_EQ(twenty[i],
              MakeColor(static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(i * 29 + 7),
                        static_cast<std::uint8_t>(255 - i * 11)))
        << i;

  // The GIMP file sets five entries, and the other eleven keep their marks.
  PaletteColors sweetie = Marked();
  sweetie[0] = MakeColor(26, 28, 44);
  sweetie[1] = MakeColor(93, 39, 93);
  sweetie[2] = MakeColor(177, 62, 83);
  sweetie[3] = MakeColor(239, 125, 87);
  sweetie[4] = MakeColor(255, 205, 117);
  EXPECT_EQ(LoadPaletteFile(kPalettes + "sweetie.gpl", Marked()), sweetie);
}

TEST(PaletteTextTest, WhatWeWriteIsWhatOtherProgramsRead) {
  // Entry 0 is 0 255 0 and entry 15 is 255 240 45, the first and last colour lines expected below.
  // Every green is 240 or more, while Marked() has 2, so a colour that was not read back cannot
  // pass for one that was.
  PaletteColors p;
  for (int i = 0; i < kPaletteSize; ++i)
    p[i] = MakeColor(static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i * 3));
  p[0] |= 0x7F000000u;  // the top byte is not a colour
  // The three header lines are the magic word, the version and the number of colours, and every
  // line ends in CRLF.
  const std::string jasc = EncodeJascPalette(p);
  EXPECT_TRUE(jasc.starts_with("JASC-PAL\r\n0100\r\n16\r\n0 255 0\r\n17 254 3\r\n")) << jasc;
  EXPECT_TRUE(jasc.ends_with("\r\n255 240 45\r\n"));
  // The line break in the name must become a space. Kept as it is, it would end the Name line and
  // leave "Palette" as a line of its own. Lines here end in LF alone, and values are padded to
  // three places.
  const std::string gimp = EncodeGimpPalette(p, "Font\nPalette");
  EXPECT_TRUE(
      gimp.starts_with("GIMP Palette\nName: Font Palette\nColumns: 16\n#\n  0 255   0\tIndex 0\n "
                       "17 254   3\tIndex 1\n"))
      << gimp;

  TempDir dir;
  // The files cannot hold the top byte, so it is cleared before the loaded palette is compared
  // with p.
  p[0] &= 0xFFFFFF;
  // "a.GPL" shows that capitals are recognised on loading, while ForcePaletteExtension puts a
  // lower-case extension in place of the old one.
  for (const auto& [name, format] :
       {std::pair{"a.pal", PaletteFormat::Jasc}, std::pair{"a.GPL", PaletteFormat::Gimp}}) {
    EXPECT_EQ(PaletteFormatForName(name), format);
    EXPECT_EQ(ForcePaletteExtension(dir.file("a.act"), format),
              dir.file(format == PaletteFormat::Jasc ? "a.pal" : "a.gpl"));
    SavePaletteFile(dir.file(name), format, p);
    EXPECT_EQ(LoadPaletteFile(dir.file(name), Marked()), p) << name;
  }
}

TEST(PaletteTextTest, AMalformedFileIsRefusedByLineAndChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;  // after "<file>: "
  };
  const Case cases[] = {
      {"a.pal", "", "line 1: not a JASC-PAL palette: the first line must be \"JASC-PAL\""},
      {"a.pal", std::string("RIFF\x10\0\0\0PAL ", 12), "line 1: not a JASC-PAL palette"},
      {"a.pal", "JASC-PAL\n", "line 2: the version \"0100\" is missing"},
      {"a.pal", "JASC-PAL\n0200\n1\n1 2 3\n", "line 2: the version must be \"0100\", not \"0200\""},
      {"a.pal", "JASC-PAL\r\n0100\r\n", "line 3: the number of colours is missing"},
      {"a.pal", "JASC-PAL\n0100\nsixteen\n", "line 3: the number of colours must be a number"},
      {"a.pal", "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n",
       "line 6: the file ends after 2 of its 3 colours"},
      {"a.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 256 6\n",
       "line 5: '256' is not a colour value from 0 to 255"},
      {"a.pal", "JASC-PAL\n0100\n2\n1 2 3\r\n4 5\r\n",
       "line 5: a colour needs three values, red, green and blue; this line has 2"},
      {"a.pal", "JASC-PAL\n0100\n1\n\n", "line 4: a colour needs three values"},
      {"a.pal", "JASC-PAL\n0100\n1\n1 2 3 -4\n", "line 4: '-4' is not a colour value"},
      {"a.pal", "JASC-PAL\n0100\n1\n1 2 3 4 5\n",
       "line 4: a colour line holds red, green and blue"},
      {"a.gpl", "JASC-PAL\n",
       "line 1: not a GIMP palette: the first line must be \"GIMP Palette\""},
      {"a.gpl", "GIMP Palette\nName: x\n#\n1 2 3 One\n4 5 Two\n",
       "line 5: 'Two' is not a colour value from 0 to 255"},
      {"a.gpl", "GIMP Palette\n1 2 3\n\n1 2 300\n", "line 4: '300' is not a colour value"},
      {"a.gpl", "GIMP Palette\n1 2\n", "line 2: a colour needs three values"},
      {"a.gpl", "GIMP Palette\r\n1 2 3\r\n1 2 3.5\r\n", "line 3: '3.5' is not a colour value"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share two names, each overwriting the file of the one before. The extension alone
    // decides which reader gets the text.
    const std::string path = dir.file(c.name);
    WriteBytes(path, std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
    try {
      LoadPaletteFile(path, Marked());
      // Does not leave the loop, so one file read by mistake does not hide the cases after it.
      ADD_FAILURE() << "read";
    } catch (const PaletteFileError& e) {
      const std::string what = e.what();
      // Compares only the start, since some cases give just the beginning of the message. The path
      // in front is required in all of them.
      EXPECT_EQ(what.rfind(path + ": " + c.problem, 0), 0u) << what;
    }
  }
}

}  // namespace
}  // namespace kestrin
