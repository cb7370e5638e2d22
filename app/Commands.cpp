#include "app/Commands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "app/CommandInputs.h"
#include "bitmap/FontSheet.h"
#include "bitmap/PictureFile.h"
#include "bitmap/Png.h"
#include "faces/BdfWriter.h"
#include "font/FontFile.h"
#include "palette/PaletteFile.h"
#include "platform/Crc32.h"
#include "platform/FileIo.h"
#include "rom/Patch.h"
#include "rom/RomFonts.h"

namespace kestrin {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<PatchFormat> PatchFormatOf(const std::string& path) {
  const std::string lower = Lower(path);
  if (lower.ends_with(".ips")) return PatchFormat::Ips;
  if (lower.ends_with(".bps")) return PatchFormat::Bps;
  return std::nullopt;
}

std::optional<OutputFormat> OutputFormatOf(std::string_view path,
                                           std::span<const OutputExtension> outputs) {
  const std::string lower = Lower(std::string(path));
  for (const OutputExtension& output : outputs)
    if (lower.ends_with(output.extension)) return output.format;
  return std::nullopt;
}

std::string OutputExtensionProblem(const std::string& path,
                                   std::span<const OutputExtension> outputs) {
  std::string list;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i > 0) list += i + 1 == outputs.size() ? " or " : ", ";
    list += outputs[i].extension;
  }
  return path + ": the output must end in " + list;
}

void WritePicture(const Dib& picture, const std::string& path, OutputFormat format) {
  switch (format) {
    case OutputFormat::Bmp:
      picture.SaveToFile(path);
      return;
    case OutputFormat::Png:
      SavePngToFile(picture, path);
      return;
    case OutputFormat::Bdf:
      break;  // a font, not a picture: written by SaveBdfFile
  }
}

int RunInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err) {
  return RunChecked(err, [&] {
    // The ROM image is tested first, so that a missing one never opens the font file.
    RequireRom(romPath);
    const auto document = ReadFontFile(fontPath);
    TransferRomFonts(romPath, RomDirection::ToRom, document->FontData);
  });
}

int RunExtract(const std::string& romPath, const std::string& fontPath, std::ostream& err) {
  return RunChecked(err, [&] {
    RequireRom(romPath);
    RequireOtherFile(fontPath, romPath);
    auto document = std::make_unique<FontDocument>();
    TransferRomFonts(romPath, RomDirection::FromRom, document->FontData);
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
      TransferRomFonts(sourcePath, RomDirection::FromRom, document->FontData);
    }
    if (!palettePath.empty()) {
      RequireFile(palettePath, "palette file");
      RequireOtherFile(picturePath, palettePath);
      document->Palette = LoadPaletteFile(palettePath, document->Palette);
    }
    if (format == OutputFormat::Bdf) {
      std::optional<CharTable> table;
      if (!tablePath.empty()) {
        RequireFile(tablePath, "table file");
        RequireOtherFile(picturePath, tablePath);
        table = ReadCharTable(tablePath);
      }
      SaveBdfFile(picturePath, document->FontData[font], table ? &*table : nullptr);
      return;
    }
    std::unique_ptr<Dib> sheet;
    TransferFontSheet(document->FontData[font], sheet, SheetDirection::FontToSheet,
                      document->Palette);
    WritePicture(*sheet, picturePath, format);
  });
}

int RunImport(const std::string& picturePath, const std::string& fontPath, int font,
              std::ostream& err) {
  return RunChecked(err, [&] {
    RequireFile(picturePath, "picture");
    auto document = ReadFontFile(fontPath);
    auto sheet = std::make_unique<Dib>();
    try {
      LoadPictureFile(*sheet, picturePath);
      // A sheet of another size is most likely another font's or a scaled
      // one, which a part of would import wrongly.
      if (sheet->Width() != kFontSheetWidth || sheet->Height() != kFontSheetHeight)
        throw CommandFailure{"a font sheet must be " + std::to_string(kFontSheetWidth) + " x " +
                             std::to_string(kFontSheetHeight) + " pixels; " + picturePath + " is " +
                             std::to_string(sheet->Width()) + " x " +
                             std::to_string(sheet->Height())};
      // An unfit sheet is refused before any char changes.
      TransferFontSheet(document->FontData[font], sheet, SheetDirection::SheetToFont,
                        document->Palette);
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
    RequireOtherFile(patchPath, romPath);
    RequireOtherFile(patchPath, fontPath);
    // The image differs from the patched one only in its font tables: those
    // are all that is read of it (and, for BPS, its CRC-32 as it streams by).
    const std::vector<std::uint8_t> old = ReadFileRange(romPath, kRomFontBase, kRomFontTablesBytes);
    std::vector<std::uint8_t> tables = old;
    EncodeRomFonts(document->FontData, std::span<std::uint8_t, kRomFontTablesBytes>(
                                           tables.data(), kRomFontTablesBytes));
    const ChangedRange range{kRomFontBase, old, tables};
    std::vector<std::uint8_t> patch;
    if (format == PatchFormat::Ips) {
      patch = MakeIpsPatch(std::span(&range, 1));
    } else {
      // Both CRC-32s in one pass over the image: the target is the image's
      // own bytes around the new tables.
      const std::uint64_t size = *FileSize(romPath);
      std::uint32_t sourceCrc = 0, targetCrc = 0;
      constexpr std::size_t kChunk = 1 << 20;
      for (std::uint64_t at = 0; at < size;) {
        if (at == kRomFontBase) {
          sourceCrc = Crc32(old, sourceCrc);
          targetCrc = Crc32(tables, targetCrc);
          at += kRomFontTablesBytes;
          continue;
        }
        const std::uint64_t end = at < kRomFontBase ? kRomFontBase : size;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, end - at));
        const std::vector<std::uint8_t> chunk = ReadFileRange(romPath, at, n);
        sourceCrc = Crc32(chunk, sourceCrc);
        targetCrc = Crc32(chunk, targetCrc);
        at += n;
      }
      patch = MakeBpsPatch(size, sourceCrc, targetCrc, std::span(&range, 1));
    }
    WriteFileAtomic(patchPath, patch);
  });
}

bool CanOpenWindow(const std::vector<std::string>& arguments) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
    return a == "-platform" || a == "--platform" || a.rfind("-platform=", 0) == 0 ||
           a.rfind("--platform=", 0) == 0;
  });
}

}  // namespace kestrin
