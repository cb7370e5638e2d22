// A font file of another program as FreeType reads it (TrueType, OpenType,
// BDF, PCF and the rest): its glyphs by character, rendered as pixel values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "faces/CharacterSets.h"
#include "faces/GlyphImage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kestrin {

class FaceFile {
 public:
  // Opens the first face of the file; an InOutError when the file cannot be
  // read, a FaceError naming it when FreeType cannot read the face in it, or
  // when its glyphs are by codes that are neither Unicode nor of a character
  // set of CharacterSets().
  explicit FaceFile(const std::string& path);
  // The same for a file's bytes already read; name is what messages call it.
  FaceFile(std::vector<std::uint8_t> bytes, std::string name);
  ~FaceFile();
  FaceFile(const FaceFile&) = delete;
  FaceFile& operator=(const FaceFile&) = delete;

  // An outline face, drawn at any size; else a bitmap face of fixed sizes.
  bool Scalable() const;

  // An outline face is rendered at pixels from now on; a bitmap face uses its
  // strike of that height, or its first one.
  void UseSize(int pixels);
  // The heights of a bitmap face's strikes, in its order; none for an outline face.
  std::vector<int> StrikeHeights() const;

  // The face's glyph for c, or 0 when it has none.
  unsigned GlyphIndex(char32_t c) const;

  // The glyph of index (the glyph of c, which messages name), as pixel
  // values: an outline face's glyph is rendered in FreeType's monochrome mode
  // and each set pixel becomes ink; a bitmap face's 1-bit glyphs give ink,
  // its 2- and 4-bit (grey) glyphs keep their values. A glyph of other
  // pixels (8-bit grey, colour) is a FaceError.
  GlyphImage Render(char32_t c, unsigned index, int ink) const;

 private:
  // FreeType reads the face from these bytes for as long as it is open: a
  // file read through our own layer takes any name the system allows, which
  // FreeType's own opening (narrow names in the ANSI code page on Windows)
  // would not.
  std::vector<std::uint8_t> bytes_;
  std::string path_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  const CharacterSet* charset_ = nullptr;  // the codes of a face not by Unicode
};

}  // namespace kestrin
