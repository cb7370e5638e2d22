#include "app/LayoutFontCommands.h"

#include <memory>
#include <vector>

#include "app/CommandInputs.h"
#include "app/LayoutCommands.h"
#include "bitmap/LayoutFontSheet.h"
#include "bitmap/PictureFile.h"
#include "faces/BdfWriter.h"
#include "font/FontFile.h"
#include "font/LayoutFontFile.h"
#include "layout/BuiltInLayouts.h"
#include "layout/LayoutChoice.h"
#include "palette/PaletteFile.h"
#include "platform/Crc32.h"
#include "platform/FileIo.h"
#include "rom/Patch.h"

namespace kestrin {

namespace {

constexpr int kGameFonts = 3;

// Whether the file at path begins as a font file that carries its layout;
// false for one that cannot be read, which the command then reports.
bool CarriesLayout(const std::string& path) {
  if (!FileExists(path)) return false;
  try {
    return IsLayoutFontFile(ReadFilePrefix(path, kLayoutFontFileSignatureBytes));
  } catch (const InOutError&) {
    return false;
  }
}

// Whether the name given with --layout is the built-in game's layout, which
// the commands of Commands.h handle as they always have.
bool IsGameLayoutName(const std::string& given) {
  const GameLayout* layout = FindBuiltInLayout(given);
  return layout && IsBuiltInGameLayout(*layout);
}

// A font file and its layout: the .kft as the commands of Commands.h read it.
bool IsGameCommand(const std::string& fontPath, const std::string& layout) {
  return !CarriesLayout(fontPath) && (layout.empty() || IsGameLayoutName(layout));
}

std::string Shape(const LayoutFont& font) {
  return std::to_string(font.count) + " chars of " + std::to_string(font.cellWidth) + " x " +
         std::to_string(font.cellHeight) + ", " + std::to_string(font.bpp) + " bpp";
}

// Refuses a layout whose fonts are not of the document's shapes.
void RequireSameShapes(const GameLayout& layout, const LayoutDocument& document,
                       const std::string& fontPath) {
  const LayoutDocument empty = MakeLayoutDocument(layout);
  const auto problem = [&](const std::string& what) {
    return CommandFailure{fontPath + ": its fonts are not of the layout \"" + layout.name +
                          "\": " + what};
  };
  if (empty.fonts.size() != document.fonts.size())
    throw problem("the font file holds " + std::to_string(document.fonts.size()) +
                  " fonts, the layout " + std::to_string(empty.fonts.size()));
  for (std::size_t f = 0; f < empty.fonts.size(); ++f) {
    const LayoutFont &want = empty.fonts[f], &have = document.fonts[f];
    if (want.count != have.count || want.cellWidth != have.cellWidth ||
        want.cellHeight != have.cellHeight || want.bpp != have.bpp)
      throw problem("font " + std::to_string(f + 1) + " is " + Shape(have) + " in the file, " +
                    Shape(want) + " in the layout");
  }
}

// The document of the font file. A layout given must agree with its fonts'
// shapes; with adopt, it takes the place of the file's own.
LayoutDocument ReadDocument(const std::string& fontPath, const std::string& layoutName,
                            bool adopt) {
  RequireFile(fontPath, "font file");
  LayoutDocument document = LoadLayoutFontFile(fontPath);
  if (!layoutName.empty()) {
    GameLayout layout = ReadLayoutArgument(layoutName);
    RequireSameShapes(layout, document, fontPath);
    if (adopt) {
      document.layout = std::move(layout);
      document.description = document.layout.description;
    }
  }
  return document;
}

// The image holds every font of the layout; with match, it is also an image
// the layout is for, as a layout the user did not name must say.
void RequireFits(std::span<const std::uint8_t> rom, const GameLayout& layout,
                 const std::string& romPath, bool match) {
  if (match && !LayoutMatches(layout, rom)) {
    const std::string code = GameCodeOf(rom);
    throw CommandFailure{romPath + ": the ROM image (" + std::to_string(rom.size()) + " bytes, " +
                         (code.empty() ? "no game code" : "game code " + code) +
                         ") is none the font file's layout \"" + layout.name + "\" is for (" +
                         DescribeMatch(layout) + "); give the layout with --layout NAME|FILE"};
  }
  try {
    CheckLayoutFitsRom(layout, rom.size());
  } catch (const LayoutError& e) {
    throw CommandFailure{romPath + ": " + e.what()};
  }
}

void WriteDocument(std::span<std::uint8_t> rom, const LayoutDocument& document) {
  std::size_t next = 0;
  for (const FontLayout& font : document.layout.fonts)
    for (int i = 0; i < font.instances; ++i) WriteLayoutFont(rom, font, i, document.fonts[next++]);
}

// The ROM image with the font file's fonts written in, and the image as it was.
struct Images {
  std::vector<std::uint8_t> before, after;
};
Images InsertedImage(const std::string& romPath, const std::string& layoutName,
                     const LayoutDocument& document) {
  Images images{ReadFileBytes(romPath), {}};
  RequireFits(images.before, document.layout, romPath, layoutName.empty());
  images.after = images.before;
  WriteDocument(images.after, document);
  return images;
}

// The --font number of a layout's document, refused as a usage error.
void RequireFontNumber(int font, int fonts, const std::string& layoutName) {
  if (font < fonts) return;
  throw CommandUsage{"--font must be from 1 to " + std::to_string(fonts) + " for the layout \"" +
                     layoutName + "\", not '" + std::to_string(font + 1) + "'"};
}

// --font past the built-in game's three fonts, with its font file or ROM.
void RequireGameFontNumber(int font) {
  if (font >= kGameFonts)
    throw CommandUsage{"--font must be 1, 2 or 3, not '" + std::to_string(font + 1) + "'"};
}

// Runs a command of Commands.h once the font number is known to be the game's.
template <class Run>
int RunGameCommand(int font, std::ostream& err, Run run) {
  if (font >= kGameFonts) return RunChecked(err, [&] { RequireGameFontNumber(font); });
  return run();
}

}  // namespace

int RunInsertThrough(const std::string& fontPath, const std::string& romPath,
                     const std::string& layout, std::ostream& err) {
  if (IsGameCommand(fontPath, layout)) return RunInsert(fontPath, romPath, err);
  return RunChecked(err, [&] {
    // The ROM image is tested first, as for the built-in game's fonts.
    RequireFile(romPath, "ROM image");
    const LayoutDocument document = ReadDocument(fontPath, layout, true);
    WriteFileAtomic(romPath, InsertedImage(romPath, layout, document).after);
  });
}

int RunExtractThrough(const std::string& romPath, const std::string& fontPath,
                      const std::string& layoutName, std::ostream& err) {
  if (IsGameLayoutName(layoutName)) return RunExtract(romPath, fontPath, err);
  bool game = false;
  const int code = RunChecked(err, [&] {
    RequireFile(romPath, "ROM image");
    RequireOtherFile(fontPath, romPath);
    const std::vector<std::uint8_t> rom = ReadFileBytes(romPath);
    // Without a layout given, the one whose [match] fits the image.
    const GameLayout layout = layoutName.empty()
                                  ? RequireMatchingLayout(rom, BuiltInLayouts(), romPath)
                                  : ReadLayoutArgument(layoutName);
    if (IsBuiltInGameLayout(layout)) {
      game = true;
      return;
    }
    RequireFits(rom, layout, romPath, false);
    LayoutDocument document = MakeLayoutDocument(layout);
    std::size_t next = 0;
    for (const FontLayout& font : layout.fonts)
      for (int i = 0; i < font.instances; ++i)
        document.fonts[next++] = ReadLayoutFont(rom, font, i);
    SaveLayoutFontFile(fontPath, document);
  });
  return game ? RunExtract(romPath, fontPath, err) : code;
}

int RunPatchThrough(const std::string& fontPath, const std::string& romPath,
                    const std::string& patchPath, PatchFormat format, const std::string& layout,
                    std::ostream& err) {
  if (IsGameCommand(fontPath, layout)) return RunPatch(fontPath, romPath, patchPath, format, err);
  return RunChecked(err, [&] {
    const LayoutDocument document = ReadDocument(fontPath, layout, true);
    RequireFile(romPath, "ROM image");
    RequireOtherFile(patchPath, romPath);
    RequireOtherFile(patchPath, fontPath);
    const Images images = InsertedImage(romPath, layout, document);
    // Both formats keep only the bytes that differ.
    const ChangedRange range{0, images.before, images.after};
    WriteFileAtomic(patchPath, format == PatchFormat::Ips
                                   ? MakeIpsPatch(std::span(&range, 1))
                                   : MakeBpsPatch(images.before.size(), Crc32(images.before),
                                                  Crc32(images.after), std::span(&range, 1)));
  });
}

int RunExportThrough(const std::string& sourcePath, const std::string& picturePath,
                     OutputFormat format, int font, const std::string& palettePath,
                     const std::string& tablePath, const std::string& layoutName,
                     std::ostream& err) {
  if (IsGameCommand(sourcePath, layoutName))
    return RunGameCommand(font, err, [&] {
      return RunExport(sourcePath, picturePath, format, font, palettePath, tablePath, err);
    });
  return RunChecked(err, [&] {
    RequireFile(sourcePath, "font file or ROM image");
    RequireOtherFile(picturePath, sourcePath);
    GameLayout layout;
    LayoutFont chars;
    PaletteColors palette = kDefaultPalette;
    if (CarriesLayout(sourcePath) || FileSize(sourcePath).value_or(0) == kFontFileBytes) {
      LayoutDocument document = ReadDocument(sourcePath, layoutName, false);
      RequireFontNumber(font, static_cast<int>(document.fonts.size()), document.layout.name);
      layout = std::move(document.layout);
      chars = std::move(document.fonts[std::size_t(font)]);
      palette = document.palette;
    } else {
      // A ROM image, read through the layout given.
      layout = ReadLayoutArgument(layoutName);
      RequireFontNumber(font, LayoutFontCount(layout), layout.name);
      const std::vector<std::uint8_t> rom = ReadFileBytes(sourcePath);
      RequireFits(rom, layout, sourcePath, false);
      int first = 0;
      for (const FontLayout& each : layout.fonts) {
        if (font < first + each.instances) {
          chars = ReadLayoutFont(rom, each, font - first);
          break;
        }
        first += each.instances;
      }
    }
    if (!palettePath.empty()) {
      RequireFile(palettePath, "palette file");
      RequireOtherFile(picturePath, palettePath);
      palette = LoadPaletteFile(palettePath, palette);
    }
    if (format == OutputFormat::Bdf) {
      if (!IsBuiltInGameLayout(layout))
        throw CommandFailure{picturePath +
                             ": a BDF font is written of the built-in game's "
                             "fonts only; export a picture (.png or .bmp) of \"" +
                             layout.name + "\"'s"};
      std::optional<CharTable> table;
      if (!tablePath.empty()) {
        RequireOtherFile(picturePath, tablePath);
        table = ReadTableFile(tablePath, err);
      }
      auto document = std::make_unique<FontDocument>();
      LayoutDocument one = MakeLayoutDocument(layout);
      one.fonts[std::size_t(font)] = chars;
      ToFontDocument(one, *document);
      SaveBdfFile(picturePath, document->FontData[font], table ? &*table : nullptr);
      return;
    }
    Dib sheet;
    try {
      sheet = WriteLayoutFontSheet(chars, palette);
    } catch (const DibError& e) {
      throw CommandFailure{sourcePath + ": " + e.what()};
    }
    SavePictureFile(sheet, picturePath);
  });
}

int RunImportThrough(const std::string& picturePath, const std::string& fontPath, int font,
                     const std::string& layout, std::ostream& err) {
  if (IsGameCommand(fontPath, layout))
    return RunGameCommand(font, err, [&] { return RunImport(picturePath, fontPath, font, err); });
  return RunChecked(err, [&] {
    RequireFile(picturePath, "picture");
    // The file keeps its own layout: a layout given only has to agree with it.
    LayoutDocument document = ReadDocument(fontPath, layout, false);
    RequireFontNumber(font, static_cast<int>(document.fonts.size()), document.layout.name);
    auto sheet = std::make_unique<Dib>();
    try {
      LoadPictureFile(*sheet, picturePath);
      // An unfit sheet is refused before any char changes.
      ReadLayoutFontSheet(*sheet, document.fonts[std::size_t(font)], document.palette);
    } catch (const DibError& e) {
      throw CommandFailure{picturePath + ": " + e.what()};
    }
    SaveLayoutFontFile(fontPath, document);
  });
}

}  // namespace kestrin
