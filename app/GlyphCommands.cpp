// glyphs, fit-widths and new: new letters from a face file, widths that fit
// the letters, and an empty font file to start from, for build scripts.
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "faces/FaceFile.h"
#include "faces/GlyphPreview.h"
#include "faces/SizeFit.h"
#include "font/FontFile.h"
#include "ops/GlyphsImport.h"
#include "platform/Utf8Path.h"
#include "script/CharTable.h"
#include "script/Utf8.h"

namespace kestrin {

namespace {

// The preview as an 8-bit picture in its own colours.
Dib PreviewDib(const IndexPicture& picture, const PaletteColors& palette) {
  Dib dib = ValuesDib(picture.width, picture.height, picture.pixels.data(), palette);
  // The bound is inclusive: entries 0 to kPreviewMark get the preview's colours, and later ones
  // stay as ValuesDib set them.
  for (int index = 0; index <= kPreviewMark; ++index) {
    const TColor c = PreviewColor(static_cast<std::uint8_t>(index), palette);
    dib.Colors()[static_cast<std::size_t>(index)] = RgbQuad{BlueOf(c), GreenOf(c), RedOf(c), 0};
  }
  return dib;
}

std::string Lines(const std::vector<std::string>& notes, const std::string& prefix) {
  std::string text;
  for (const std::string& note : notes) text += prefix + note + "\n";
  return text;
}

}  // namespace

int RunFitWidths(const std::string& fontPath, int font, int gap, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    // A font whose widths fit already is not written again.
    if (FitAllWidths(document->FontData[font], gap) > 0) SaveFontFile(fontPath, *document);
  });
}

int RunGlyphs(const std::string& fontPath, const std::string& facePath,
              const std::string& characters, const GlyphOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    // This is a usage problem rather than a failure of the data, and it is found before any file
    // is opened.
    if (characters.empty()) throw CommandUsage{"no characters given to bring in"};
    const auto document = ReadFontFile(fontPath);
    RequireFile(facePath, "face file");
    std::optional<CharTable> table;
    if (!options.tablePath.empty()) {
      table = ReadTableFile(options.tablePath, err);
    }
    const std::string& preview = options.previewPath;
    // A preview is a new output, so it must not replace the font file, the face file or the table
    // that was read. Without a preview the font file is itself the output.
    if (!preview.empty()) {
      RequireOtherFile(preview, fontPath);
      RequireOtherFile(preview, facePath);
      if (table) RequireOtherFile(preview, options.tablePath);
    }
    // Null stands for Windows-1252. The import and the preview get the same pointer, so both look
    // characters up in the same codes.
    const CharTable* codesTable = table ? &*table : nullptr;
    Font& font = document->FontData[options.font];
    // Owned out here and null until ImportGlyphs calls the function that opens it, so that the
    // face outlives the import and the message about sizes can still ask whether it is scalable.
    std::unique_ptr<FaceFile> face;
    const ImportedGlyphs import = ImportGlyphs(
        {[&]() -> FaceFile& { return *(face = std::make_unique<FaceFile>(facePath)); }, characters,
         font, codesTable, options.settings, options.ownBaseline, options.fitSize});
    // Characters without a code are reported before sizes and missing glyphs. The hint about
    // --table is added only when no table was given.
    if (!import.uncoded.empty())
      throw CommandFailure{(table ? options.tablePath + ": no code for "
                                  : std::string("no Windows-1252 code for ")) +
                           CharacterList(import.uncoded) +
                           (table ? "" : "; give a table file with --table")};
    // The settings that come back from the import, not those in options: with fitSize the size is
    // one the import chose, and the messages and the preview must show that one.
    const GlyphSettings& settings = import.settings;
    if (!import.fits) {
      std::string problems;
      for (const std::string& problem : import.problems)
        problems += (problems.empty() ? "" : "; ") + problem;
      // A scalable face was tried over a range of pixel sizes, so the range is named; another face
      // has only its own sizes. The problems listed belong to the closest size.
      throw CommandFailure{facePath + ": no size " +
                           (face->Scalable() ? "from " + std::to_string(kSmallestFitSize) + " to " +
                                                   std::to_string(kLargestFitSize) + " px"
                                             : "of the face") +
                           " puts every letter inside the 8 x 12 cell on baseline " +
                           std::to_string(settings.baseline) + " with no two alike; at " +
                           std::to_string(settings.size) + " px, the closest: " + problems};
    }
    if (!import.missing.empty())
      throw CommandFailure{facePath + ": no glyph for " + CharacterList(import.missing)};

    std::string notes;  // one write at the end: standard error is unbuffered
    if (options.ownBaseline)
      notes += "kestrin: baseline " + std::to_string(import.baseline.row) +
               (import.baseline.own ? ", the font's own\n"
                                    : ", the default: font " + std::to_string(options.font + 1) +
                                          " has too few letters drawn to tell its own\n");
    if (options.fitSize)
      notes += "kestrin: size " + std::to_string(settings.size) + " px, the largest that fits\n";
    // All the refusals above have thrown by now, so the font takes the glyphs together or not at
    // all. This changes only the document in memory; with a preview path it is never saved, and
    // the font file stays as it was.
    ApplyGlyphs(font, import.glyphs);
    notes += Lines(import.cutNotes, "kestrin: " + facePath + ": ");
    notes += Lines(import.alikeNotes, "kestrin: ");
    if (preview.empty()) {
      SaveFontFile(fontPath, *document);
    } else {
      // The pairs are made after ApplyGlyphs, so the font passed here already holds the new
      // glyphs.
      const auto pairs = PreviewPairs(import.glyphs, font, codesTable);
      SavePictureFile(PreviewDib(DrawGlyphPreview(pairs, settings.baseline), document->Palette),
                      preview);
    }
    // Reached only once the save or the preview has succeeded, so a failed write is not preceded
    // by notes about glyphs that never arrived.
    err << notes;
  });
}

int RunNew(const std::string& fontPath, bool force, std::ostream& err) {
  return RunChecked(err, [&] {
    std::error_code ec;
    const auto status = std::filesystem::status(Utf8Path(fontPath), ec);
    // The folder test comes before the one for an existing file and does not look at force, so
    // --force cannot get past it. A path that does not exist passes both tests.
    if (std::filesystem::is_directory(status))
      throw CommandFailure{fontPath + ": is a folder; give the name of the font file to write"};
    if (std::filesystem::exists(status) && !force)
      throw CommandFailure{fontPath + ": the file exists already; give --force to replace it"};
    SaveFontFile(fontPath, *std::make_unique<FontDocument>());
  });
}

}  // namespace kestrin
