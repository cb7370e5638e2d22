/*
 * Pairs each imported cell with its base letter's cell and draws the pairs into one indexed
 * picture. PreviewPairs gathers the records, DrawGlyphPreview lays them out and paints them
 * through Canvas, and PreviewColor turns the resulting indices into colours. SampleText uses the
 * same base letter lookup to build a line of text. In the painting, later fills cover earlier
 * ones, so the order of the calls decides what shows.
 */
#include "faces/GlyphPreview.h"

#include <algorithm>

#include "faces/BaseLetters.h"
#include "script/Utf8.h"

namespace kestrin {

namespace {

constexpr int kCellPixelsX = kPreviewZoom * kCellWidth;   // 32
constexpr int kCellPixelsY = kPreviewZoom * kCellHeight;  // 48
constexpr int kBarGap = 2, kBarHeight = 2, kLongestBar = 9;
constexpr int kLineOverhang = 2;

class Canvas {
 public:
  explicit Canvas(IndexPicture& picture) : picture_(picture) {}

  // Clips the rectangle to the picture, so callers may pass one that crosses an edge; one wholly
  // outside paints nothing.
  void Fill(int x, int y, int width, int height, std::uint8_t index) {
    for (int row = std::max(y, 0); row < std::min(y + height, picture_.height); ++row)
      for (int col = std::max(x, 0); col < std::min(x + width, picture_.width); ++col)
        picture_.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture_.width) +
                        static_cast<std::size_t>(col)] = index;
  }

  void Cell(int x, int y, const CharRecord& record) {
    for (int row = 0; row < kCellHeight; ++row)
      for (int col = 0; col < kCellWidth; ++col) {
        const std::uint8_t value = record.Pixels[kRecordColumns * row + col];
        Fill(x + kPreviewZoom * col, y + kPreviewZoom * row, kPreviewZoom, kPreviewZoom,
             value < kPaletteSize ? value : kPreviewHighValue);
      }
    // The limit keeps the bar out of the neighbour's place: a width of 12 draws 9 * 4 = 36 pixels,
    // just up to where the new cell's bar begins.
    const int bar = std::min<int>(record.Width, kLongestBar) * kPreviewZoom;
    Fill(x, y + kCellPixelsY + kBarGap, bar, kBarHeight, kPreviewMark);
  }

  void Frame(int x, int y, int width, int height) {
    Fill(x, y, width, 1, kPreviewMark);
    Fill(x, y + height - 1, width, 1, kPreviewMark);
    Fill(x, y, 1, height, kPreviewMark);
    Fill(x + width - 1, y, 1, height, kPreviewMark);
  }

 private:
  IndexPicture& picture_;
};

}  // namespace

std::vector<PreviewPair> PreviewPairs(const std::vector<ImportedGlyph>& glyphs, const Font& font,
                                      const CharTable* table) {
  std::vector<PreviewPair> pairs;
  pairs.reserve(glyphs.size());
  for (const ImportedGlyph& glyph : glyphs) {
    PreviewPair pair;
    pair.glyph = glyph.record;
    pair.cut = glyph.cut.Any();
    // The base stays empty when either lookup fails, and the picture then leaves its place blank.
    if (const auto base = BaseLetter(glyph.character))
      if (const auto code = CodeOfCharacter(*base, table)) pair.base = font[*code];
    pairs.push_back(pair);
  }
  return pairs;
}

IndexPicture DrawGlyphPreview(std::span<const PreviewPair> pairs, int baseline) {
  const int count = static_cast<int>(pairs.size());
  // For 8 pairs this gives 6 columns and (8 + 5) / 6 = 2 rows; for none, 1 and 1, so the picture
  // never has a zero or negative size.
  const int columns = std::clamp(count, 1, kPreviewPairsPerRow);
  const int rows = std::max(1, (count + kPreviewPairsPerRow - 1) / kPreviewPairsPerRow);
  IndexPicture picture;
  // The last column adds only its two cells, not a full pitch: with 6 columns, 16 + 84 * 5 + 36 +
  // 32 = 504.
  picture.width =
      2 * kPreviewMargin + kPreviewPitchX * (columns - 1) + kPreviewGlyphX + kCellPixelsX;
  picture.height =
      2 * kPreviewMargin + kPreviewPitchY * (rows - 1) + kCellPixelsY + kBarGap + kBarHeight;
  picture.pixels.assign(
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height),
      kPreviewGround);
  Canvas canvas(picture);
  for (int i = 0; i < count; ++i) {
    const PreviewPair& pair = pairs[static_cast<std::size_t>(i)];
    const int x = kPreviewMargin + kPreviewPitchX * (i % kPreviewPairsPerRow);
    const int y = kPreviewMargin + kPreviewPitchY * (i / kPreviewPairsPerRow);
    if (pair.base) canvas.Cell(x, y, *pair.base);
    canvas.Cell(x + kPreviewGlyphX, y, pair.glyph);
    if (pair.cut) canvas.Frame(x + kPreviewGlyphX - 1, y - 1, kCellPixelsX + 2, kCellPixelsY + 2);
    canvas.Fill(x - kLineOverhang, y + kPreviewZoom * baseline,
                kPreviewGlyphX + kCellPixelsX + 2 * kLineOverhang, 1, kPreviewMark);
  }
  return picture;
}

TColor PreviewColor(std::uint8_t index, const PaletteColors& palette) {
  if (index < kPaletteSize) return palette[index];
  if (index == kPreviewGround) return MakeColor(128, 128, 128);
  if (index == kPreviewMark) return MakeColor(255, 0, 0);
  // kPreviewHighValue has no test of its own and gets its black here.
  return MakeColor(0, 0, 0);
}

std::string SampleText(const std::vector<CharacterCode>& characters, const CharTable* table) {
  std::string text;
  for (const CharacterCode& cc : characters) {
    // A base letter without a code is left out, but the character itself is still added.
    if (const auto base = BaseLetter(cc.character))
      if (CodeOfCharacter(*base, table)) AppendUtf8(text, *base);
    AppendUtf8(text, cc.character);
  }
  return text;
}

}  // namespace kestrin
