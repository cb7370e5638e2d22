// The commands for build scripts. Each reads its inputs, never changes them,
// and writes its one output through the atomic file layer, so that a failure
// leaves no output created or changed.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "faces/GlyphImport.h"
#include "game/GameKeys.h"
#include "rom/FontPatch.h"
#include "script/InserterScript.h"
#include "script/TextBox.h"

namespace kestrin {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // a file or data problem
constexpr int kExitUsage = 2;

int RunInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err);
int RunExtract(const std::string& romPath, const std::string& fontPath, std::ostream& err);
// The formats a command writes a font or a text picture in, chosen by the
// output's extension, in any case: what the command line accepts. Pictures
// are written by SavePictureFile, which chooses by the same name.
enum class OutputFormat { Bmp, Png, Bdf };
struct OutputExtension {
  std::string_view extension;  // ".bmp"
  OutputFormat format;
};
// What export writes a font in, and render a text picture.
inline constexpr OutputExtension kSheetOutputs[] = {
    {".bmp", OutputFormat::Bmp}, {".png", OutputFormat::Png}, {".bdf", OutputFormat::Bdf}};
inline constexpr OutputExtension kPictureOutputs[] = {{".bmp", OutputFormat::Bmp},
                                                      {".png", OutputFormat::Png}};
// The format path's extension names among outputs, or nothing.
std::optional<OutputFormat> OutputFormatOf(std::string_view path,
                                           std::span<const OutputExtension> outputs);
// The usage problem of a name with none of the extensions: "out.jpg: the
// output must end in .bmp or .png".
std::string OutputExtensionProblem(const std::string& path,
                                   std::span<const OutputExtension> outputs);
// A picture, or in format Bdf a BDF font whose characters come from the
// table file (Windows-1252 when tablePath is empty).
int RunExport(const std::string& sourcePath, const std::string& picturePath, OutputFormat format,
              int font, const std::string& palettePath, const std::string& tablePath,
              std::ostream& err);
int RunImport(const std::string& picturePath, const std::string& fontPath, int font,
              std::ostream& err);
int RunPatch(const std::string& fontPath, const std::string& romPath, const std::string& patchPath,
             PatchFormat format, std::ostream& err);
// The game's screen after frames from a state, with the font file's fonts
// written into the ROM image in memory, as PNG: one picture, or with several
// frame counts one for each, named picture-060.png and so on.
struct ShotOptions {
  std::string statePath;
  std::vector<int> frames;  // ascending; empty: the default
  std::vector<KeyPress> presses;
  int scale = 1;
};
int RunShotCommand(const std::string& fontPath, const std::string& romPath,
                   const std::string& picturePath, const ShotOptions& options, std::ostream& err);
// The picture's name for one count of several: "out.png", 60 -> "out-060.png".
std::string ShotPictureName(const std::string& picturePath, int frames, int largestFrames);

// How the script commands read text and lay it out.
struct ScriptOptions {
  int font = 0;  // 0..2
  int boxWidth = TextBox::kDefaultWidth;
  int spacing = TextBox::kDefaultSpacing;
  int linesPerBox = 0;             // measure: 0 checks no boxes
  std::string tablePath;           // empty: Windows-1252
  std::string codesPath;           // empty: the built-in codes
  std::string newlineToken;        // wrap: empty breaks with the file's own line end
  std::string boxBreak;            // wrap: the box token that starts a new box, with linesPerBox
  std::string textLanguage;        // wrap: whose line-breaking rules; empty: Unicode's own
  std::optional<ScriptForm> form;  // nothing: as the script's first lines say
  std::string scriptPath;          // render: the script whose message to draw
  int line = 0;                    // render: the line of the script, 1-based
};
// Lists, in line order, each line of the script wider than the box, each
// line with characters that have no code and each box with too many lines
// on out, then, if there is any, fails with one line on err that counts them.
int RunMeasure(const std::string& fontPath, const std::string& textPath,
               const ScriptOptions& options, std::ostream& out, std::ostream& err);
int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              const ScriptOptions& options, std::ostream& err);
// Draws the message of options.scriptPath that holds options.line, its text
// boxes framed one under another.
int RunRenderMessage(const std::string& fontPath, const std::string& picturePath,
                     const ScriptOptions& options, std::ostream& err);
// Writes the script with its too-wide lines broken where Unicode's rules
// allow to output; lists the lines that still are (nowhere to break) as
// measure does and fails.
int RunWrap(const std::string& fontPath, const std::string& scriptPath,
            const std::string& outputPath, const ScriptOptions& options, std::ostream& out,
            std::ostream& err);

// Sets each char of the font with ink to its fitted width (gap 0..7).
int RunFitWidths(const std::string& fontPath, int font, int gap, std::ostream& err);
// Brings the glyphs of characters (UTF-8) from a face file into the font,
// all or none, or with a preview path writes a picture of them (a PNG or
// BMP by its name) and changes nothing. On err: a note of the baseline and
// size it chose, then a warning line for each glyph the cell cuts and for
// each set of letters that come out the same.
struct GlyphOptions {
  int font = 0;
  GlyphSettings settings;
  bool ownBaseline = false;  // the font's own baseline rather than settings.baseline
  bool fitSize = false;      // the largest size that fits rather than settings.size
  std::string tablePath;     // empty: Windows-1252
  std::string previewPath;   // empty: into the font file
};
int RunGlyphs(const std::string& fontPath, const std::string& facePath,
              const std::string& characters, const GlyphOptions& options, std::ostream& err);
// Writes a new font file: every char empty with width 0, the default palette.
// An existing file is refused unless force.
int RunNew(const std::string& fontPath, bool force, std::ostream& err);

}  // namespace kestrin
