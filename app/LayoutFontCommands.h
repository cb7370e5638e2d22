// The font commands through any layout: insert, extract, patch, export and
// import take --layout NAME|FILE, and a font file that carries its own layout
// (LayoutFontFile.h). What the built-in game's .kft and ROM image did before
// goes to the commands of Commands.h unchanged, messages and all.
#pragma once

#include <ostream>
#include <string>

#include "app/Commands.h"

namespace kestrin {

// The font numbers --font takes in export and import: over every instance
// of every font of the layout; the built-in game has 3.
constexpr int kMostFontNumbers = 1 << 16;

// Writes the fonts of the font file into the ROM image: through the layout
// the file carries, or through layout when one is given (a built-in
// layout's name or a description file), whose fonts must be of the file's
// shapes. Only the layout's bits of the image change.
int RunInsertThrough(const std::string& fontPath, const std::string& romPath,
                     const std::string& layout, std::ostream& err);
// Reads every font of the ROM image through layout into a new font file:
// the .kft for the built-in game's layout, the form with its layout for any
// other. Without a layout, the built-in layout that matches the image.
int RunExtractThrough(const std::string& romPath, const std::string& fontPath,
                      const std::string& layout, std::ostream& err);
// The patch that insert would make of the image.
int RunPatchThrough(const std::string& fontPath, const std::string& romPath,
                    const std::string& patchPath, PatchFormat format, const std::string& layout,
                    std::ostream& err);
// font counts from 0 over every instance of every font.
int RunExportThrough(const std::string& sourcePath, const std::string& picturePath,
                     OutputFormat format, int font, const std::string& palettePath,
                     const std::string& tablePath, const std::string& layout, std::ostream& err);
int RunImportThrough(const std::string& picturePath, const std::string& fontPath, int font,
                     const std::string& layout, std::ostream& err);

}  // namespace kestrin
