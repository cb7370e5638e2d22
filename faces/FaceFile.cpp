#include "faces/FaceFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <cstdlib>
#include <utility>

#include "faces/FaceError.h"
#include "platform/FileIo.h"
#include "script/Utf8.h"

namespace kestrin {

namespace {

// FreeType's own words for its error codes, which a normal build leaves out.
const char* FreeTypeMessage(FT_Error error_code) {
#undef FTERRORS_H_
#define FT_ERROR_START_LIST switch (error_code) {
#define FT_ERRORDEF(e, v, s) \
  case v:                    \
    return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  return "unknown error";
}

std::string GlyphName(char32_t c) {
  return "the glyph of " + CharacterList({c});
}

// The value of pixel col of one row of a FreeType bitmap.
std::uint8_t PixelOf(const unsigned char* row, int col, unsigned char mode, int ink) {
  switch (mode) {
    case FT_PIXEL_MODE_MONO:
      return (row[col / 8] >> (7 - col % 8)) & 1 ? static_cast<std::uint8_t>(ink) : 0;
    case FT_PIXEL_MODE_GRAY2:
      return static_cast<std::uint8_t>((row[col / 4] >> (6 - 2 * (col % 4))) & 3);
    default:  // FT_PIXEL_MODE_GRAY4
      return static_cast<std::uint8_t>((row[col / 2] >> (4 - 4 * (col % 2))) & 15);
  }
}

// The character set of a bitmap face whose codes are not Unicode, by its
// CHARSET_REGISTRY and CHARSET_ENCODING, with its codes made the ones glyphs
// are found by; null when it is none of ours. name is the face's set, if it
// names one.
const CharacterSet* UseCharacterSet(FT_Face face, std::string& name) {
  const char* encoding = nullptr;
  const char* registry = nullptr;
  if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) != 0 || !registry || !encoding)
    return nullptr;
  name = std::string(registry) + "-" + encoding;
  const CharacterSet* set = FindCharacterSet(registry, encoding);
  if (!set || face->num_charmaps < 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0)
    return nullptr;
  return set;
}

}  // namespace

FaceFile::FaceFile(const std::string& path) : FaceFile(ReadFileBytes(path), path) {}

FaceFile::FaceFile(std::vector<std::uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), path_(std::move(name)) {
  const std::string& path = path_;
  if (const FT_Error error = FT_Init_FreeType(&library_))
    throw FaceError(path + ": cannot start FreeType: " + FreeTypeMessage(error));
  if (const FT_Error error = FT_New_Memory_Face(library_, bytes_.data(),
                                                static_cast<FT_Long>(bytes_.size()), 0, &face_)) {
    FT_Done_FreeType(library_);
    throw FaceError(path + ": not a font file FreeType can read: " + FreeTypeMessage(error));
  }
  // Characters are Unicode. A bitmap face of another character set (ISO
  // 8859-2, say) is read through that set's codes; one of a set we cannot
  // turn into Unicode would give other letters than those asked for, so it
  // is refused.
  if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0) {
    std::string set;
    charset_ = UseCharacterSet(face_, set);
    if (!charset_) {
      FT_Done_Face(face_);
      FT_Done_FreeType(library_);
      throw FaceError(path + ": its glyphs are not by Unicode character" +
                      (set.empty() ? std::string() : " but by the codes of " + set) +
                      ", so the characters asked for cannot be found in it");
    }
  }
}

FaceFile::~FaceFile() {
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

bool FaceFile::Scalable() const {
  return FT_IS_SCALABLE(face_);
}

void FaceFile::UseSize(int pixels) {
  FT_Error error = 0;
  if (Scalable()) {
    error = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
  } else if (face_->num_fixed_sizes > 0) {
    int strike = 0;
    for (int i = 0; i < face_->num_fixed_sizes; ++i)
      if (face_->available_sizes[i].height == pixels) {
        strike = i;
        break;
      }
    error = FT_Select_Size(face_, strike);
  }
  if (error)
    throw FaceError(path_ + ": cannot use the size " + std::to_string(pixels) +
                    " px: " + FreeTypeMessage(error));
}

std::vector<int> FaceFile::StrikeHeights() const {
  std::vector<int> heights;
  if (!Scalable())
    for (int i = 0; i < face_->num_fixed_sizes; ++i)
      heights.push_back(face_->available_sizes[i].height);
  return heights;
}

unsigned FaceFile::GlyphIndex(char32_t c) const {
  if (!face_->charmap) return 0;
  if (!charset_) return FT_Get_Char_Index(face_, c);
  const auto code = CodeInSet(*charset_, c);
  return code ? FT_Get_Char_Index(face_, *code) : 0;
}

GlyphImage FaceFile::Render(char32_t c, unsigned index, int ink) const {
  // Outlines alone, so that a face's embedded bitmaps of other depths do not
  // stand in for them at some sizes.
  const FT_Int32 flags =
      Scalable() ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT;
  if (const FT_Error error = FT_Load_Glyph(face_, index, flags))
    throw FaceError(path_ + ": cannot load " + GlyphName(c) + ": " + FreeTypeMessage(error));
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP)
    if (const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_MONO))
      throw FaceError(path_ + ": cannot render " + GlyphName(c) + ": " + FreeTypeMessage(error));
  const FT_Bitmap& bitmap = slot->bitmap;
  const unsigned char mode = bitmap.pixel_mode;
  if (mode != FT_PIXEL_MODE_MONO && mode != FT_PIXEL_MODE_GRAY2 && mode != FT_PIXEL_MODE_GRAY4)
    throw FaceError(path_ + ": " + GlyphName(c) +
                    " is not made of 1, 2 or 4 bits a pixel, which are all a char can take");

  GlyphImage image;
  image.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  // A bitmap face's glyph can have a box but no pixel data (a BDF glyph
  // without BITMAP): it has no ink.
  if (!bitmap.buffer) return image;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.width = static_cast<int>(bitmap.width);
  image.rows = static_cast<int>(bitmap.rows);
  image.values.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.rows));
  // A negative pitch means the rows are stored bottom first.
  const int pitch = bitmap.pitch;
  for (int row = 0; row < image.rows; ++row) {
    const unsigned char* line =
        bitmap.buffer +
        static_cast<std::ptrdiff_t>(pitch >= 0 ? row : image.rows - 1 - row) * std::abs(pitch);
    for (int col = 0; col < image.width; ++col)
      image.values[static_cast<std::size_t>(row * image.width + col)] =
          PixelOf(line, col, mode, ink);
  }
  return image;
}

}  // namespace kestrin
