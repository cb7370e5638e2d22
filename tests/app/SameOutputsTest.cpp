// The commands write the same bytes on every system: the same inputs give
// the outputs kept in tests/data/outputs, which this test, run on Linux and
// under wine on Windows, holds each program against. The inputs are made
// here by rule, and named (as are the outputs) with Polish and Chinese
// letters, which reach the program through its UTF-8 arguments.
//
// After a deliberate change to an output, KESTRIN_WRITE_OUTPUTS=1 writes the
// outputs that differ into the sources, and fails naming them; look at them
// before committing them, and run the test again without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunKestrin.h"
#include "font/FontFile.h"

namespace kestrin {
namespace {

using test::Outcome;
using test::ReadBytes;
using test::RunKestrin;
using test::TempDir;
using test::WriteBytes;

const std::string kOutputs = KESTRIN_TEST_DATA "/outputs/";

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string HexCode(int c) {
  const char* digits = "0123456789ABCDEF";
  return {digits[c >> 4], digits[c & 15]};
}

// Blocky letters of values 1..3 and widths 0..8, the same everywhere.
FontDocument RuledDocument() {
  FontDocument document;
  for (int f = 0; f < kFontCount; ++f)
    for (int c = 0; c < 256; ++c) {
      CharRecord& record = document.FontData[f][c];
      record.Width = static_cast<std::uint8_t>((c * 5 + f) % 9);
      for (int i = 0; i < kCellWidth * kCellHeight; ++i)
        record.Pixels[i] =
            static_cast<std::uint8_t>((c * 7 + i * 3 + f) % 11 < 4 ? 1 + (c + i) % 3 : 0);
    }
  for (int i = 0; i < 16; ++i) document.Palette[i] = static_cast<TColor>(0x102030 * i + 0x0F0A05);
  return document;
}

class SameOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(font, EncodeFontFile(RuledDocument()));
    // Printable ASCII on its own codes, and ł, ó, ź and ę on codes of their
    // own; Ł and ń have none.
    std::string entries;
    for (int c = 0x20; c < 0x7F; ++c)
      if (c != '=') entries += HexCode(c) + "=" + static_cast<char>(c) + "\n";
    entries += "81=\xC5\x82\n82=\xC3\xB3\n83=\xC5\xBA\n84=\xC4\x99\n";
    WriteBytes(table, Bytes(entries));
    WriteBytes(script, Bytes("\xC5\x81\xC3\xB3\x64\xC5\xBA is a city\r\n"
                             "Dzie\xC5\x84 dobry, jak si\xC4\x99 masz?\r\n"
                             "\r\n"
                             "Short\r\n"
                             "A long line that the box cannot hold in one piece\r\n"));
  }

  // Holds actual against the output kept as name. Asked to write the
  // outputs, it writes one that differs there and fails all the same, so
  // that a run that writes them never passes for one that compared them.
  static void Same(const std::string& name, const std::vector<std::uint8_t>& actual) {
    const std::string path = kOutputs + name;
    const std::vector<std::uint8_t> expected =
        std::filesystem::exists(path) ? ReadBytes(path) : std::vector<std::uint8_t>{};
    if (actual == expected && std::filesystem::exists(path)) return;
    if (std::getenv("KESTRIN_WRITE_OUTPUTS")) {
      WriteBytes(path, actual);
      ADD_FAILURE() << name << ": written anew (" << actual.size()
                    << " bytes); look at it, then run the test again without "
                       "KESTRIN_WRITE_OUTPUTS";
      return;
    }
    ADD_FAILURE() << name << ": " << actual.size() << " bytes, expected " << expected.size();
  }
  // What the program printed, with the test's folder, which differs from
  // system to system, as "<dir>".
  std::vector<std::uint8_t> Printed(std::string text) const {
    for (std::size_t at = text.find(dir.path()); at != std::string::npos;
         at = text.find(dir.path()))
      text.replace(at, dir.path().size(), "<dir>");
    return Bytes(text);
  }

  TempDir dir;
  const std::string font = dir.file("\xC5\x82\xC3\xB3\x64\xC5\xBA \xE5\xAD\x97\xE4\xBD\x93.kft");
  const std::string table = dir.file("polski \xC5\x82.tbl");
  const std::string script = dir.file("skrypt \xE5\xAD\x97.txt");
};

TEST_F(SameOutputsTest, RenderDrawsTheSamePicture) {
  // "łódź" through the table; ń has no code and is drawn as the stand-in char.
  const std::string picture = dir.file("\xC5\x82\xC3\xB3\x64\xC5\xBA.png");
  const Outcome r = RunKestrin({"render", font, "\xC5\x82\xC3\xB3\x64\xC5\xBA\\nDzie\xC5\x84",
                                picture, "--table", table, "--font", "2"},
                               dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Same("render.png", ReadBytes(picture));
  Same("render.err", Printed(r.err));
}

TEST_F(SameOutputsTest, ExportWritesTheSameSheetAndBdf) {
  const std::string sheet = dir.file("arkusz \xC5\x82.bmp"),
                    bdf = dir.file("czcionka \xC5\x82.bdf");
  Outcome r = RunKestrin({"export", font, sheet, "--font", "2"}, dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Same("sheet.bmp", ReadBytes(sheet));
  r = RunKestrin({"export", font, bdf, "--table", table}, dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Same("font.bdf", ReadBytes(bdf));
}

TEST_F(SameOutputsTest, MeasureAndWrapPrintAndWriteTheSame) {
  Outcome r = RunKestrin({"measure", font, script, "--table", table, "--box-width", "60"}, dir);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  Same("measure.out", Printed(r.out));
  Same("measure.err", Printed(r.err));
  const std::string wrapped = dir.file("wynik \xC5\x82.txt");
  r = RunKestrin({"wrap", font, script, wrapped, "--table", table, "--box-width", "60"}, dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  Same("wrap.out", Printed(r.out));
  Same("wrapped.txt", ReadBytes(wrapped));
}

TEST_F(SameOutputsTest, AFileErrorSaysTheSame) {
  const Outcome r = RunKestrin({"export", dir.file("brak \xC5\x82.kft"), dir.file("x.png")}, dir);
  EXPECT_EQ(r.exitCode, 1);
  Same("missing.err", Printed(r.err));
}

}  // namespace
}  // namespace kestrin
