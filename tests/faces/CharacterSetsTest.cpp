// Faces of other character sets: our tables against the C library's iconv,
// and bitmap faces of ISO 8859-2, KOI8-R and Windows-1251 (BDF, PCF and
// gzipped PCF written here) giving the same cells as the same glyphs in a
// Unicode face.
#include "faces/CharacterSets.h"

#include <gtest/gtest.h>

#include <set>

#include "FaceFiles.h"
#include "TempDir.h"
#include "faces/FaceError.h"
#include "faces/GlyphImport.h"

#if !defined(_WIN32)
#include <iconv.h>
#endif

namespace kestrin {
namespace {

using test::BdfGlyph;
using test::TempDir;
using test::WriteBytes;

#if !defined(_WIN32)
// What iconv makes of one byte in the character set it calls name, or
// nothing when it finds no character there.
std::optional<char32_t> IconvCharacter(const std::string& name, std::uint8_t byte) {
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << name;
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inp = in;
  char* outp = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  // Windows-1255 and -1258 hold a letter back for marks that may follow.
  if (done != static_cast<std::size_t>(-1)) done = iconv(cd, nullptr, nullptr, &outp, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || outLeft != 4) return std::nullopt;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

std::string IconvName(const CharacterSet& set) {
  const std::string registry = set.registry, encoding = set.encoding;
  if (registry == "ISO8859") return "ISO-8859-" + encoding;
  if (registry == "KOI8") return "KOI8-" + encoding;
  return encoding;  // CP1250
}

TEST(CharacterSetsTest, EveryCodeIsTheCharacterIconvMakesOfIt) {
  ASSERT_EQ(CharacterSets().size(), 14u + 2u + 9u);
  for (const CharacterSet& set : CharacterSets()) {
    SCOPED_TRACE(set.Name());
    std::set<char32_t> seen;
    for (int code = 0; code < 256; ++code) {
      const auto byte = static_cast<std::uint8_t>(code);
      const auto c = CharacterInSet(set, byte);
      EXPECT_EQ(c, IconvCharacter(IconvName(set), byte)) << code;
      if (!c) continue;
      // Each character has one code, which finds it back.
      EXPECT_TRUE(seen.insert(*c).second) << code;
      EXPECT_EQ(CodeInSet(set, *c), byte) << code;
    }
  }
}
#endif

TEST(CharacterSetsTest, ASetIsFoundByItsRegistryAndEncodingInAnyCase) {
  struct Case {
    const char* registry;
    const char* encoding;
    const char* found;  // null: none
  };
  const Case cases[] = {
      {"ISO8859", "2", "ISO8859-2"},
      {"iso8859", "16", "ISO8859-16"},
      {"KOI8", "r", "KOI8-R"},
      {"KOI8", "U", "KOI8-U"},
      {"Microsoft", "cp1251", "MICROSOFT-CP1251"},
      {"WINDOWS", "1250", "MICROSOFT-CP1250"},
      {"ISO8859", "12", nullptr},
      {"ISO8859", "", nullptr},
      {"JISX0208.1983", "0", nullptr},
      {"KOI8", "RU", nullptr},
      {"WINDOWS", "CP1250", nullptr},
      {"", "", nullptr},
  };
  for (const Case& c : cases) {
    const CharacterSet* set = FindCharacterSet(c.registry, c.encoding);
    EXPECT_EQ(set ? set->Name() : std::string("none"), c.found ? c.found : "none")
        << c.registry << "-" << c.encoding;
  }
  const CharacterSet& latin2 = *FindCharacterSet("ISO8859", "2");
  EXPECT_EQ(CodeInSet(latin2, U'\u0142'), 0xB3);  // ł
  EXPECT_EQ(CodeInSet(latin2, U'A'), 'A');
  EXPECT_EQ(CodeInSet(latin2, U'\u00E8'), std::nullopt);  // è is not in Latin-2
}

// Glyphs of distinct shapes, one for each character, each 5 x 7 with a
// pattern of its own and sitting where a letter would (some reaching below).
std::vector<BdfGlyph> Shapes(const std::u32string& characters) {
  std::vector<BdfGlyph> glyphs;
  unsigned bits = 0x2545F1u;
  for (const char32_t c : characters) {
    BdfGlyph g{c, 5, 7, static_cast<int>(c % 3), static_cast<int>(c % 4) - 2, 6, {}};
    for (int i = 0; i < 35; ++i) {
      bits = bits * 1103515245u + 12345u;
      g.values.push_back((bits >> 16) % 3 == 0 ? 1 : 0);
    }
    g.values[0] = 1;  // ink in each
    glyphs.push_back(g);
  }
  return glyphs;
}

class OtherSetFacesTest : public ::testing::Test {
 protected:
  // The cells of characters from the face at path, coded 1, 2, ...
  std::vector<CharRecord> Cells(const std::string& path, const std::u32string& characters) {
    FaceFile face(path);
    std::vector<CharacterCode> coded;
    for (const char32_t c : characters)
      coded.push_back({c, static_cast<std::uint8_t>(coded.size() + 1)});
    const GlyphImport import = RenderGlyphs(face, coded, GlyphSettings{});
    EXPECT_TRUE(import.missing.empty()) << path;
    std::vector<CharRecord> cells;
    for (const ImportedGlyph& g : import.glyphs) cells.push_back(g.record);
    return cells;
  }

  // The same shapes under the codes of a character set rather than Unicode.
  static std::vector<BdfGlyph> Coded(std::vector<BdfGlyph> glyphs, const CharacterSet& set) {
    for (BdfGlyph& g : glyphs) g.encoding = CodeInSet(set, g.encoding).value();
    return glyphs;
  }

  std::string Write(const std::string& name, const std::string& text) {
    WriteBytes(dir.file(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    return dir.file(name);
  }

  TempDir dir;
};

TEST_F(OtherSetFacesTest, AFaceOfAnotherSetGivesTheLettersAUnicodeFaceGives) {
  struct Case {
    const char* registry;
    const char* encoding;
    std::u32string letters;
  };
  const Case cases[] = {
      {"ISO8859", "2",
       U"A\u0105\u0119\u0142\u0104\u0118\u0141\u017C\u017A\u015B\u0107\u0144\u00F3"},
      {"KOI8", "R", U"z\u0430\u0436\u0451\u042F\u0449"},
      {"MICROSOFT", "CP1251", U"\u0416\u0438\u0454\u0491"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.registry) + "-" + c.encoding);
    const CharacterSet& set = *FindCharacterSet(c.registry, c.encoding);
    const std::vector<BdfGlyph> shapes = Shapes(c.letters);
    const auto unicode = Cells(Write("unicode.bdf", test::BdfText(1, shapes)), c.letters);
    const std::vector<BdfGlyph> coded = Coded(shapes, set);
    EXPECT_EQ(Cells(Write("set.bdf", test::BdfText(1, coded, c.registry, c.encoding)), c.letters),
              unicode);
    const std::vector<std::uint8_t> pcf = test::PcfBytes(coded, c.registry, c.encoding);
    WriteBytes(dir.file("set.pcf"), pcf);
    EXPECT_EQ(Cells(dir.file("set.pcf"), c.letters), unicode);
    test::WriteGzip(dir.file("set.pcf.gz"), pcf);
    EXPECT_EQ(Cells(dir.file("set.pcf.gz"), c.letters), unicode);
  }
}

TEST_F(OtherSetFacesTest, ALetterTheSetHasNoCodeForIsMissing) {
  const CharacterSet& set = *FindCharacterSet("ISO8859", "2");
  WriteBytes(dir.file("latin2.pcf"),
             test::PcfBytes(Coded(Shapes(U"a\u0142"), set), "ISO8859", "2"));
  FaceFile face(dir.file("latin2.pcf"));
  // è has no code in ISO 8859-2; ą has one, but no glyph in this face.
  const GlyphImport import = RenderGlyphs(
      face, {{U'\u0142', 1}, {U'\u00E8', 2}, {U'\u0105', 3}, {U'a', 4}}, GlyphSettings{});
  EXPECT_EQ(import.missing, (std::vector<char32_t>{U'\u00E8', U'\u0105'}));
  EXPECT_EQ(import.glyphs.size(), 2u);
}

TEST_F(OtherSetFacesTest, ASetThatCannotBeTurnedIntoUnicodeIsRefusedByName) {
  const std::vector<BdfGlyph> glyphs = Shapes(U"AB");
  for (const auto& [registry, encoding] :
       {std::pair{"JISX0201.1976", "0"}, std::pair{"ISO8859", "12"}}) {
    const std::string name = std::string(registry) + "-" + encoding;
    for (const bool pcf : {false, true}) {
      const std::string path = dir.file(pcf ? "other.pcf" : "other.bdf");
      if (pcf)
        WriteBytes(path, test::PcfBytes(glyphs, registry, encoding));
      else
        Write("other.bdf", test::BdfText(1, glyphs, registry, encoding));
      try {
        FaceFile face(path);
        ADD_FAILURE() << name << " was read";
      } catch (const FaceError& e) {
        EXPECT_EQ(std::string(e.what()),
                  path + ": its glyphs are not by Unicode character but by the codes of " + name +
                      ", so the characters asked for cannot be found in it");
      }
    }
  }
}

}  // namespace
}  // namespace kestrin
