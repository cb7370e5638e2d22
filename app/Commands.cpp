/*
 * Carries out the insert, extract, export, import and patch commands, each as one lambda handed to
 * RunChecked, whose result becomes the exit code. Inside, paths are checked first, then the inputs
 * are loaded into a FontDocument in memory, and the one write comes last, so anything thrown
 * earlier skips it. The two extension helpers share the same tables, so what is accepted and what
 * the usage problem lists agree.
 */
#include "app/Commands.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/CommandInputs.h"
#include "bitmap/Dib.h"
#include "font/FontFile.h"
#include "ops/FontExport.h"
#include "ops/SheetImport.h"
#include "palette/PaletteFile.h"
#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "rom/RomFonts.h"

namespace kestrin {

std::optional<OutputFormat> OutputFormatOf(std::string_view path,
                                           std::span<const OutputExtension> outputs) {
  // The first match in table order wins. "OUT.PNG" against kPictureOutputs fails ".bmp", then
  // matches ".png" and gives Png; "a.bdf" gives nothing there but Bdf with kSheetOutputs.
  for (const OutputExtension& output : outputs)
    if (EndsWithIgnoringCase(path, output.extension)) return output.format;
  return std::nullopt;
}

std::string OutputExtensionProblem(const std::string& path,
                                   std::span<const OutputExtension> outputs) {
  std::string list;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // Only the last entry is joined with "or": three give ".bmp, .png or .bdf", two give ".bmp or
    // .png", and a single one has no separator.
    if (i > 0) list += i + 1 == outputs.size() ? " or " : ", ";
    list += outputs[i].extension;
  }
  return path + ": the output must end in " + list;
}

int RunInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err) {
  return RunChecked(err, [&] {
    // The ROM image is tested first, so that a missing one never opens the font file.
    RequireRom(romPath);
    const auto document = ReadFontFile(fontPath);
    WriteRomFonts(document->FontData, romPath);
  });
}

int RunExtract(const std::string& romPath, const std::string& fontPath, std::ostream& err) {
  return RunChecked(err, [&] {
    RequireRom(romPath);
    // The font file is written whole, so naming the ROM image as the output would replace it.
    RequireOtherFile(fontPath, romPath);
    auto document = std::make_unique<FontDocument>();
    ReadRomFonts(romPath, document->FontData);
    SaveFontFile(fontPath, *document);
  });
}

int RunExport(const std::string& sourcePath, const std::string& picturePath, OutputFormat format,
              int font, const std::string& palettePath, const std::string& tablePath,
              std::ostream& err) {
  return RunChecked(err, [&] {
    RequireFile(sourcePath, "font file or ROM image");
    RequireOtherFile(picturePath, sourcePath);
    std::unique_ptr<FontDocument> document;
    // A font file is exactly 74560 bytes; anything else must be a ROM image.
    const std::uint64_t size = FileSize(sourcePath).value_or(0);
    // The exact size is tested first, so a file of that length is read as a font file whatever it
    // holds. A size that cannot be had counts as 0 and is not taken for a font file.
    if (size == kFontFileBytes) {
      document = ReadFontFile(sourcePath);
    } else if (size < kRomMinimumSize) {
      // Neither: most likely a damaged font file, which the ROM's own message
      // (a read beyond its end) would not make plain.
      throw CommandFailure{InvalidFontFileText(sourcePath, size) + ", a ROM image at least " +
                           std::to_string(kRomMinimumSize) + " bytes"};
    } else {
      RequireRom(sourcePath);
      document = std::make_unique<FontDocument>();
      ReadRomFonts(sourcePath, document->FontData);
    }
    // This has to follow the loading above, because either branch makes a new document with a
    // palette of its own. An empty path keeps that palette.
    if (!palettePath.empty()) {
      RequireFile(palettePath, "palette file");
      RequireOtherFile(picturePath, palettePath);
      document->Palette = LoadPaletteFile(palettePath, document->Palette);
    }
    std::optional<CharTable> table;
    // A table path given with another format is ignored. The table is declared outside this block
    // because ExportFont gets a pointer to it, null when no table was read.
    if (format == OutputFormat::Bdf && !tablePath.empty()) {
      RequireOtherFile(picturePath, tablePath);
      table = ReadTableFile(tablePath, err);
    }
    WriteFileAtomic(picturePath, ExportFont({document->FontData[font], document->Palette,
                                             table ? &*table : nullptr, picturePath})
                                     .bytes);
  });
}

int RunImport(const std::string& picturePath, const std::string& fontPath, int font,
              std::ostream& err) {
  return RunChecked(err, [&] {
    RequireFile(picturePath, "picture");
    auto document = ReadFontFile(fontPath);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(picturePath);
    // A reference into the document, so the copy below changes what is saved; the other fonts and
    // the palette go back as they were read. The index must be valid already.
    Font& target = document->FontData[font];
    try {
      const auto imported = std::make_unique<ImportedSheet>(
          ImportSheet({bytes, picturePath, target, document->Palette, true}));
      std::copy(std::begin(imported->font), std::end(imported->font), std::begin(target));
    } catch (const SheetSizeError& e) {
      throw CommandFailure{e.what()};
    } catch (const DibError& e) {
      throw CommandFailure{picturePath + ": " + e.what()};
    }
    SaveFontFile(fontPath, *document);
  });
}

int RunPatch(const std::string& fontPath, const std::string& romPath, const std::string& patchPath,
             PatchFormat format, std::ostream& err) {
  return RunChecked(err, [&] {
    auto document = ReadFontFile(fontPath);
    RequireRom(romPath);
    // The ROM image and the font file are both only read here, so the patch may not take the place
    // of either.
    RequireOtherFile(patchPath, romPath);
    RequireOtherFile(patchPath, fontPath);
    WriteFileAtomic(patchPath, MakeFontPatch(romPath, document->FontData, format));
  });
}

}  // namespace kestrin
