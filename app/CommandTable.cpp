/*
 * Builds the table that describes the command line: for each command its name, operands, help,
 * options and the function that runs it. An entry ties a plain options struct to rules that read
 * the text of an option into a field of that struct, to an optional check over operands and
 * options together, and to a runner that hands the values on to a Run function. Some runners
 * dereference a format which the check has to have found first, so a check must pass before its
 * runner is called. The table is built on the first call of CommandTable and kept from then on,
 * and FindCommand returns pointers into it. The small helpers at the end read numbers, fill limits
 * into help texts and describe what the shell may complete.
 */
#include "app/CommandTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "app/CommandOptions.h"
#include "app/Commands.h"
#include "app/LayoutCommands.h"
#include "app/LayoutFontCommands.h"
#include "faces/GlyphImport.h"
#include "faces/SizeFit.h"
#include "font/FontStore.h"
#include "ops/Shot.h"
#include "rom/FontPatch.h"
#include "script/LineBreaks.h"
#include "script/TextBox.h"

namespace kestrin {

namespace {

using Operands = std::vector<std::string>;

// Each command's options, as read from the command line.
struct NoOptions {};
struct ImportOptions {
  // Counted from 0, so the default is the first font; AnyFontOption turns the number given into
  // this.
  int font = 0;
  std::string layout;  // empty: the font file's own
};
struct ExportOptions {
  int font = 0;
  std::string layout;   // empty: the font file's own, or the one that matches the ROM image
  std::string palette;  // empty: the font file's colours
  std::string table;    // for a BDF font; empty: Windows-1252
};
// glyphs and fit-widths, as given; GlyphSettings holds the defaults.
struct GlyphLineOptions {
  int font = 0;
  // Size, ink and gap start from a default GlyphSettings, so a command line without these options
  // and a GlyphSettings left alone mean the same.
  int size = GlyphSettings().size;
  // A flag beside size rather than a special size: with fit, size keeps the value it had, and both
  // go on to RunGlyphs.
  bool fitSize = false;  // --size fit
  int baseline = kOwnBaseline;
  int ink = GlyphSettings().ink;
  int gap = GlyphSettings().gap;
  bool advance = false;
  std::string table;    // empty: Windows-1252
  std::string preview;  // empty: into the font file

  // Lies below the 0 to kCellHeight that --baseline is declared with, so no row a user can give is
  // taken for it.
  static constexpr int kOwnBaseline = -1;  // no --baseline: the font's own
};
// insert, extract and patch: the layout the fonts go through.
struct LayoutLine {
  std::string layout;  // empty: the font file's own, or the one that matches the ROM image
};
struct NewOptions {
  bool force = false;
};
struct FindWidthsLine {
  std::string layout;
  // Unlike the font of export and import, this one is stored as given, so that a {default} in its
  // help can read 1; the runner of find-widths takes one off.
  int font = 1;  // counted from 1, as given
};
// Only a bound for reading the number: how many fonts there are depends on the layout, which is
// not known while the options are being read.
constexpr int kMostLayoutFonts = 1 << 16;
// Bounds a size given as a number; fit searches its own range, from kSmallestFitSize to
// kLargestFitSize.
constexpr int kLargestGlyphSize = 255;
constexpr int kLargestInk = 15;
// Comes to 216000 frames, and limits both the counts of --frames and the frame of a --press.
constexpr int kMostFrames = 60 * 60 * 60;  // an hour of the game

// What the operands are and how the shell completes them.
const Operand kFontFile{"<font file>", Files({"kft"})};
// Both operands are set up at start-up and copied into the entries by MakeTable, so CommandTable
// must not be called from the static initialisers of another file, which may run before these.
const Operand kRomFile{"<rom file>", Files({"gba"})};

// The files whose extensions name one of outputs.
Completion FilesOf(std::span<const OutputExtension> outputs) {
  // Starts from an empty list and joins the extensions with a bar. The substr drops the leading
  // dot, since completions are written without one: .bmp and .png would give bmp|png. An extension
  // must hold at least its dot, as substr(1) throws on an empty one. With no outputs the list
  // stays empty, the same value AnyFile gives.
  Completion files = Files({});
  for (const OutputExtension& output : outputs)
    files.choices += (files.choices.empty() ? "" : "|") + std::string(output.extension.substr(1));
  return files;
}

// Shared by the script commands, export and glyphs, so that --table is explained in the same words
// everywhere.
constexpr const char* kTableHelp =
    "Turn text into char codes, and char codes into characters, through a table file (.tbl); "
    "without one, Windows-1252 gives the codes.";

// Like the other checks here, returns nothing when all is well and otherwise the message to show.
// It reads operands[2] without a test, so the number of operands must be settled before it is
// called. The options parameter has no name because only the file name matters; it is there to fit
// the form of check that MakeCommand takes.
std::optional<std::string> PatchFileProblem(const Operands& operands, const LayoutLine&) {
  if (PatchFormatOf(operands[2])) return std::nullopt;
  return operands[2] + ": a patch file must end in .ips or .bps";
}

// The sheet's name ends in an extension export writes; a BDF font has no
// colours, and a picture no characters.
std::optional<std::string> ExportProblem(const Operands& operands, const ExportOptions& options) {
  // The format has to be known before anything else, because which options make sense depends on
  // it and the lines below dereference it.
  const auto format = OutputFormatOf(operands[1], kSheetOutputs);
  if (!format) return OutputExtensionProblem(operands[1], kSheetOutputs);
  const bool bdf = *format == OutputFormat::Bdf;
  // Each option belongs to one kind of output: font1.bdf with --palette is refused here and
  // font1.png with --table two lines on, rather than the option being silently ignored.
  if (bdf && !options.palette.empty())
    return "--palette is for pictures; a BDF font has no colours";
  if (!bdf && !options.table.empty()) return "--table is for a BDF font (.bdf), not a picture";
  return std::nullopt;
}

// The picture is the last operand of either form.
std::optional<std::string> RenderProblem(const Operands& operands, const ScriptOptions&) {
  // One form has three operands and the other two, so a fixed index of 2 would run past the end in
  // the script form. back() needs at least one operand to be there.
  if (OutputFormatOf(operands.back(), kPictureOutputs)) return std::nullopt;
  return OutputExtensionProblem(operands.back(), kPictureOutputs);
}

// --font of export and import: 1, 2 or 3 of the built-in game, or any font
// of a layout's, which the command checks once it knows the layout.
template <class Options>
OptionRule<Options> AnyFontOption(int Options::*field) {
  // The member pointer lets one rule serve both ExportOptions and ImportOptions. The completion
  // offers 1 to 3 only, while the reader below accepts larger numbers for layouts with more fonts.
  return {{"--font", "N",
           "The font to use, counted from 1: 1, 2 or 3 of the built-in game, or over the "
           "fonts of another layout and each one's instances, as `kestrin layouts` numbers "
           "them; 1 unless given.",
           Words("1 2 3")},
          [field](const std::string& text, Options& options) {
            const auto n = ReadNumber(text, 1, kMostFontNumbers);
            // Reached for 0, for text that is no number and for numbers above kMostFontNumbers; a
            // 7 gets through here even if the layout turns out to have fewer fonts.
            if (!n)
              return std::optional<std::string>("--font must be 1, 2 or 3, not '" + text + "'");
            // The user counts from 1 and the code from 0: --font 2 stores 1.
            options.*field = *n - 1;
            // An empty optional, meaning no problem. It is spelled out because a lambda without a
            // declared return type needs the same type in each return, and std::nullopt has
            // another type than the message above.
            return std::optional<std::string>();
          }};
}

// --layout of a command that reads or writes a ROM image's fonts.
template <class Options>
OptionRule<Options> LayoutOption(std::string Options::*field, const char* help) {
  // The text is stored as typed, whether it is a name or a path. Completion offers .toml files,
  // not the names of built-in layouts. The help is a parameter because the layout plays a
  // different part in each command.
  return FileOption("--layout", "NAME|FILE", Files({"toml"}), field, help);
}
constexpr const char* kRomLayoutHelp =
    "The layout the ROM image's fonts are read through: a built-in layout's name, as `kestrin "
    "layouts` lists it, or a layout description file (TOML); the built-in layout that matches "
    "the image (its size and game code) unless given.";
// For insert and patch, where the font file decides the layout if none is given; extract uses the
// text above, where the ROM image decides.
constexpr const char* kFontLayoutHelp =
    "The layout the fonts are written through: a built-in layout's name, as `kestrin layouts` "
    "lists it, or a layout description file (TOML), whose fonts must be of the font file's "
    "chars, cells and bit depths; unless given, the layout the font file carries (the built-in "
    "game's for a .kft of 74560 bytes), and the ROM image must be one it is for.";

// --format: how a script is read.
OptionRule<ScriptOptions> FormatOption() {
  return {
      {"--format", "plain|atlas",
       "How the script is read: as plain lines, or as an Atlas script. Without it a script whose "
       "first line that is neither blank nor a // comment is a # command is read as an Atlas "
       "script, and the summary on standard error says so.",
       Words("plain atlas")},
      [](const std::string& text, ScriptOptions& options) {
        // Stored before it is tested, so a wrong name leaves form empty, the same state as no
        // --format at all, in which the script's first line decides. The error returned below
        // therefore has to end the command.
        options.form = ScriptFormNamed(text);
        if (!options.form)
          return std::optional<std::string>("--format must be plain or atlas, not '" + text + "'");
        return std::optional<std::string>();
      }};
}

// --text-lang: a language whose line-breaking rules libunibreak tailors.
OptionRule<ScriptOptions> TextLanguageOption() {
  // Joined with spaces, the form Words expects. The completion and the error message both draw on
  // TextLanguages, so a language added there shows up in both without a change here.
  std::string words;
  for (const std::string_view code : TextLanguages())
    words += (words.empty() ? "" : " ") + std::string(code);
  return {{"--text-lang", "CODE",
           "Break lines by the rules of this language, where they differ from Unicode's own: "
           "French guillemets stay with their words with fr, and zh, ja and ko take "
           "ambiguous-width characters as ideographs. None unless given.",
           Words(words)},
          [](const std::string& text, ScriptOptions& options) {
            if (!IsTextLanguage(text)) {
              // Built only when the code is refused, and with commas, as this list is for a reader
              // and the one above for the shell.
              std::string codes;
              for (const std::string_view code : TextLanguages())
                codes += (codes.empty() ? "" : ", ") + std::string(code);
              return std::optional<std::string>("--text-lang must be one of " + codes + ", not '" +
                                                text + "'");
            }
            // Set only after the code has been recognised, so a refused one leaves the field as it
            // was.
            options.textLanguage = text;
            return std::optional<std::string>();
          }};
}

// The two options are only of use together: how many lines fit, and what to write when they are
// full. --lines-per-box 2 alone is refused, --box-break alone is refused, and both or neither
// pass. A linesPerBox of 0 stands for not given, which holds as long as the smallest value wrap
// accepts, TextBox::kMinLines, is above 0.
std::optional<std::string> WrapProblem(const Operands&, const ScriptOptions& options) {
  if (options.linesPerBox > 0 && options.boxBreak.empty())
    return std::optional<std::string>(
        "--lines-per-box needs --box-break, the box token to start "
        "a new box with");
  if (!options.boxBreak.empty() && options.linesPerBox == 0)
    return std::optional<std::string>("--box-break needs --lines-per-box");
  return std::nullopt;
}

// --size: fit, or a number of pixels.
OptionRule<GlyphLineOptions> GlyphSizeOption() {
  // Put together from the constants that the reader and the search use, so the limits in the help
  // follow when a constant changes.
  const std::string help =
      "The size of an outline face in pixels, from 1 to " + std::to_string(kLargestGlyphSize) +
      "; " + std::to_string(GlyphSettings().size) +
      " unless given. `fit` chooses the largest size from " + std::to_string(kSmallestFitSize) +
      " to " + std::to_string(kLargestFitSize) +
      " (for a bitmap face, the largest of its own sizes) at which every glyph stands inside the "
      "cell on the baseline and no two come out the same, and names it on standard error; when "
      "none does, the command names the letters that stand in the way at the size that comes "
      "closest and changes nothing (exit 1).";
  return {{"--size", "PX|fit", help, Words("fit")},
          [](const std::string& text, GlyphLineOptions& options) {
            // Looked for first, because ReadNumber would refuse the word like any other text
            // without digits.
            if (text == "fit") {
              options.fitSize = true;
              return std::optional<std::string>();
            }
            // Takes 1 and 255 but refuses 0, 256 and 12px, since the whole text has to be a number
            // in the range.
            const auto n = ReadNumber(text, 1, kLargestGlyphSize);
            if (!n)
              return std::optional<std::string>(
                  "--size must be fit or a number of pixels from 1 to " +
                  std::to_string(kLargestGlyphSize) + ", not '" + text + "'");
            options.size = *n;
            return std::optional<std::string>();
          }};
}

// The preview is a picture, by its name.
std::optional<std::string> GlyphsProblem(const Operands&, const GlyphLineOptions& options) {
  // No preview is no problem, as the glyphs then go into the font file. Otherwise the name must
  // end in an extension of kPictureOutputs, which leaves out BDF.
  if (options.preview.empty() || OutputFormatOf(options.preview, kPictureOutputs))
    return std::nullopt;
  return OutputExtensionProblem(options.preview, kPictureOutputs);
}

// The options the script commands share.
OptionRule<ScriptOptions> BoxWidthOption() {
  // This and the builders below return a new rule on each call, so every command that uses one
  // owns its copy. {range} and {default} are the fields FillInHelp replaces, which keeps the
  // numbers out of the wording.
  return PixelsOption("--box-width", TextBox::kMinWidth, TextBox::kMaxWidth,
                      &ScriptOptions::boxWidth,
                      "The width of the text box in pixels, {range}; {default} unless given.");
}
OptionRule<ScriptOptions> SpacingOption() {
  return PixelsOption("--spacing", TextBox::kMinSpacing, TextBox::kMaxSpacing,
                      &ScriptOptions::spacing,
                      "Pixels between two chars, {range}; {default} unless given.");
}
OptionRule<ScriptOptions> ScriptTableOption() {
  return FileOption("--table", "FILE", Files({"tbl"}), &ScriptOptions::tablePath, kTableHelp);
}
OptionRule<ScriptOptions> CodesOption() {
  // Offers every file, since a codes file has no extension of its own.
  return FileOption("--codes", "FILE", AnyFile(), &ScriptOptions::codesPath,
                    "The script's control codes and their widths, from a codes file: one "
                    "\"TOKEN VALUE\" a line, VALUE a width in pixels, `newline` or `box` (a new "
                    "text box); \"\\n\" is a newline token unless the file says otherwise.");
}
// measure lists a box of more lines, render frames it; wrap breaks it.
OptionRule<ScriptOptions> CheckedLinesPerBoxOption() {
  // Starts at 0, which turns the check off. The wrap command has a separate rule for the same
  // option name and field, starting at TextBox::kMinLines, because there the number decides where
  // a new box begins; the two must not be merged.
  return NumberOption("--lines-per-box", 0, TextBox::kMaxLines, &ScriptOptions::linesPerBox,
                      "How many lines a text box holds, {range}: `measure` lists the boxes with "
                      "more, and `render` frames them in palette index 2. 0, the default, checks "
                      "no boxes.");
}

// --frames: one count, or several separated by commas, taken in order.
OptionRule<ShotOptions> FramesOption() {
  // Used in the help and again in the error message. The lambda captures it by value because it is
  // called long after this function has returned.
  const std::string range = "from 0 to " + std::to_string(kMostFrames);
  return {{"--frames", "N[,N...]",
           "How many frames the game runs from the state before its screen is taken, " + range +
               "; " + std::to_string(kDefaultShotFrames) +
               " (2 seconds) unless given. Several counts separated by commas write one picture "
               "each, the count in its name: shot-060.png, shot-120.png."},
          [range](const std::string& text, ShotOptions& options) {
            std::vector<int> frames;
            // Runs while start is at most the size, not less than it, so that the empty piece
            // after a trailing comma is still read and refused: in 60, the second piece starts at
            // 3, which is the size. For the same reason an empty text is refused rather than
            // giving an empty list.
            for (std::size_t start = 0; start <= text.size();) {
              // Without another comma find returns npos, and min turns that into the end of the
              // text, so the last piece needs no special case.
              const std::size_t comma = std::min(text.find(',', start), text.size());
              const auto n =
                  ReadNumber(std::string_view(text).substr(start, comma - start), 0, kMostFrames);
              if (!n)
                return std::optional<std::string>("--frames must be numbers of frames " + range +
                                                  " separated by commas, not '" + text + "'");
              frames.push_back(*n);
              // Steps over the comma. After the last piece this is one more than the size, which
              // ends the loop: 60,120 gives pieces at 0 and 3, then start becomes 7 with a size of
              // 6.
              start = comma + 1;
            }
            // unique removes only equal neighbours, so the sort has to come first: 120,60,120
            // becomes 60,120. The command can rely on rising counts with no repeats, and hence on
            // one picture for each count.
            std::sort(frames.begin(), frames.end());
            frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
            // Replaces the whole list, the default included, where --press adds to its list.
            options.frames = std::move(frames);
            return std::optional<std::string>();
          }};
}

// --press: a key pressed at a frame, as often as given.
OptionRule<ShotOptions> PressOption() {
  // Kept in a variable rather than returned at once, so that its description can be changed below.
  OptionRule<ShotOptions> rule{
      {"--press", "KEY@FRAME",
       "Press a key once FRAME frames have run (it is held for " + std::to_string(kPressFrames) +
           " frames); KEY is one of " + GameKeyNames() +
           ". Give it again for each press: --press A@30 --press DOWN@90."},
      [](const std::string& text, ShotOptions& options) {
        // Reads key and frame together and gives no value if either is wrong, which is why the
        // message below explains both parts.
        const auto press = ReadKeyPress(text, kMostFrames);
        if (!press)
          return std::optional<std::string>("--press must be KEY@FRAME, KEY one of " +
                                            GameKeyNames() + " and FRAME a number from 0 to " +
                                            std::to_string(kMostFrames) + ", not '" + text + "'");
        // Added in the order given on the command line; nothing here sorts the presses by frame.
        options.presses.push_back(*press);
        return std::optional<std::string>();
      }};
  // Marks the option as one that may be given more than once, which the push_back above is written
  // for.
  rule.about.repeats = true;
  return rule;
}

// The save state is written as an option but is required, and an empty path means it was not
// given. It is tested before the picture's name, so when both are wrong the missing state is the
// one reported.
std::optional<std::string> ShotProblem(const Operands& operands, const ShotOptions& options) {
  if (options.statePath.empty())
    return std::optional<std::string>("'shot' needs '--state', the save state to start from");
  // An unknown extension gives an empty optional, which is unequal to any format, so one
  // comparison sends both shot.bmp and shot.txt to the message below.
  if (OutputFormatOf(operands[2], kPictureOutputs) == OutputFormat::Png) return std::nullopt;
  return operands[2] + ": the output must end in .png";
}

// Each call of MakeCommand gets a description, the option rules, a runner and, for some commands,
// a check. Its type argument is the struct that the rules fill and the runner reads, so all of
// them must name the same one. The runners index their operands without a test: the order in
// .operands fixes what a[0], a[1] and a[2] are, and a list of operands that changes needs its
// runner and check changed with it.
std::vector<CommandEntry> MakeTable() {
  std::vector<CommandEntry> table;
  // The one entry with an alias: FindCommand returns it for -i as well as for insert.
  table.push_back(MakeCommand<LayoutLine>(
      {.name = "insert",
       .alias = "-i",
       .operands = {kFontFile, kRomFile},
       .summary = "Write the fonts of a font file into a ROM image, through the layout the file\n"
                  "carries (the built-in game's three fonts for a .kft) or the one given.",
       .example = "kestrin insert font.kft game.gba"},
      {LayoutOption(&LayoutLine::layout, kFontLayoutHelp)},
      [](const Operands& a, const LayoutLine& o, std::ostream&, std::ostream& err) {
        // An empty layout is passed on as it is; which layout that means is settled in
        // RunInsertThrough.
        return RunInsertThrough(a[0], a[1], o.layout, err);
      }));
  table.push_back(MakeCommand<LayoutLine>(
      {.name = "extract",
       .operands = {kRomFile, kFontFile},
       .summary = "Read the fonts of a ROM image into a new font file, through the layout given\n"
                  "or the built-in one that matches the image: a .kft of the built-in game's\n"
                  "three fonts, or for another layout a font file that carries it.",
       .example = "kestrin extract game.gba font.kft --layout game.toml"},
      {LayoutOption(&LayoutLine::layout, kRomLayoutHelp)},
      [](const Operands& a, const LayoutLine& o, std::ostream&, std::ostream& err) {
        // The operands stand the other way round from insert: a[0] is the ROM image that is read
        // and a[1] the font file that is written.
        return RunExtractThrough(a[0], a[1], o.layout, err);
      }));
  table.push_back(MakeCommand<ExportOptions>(
      {.name = "export",
       .operands = {{"<font file|rom file>", Files({"kft", "gba"})},
                    {"<picture>", FilesOf(kSheetOutputs)}},
       .summary = "Write one font as a sheet of 16 cells a row (128 x 192 for the built-in\n"
                  "game's), BMP or PNG by the picture's extension, with the colours of a palette\n"
                  "file (.act, .rgb, .pal or .gpl) if given; or, for a name ending in .bdf, as a\n"
                  "BDF font of 2 bits a pixel (the built-in game's fonts only).",
       .example = "kestrin export font.kft font1.png --font 1"},
      {AnyFontOption(&ExportOptions::font),
       LayoutOption(&ExportOptions::layout,
                    "The layout a ROM image's fonts are read through: a built-in layout's name, "
                    "as `kestrin layouts` lists it, or a layout description file (TOML); the "
                    "built-in layout that matches the image unless given. A font file carries "
                    "its own, with which a layout given must agree."),
       FileOption("--palette", "FILE", Files({"act", "rgb", "pal", "gpl"}), &ExportOptions::palette,
                  "The colours of the sheet: a Photoshop colour table (.act), a GBA palette "
                  "(.rgb), a JASC-PAL palette (.pal) or a GIMP palette (.gpl)."),
       FileOption("--table", "FILE", Files({"tbl"}), &ExportOptions::table, kTableHelp)},
      [](const Operands& a, const ExportOptions& o, std::ostream&, std::ostream& err) {
        // The format is dereferenced without a test because ExportProblem has refused every name
        // that has none. Both must look the name up in the same list, kSheetOutputs, or the
        // dereference could meet an empty optional.
        return RunExportThrough(a[0], a[1], *OutputFormatOf(a[1], kSheetOutputs), o.font, o.palette,
                                o.table, o.layout, err);
      },
      ExportProblem));
  table.push_back(MakeCommand<ImportOptions>(
      {.name = "import",
       .operands = {{"<picture>", FilesOf(kPictureOutputs)}, kFontFile},
       .summary = "Read a sheet (BMP or PNG, as export writes it) into one font of a font file;\n"
                  "widths are kept.",
       .example = "kestrin import font1.png font.kft --font 1"},
      {AnyFontOption(&ImportOptions::font),
       LayoutOption(&ImportOptions::layout,
                    "A layout the font file's fonts must agree with (a built-in layout's name or "
                    "a description file); the file keeps its own.")},
      [](const Operands& a, const ImportOptions& o, std::ostream&, std::ostream& err) {
        // This entry has no check: the extensions in its operands only guide completion, and the
        // picture's name goes on as typed.
        return RunImportThrough(a[0], a[1], o.font, o.layout, err);
      }));
  table.push_back(MakeCommand<LayoutLine>(
      {.name = "patch",
       .operands = {kFontFile, kRomFile, {"<patch file>", Files({"ips", "bps"})}},
       .summary = "Write an IPS or BPS patch (by the extension) that inserts the fonts.",
       .example = "kestrin patch font.kft game.gba fonts.bps"},
      {LayoutOption(&LayoutLine::layout, kFontLayoutHelp)},
      [](const Operands& a, const LayoutLine& o, std::ostream&, std::ostream& err) {
        // Relies on PatchFileProblem in the same way as export on its check: the same operand has
        // already been found to have a patch format.
        return RunPatchThrough(a[0], a[1], a[2], *PatchFormatOf(a[2]), o.layout, err);
      },
      PatchFileProblem));
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "measure",
       .operands = {kFontFile, {"<text file>", AnyFile()}},
       .summary =
           "List every line of a UTF-8 script wider than the box (240 pixels unless given),\n"
           "every line with characters that have no code or that the font has not drawn,\n"
           "and, with --lines-per-box, every text box with more lines than fit. A script\n"
           "whose first line (after comments) is a # command is read as an Atlas script\n"
           "unless --format plain is given.",
       .example = "kestrin measure font.kft script.txt --table game.tbl --lines-per-box 2"},
      {FontOption("N", &ScriptOptions::font), BoxWidthOption(), SpacingOption(),
       ScriptTableOption(), CodesOption(), CheckedLinesPerBoxOption(), FormatOption()},
      [](const Operands& a, const ScriptOptions& o, std::ostream& out, std::ostream& err) {
        return RunMeasure(a[0], a[1], o, out, err);
      }));
  // The only command with a second form. Without --script the operands are font file, text and
  // picture; with it the text falls away and two remain. The options listed under otherForm are
  // the ones IsFormOption answers for.
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "render",
       .operands = {kFontFile, {"<text>"}, {"<picture>", FilesOf(kPictureOutputs)}},
       .summary =
           "Draw the text in the font as an indexed PNG (a BMP for a .bmp name); \"\\n\"\n"
           "starts a new line. With --script, draw the message (up to an end code) that holds\n"
           "line N of the script, read as measure reads it: its text boxes one under another,\n"
           "each framed in palette index 1 (2 for a box of more than --lines-per-box lines),\n"
           "a line wider than the box drawn whole, across the frame.",
       .example = "kestrin render font.kft \"Hello\\nworld\" hello.png",
       .otherForm =
           CommandForm{
               .operands = {kFontFile, {"<picture>", FilesOf(kPictureOutputs)}},
               .options = {"--script", "--line", "--box-width", "--lines-per-box", "--format"},
               .needed = 2,
               .example = "kestrin render font.kft msg.png --script script.txt --line 12"}},
      {FileOption("--script", "FILE", AnyFile(), &ScriptOptions::scriptPath,
                  "Draw a message of this script rather than a text given as an argument; "
                  "needs `--line`."),
       NumberOption("--line", 1, std::numeric_limits<int>::max(), &ScriptOptions::line,
                    "The line of the script file, counted from 1, whose message to draw."),
       BoxWidthOption(), CheckedLinesPerBoxOption(), FormatOption(),
       FontOption("N", &ScriptOptions::font), SpacingOption(), ScriptTableOption(), CodesOption()},
      [](const Operands& a, const ScriptOptions& o, std::ostream&, std::ostream& err) {
        // The script path alone tells the two forms apart. It has to be tested first, since in the
        // script form a[1] is already the picture and there is no a[2] to read.
        if (!o.scriptPath.empty()) return RunRenderMessage(a[0], a[1], o, err);
        return RunRender(a[0], a[1], a[2], o, err);
      },
      RenderProblem));
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "wrap",
       .operands = {kFontFile, {"<script>", AnyFile()}, {"<output>", AnyFile()}},
       .summary =
           "Break every line wider than the box where Unicode's line-breaking rules allow\n"
           "(in place of the spaces there; between two ideographs), as many words to a line\n"
           "as fit, and write the script to output; what is wider than the box with nowhere\n"
           "to break is listed as measure lists it (exit code 1). The break is the file's own\n"
           "line end, or TOKEN, a newline token of the codes or a line-break entry of the\n"
           "table; in an Atlas script the table's line-break entry and a line end. With\n"
           "--lines-per-box, the break that starts a message's line N + 1 is --box-break, a\n"
           "box token. --text-lang CODE applies a language's own rules (fr, ja, zh, ...).",
       .example = "kestrin wrap font.kft script.txt wrapped.txt --box-width 224"},
      {FontOption("N", &ScriptOptions::font), BoxWidthOption(), SpacingOption(),
       ScriptTableOption(), CodesOption(),
       TextOption("--newline", "TOKEN", &ScriptOptions::newlineToken,
                  "Write this token where a line is broken, instead of a line break. It must "
                  "be a `newline` token of the codes (such as the built-in \\n), or the text of a "
                  "line-break entry of the table (*FE=<br>)."),
       NumberOption("--lines-per-box", TextBox::kMinLines, TextBox::kMaxLines,
                    &ScriptOptions::linesPerBox,
                    "How many lines a text box holds, {range}, with `--box-break`: a message "
                    "with more goes on in a new box."),
       TextOption("--box-break", "TOKEN", &ScriptOptions::boxBreak,
                  "The box token of the codes that starts a new box, with `--lines-per-box`."),
       FormatOption(), TextLanguageOption()},
      [](const Operands& a, const ScriptOptions& o, std::ostream& out, std::ostream& err) {
        // The check covers only whether the two box options come together. Whether a token is one
        // of the codes depends on the contents of the codes file and the table, which a check does
        // not receive, so the tokens go on as plain text.
        return RunWrap(a[0], a[1], a[2], o, out, err);
      },
      WrapProblem));
  table.push_back(MakeCommand<NewOptions>(
      {.name = "new",
       .operands = {kFontFile},
       .summary = "Write a new font file: every char of the three fonts empty with width 0, and\n"
                  "the default palette. An existing file is replaced only with --force.",
       .example = "kestrin new font.kft"},
      {FlagOption("--force", &NewOptions::force, "Replace a file that exists already.")},
      [](const Operands& a, const NewOptions& o, std::ostream&, std::ostream& err) {
        // The flag is only passed along; whether the file exists is not looked at here.
        return RunNew(a[0], o.force, err);
      }));
  // Made once and copied into both glyphs and fit-widths, so that the two agree on the range and
  // default of --gap.
  const OptionRule<GlyphLineOptions> gap =
      PixelsOption("--gap", 0, kWidestGap, &GlyphLineOptions::gap,
                   "The pixels added after a char's rightmost column of ink, {range}; {default} "
                   "unless given.");
  table.push_back(MakeCommand<GlyphLineOptions>(
      {.name = "glyphs",
       .operands = {kFontFile,
                    {"<face file>", Files({"ttf", "otf", "ttc", "otc", "woff", "woff2", "pfb",
                                           "pfa", "bdf", "pcf", "pcf.gz", "fnt", "fon"})},
                    {"<characters>"}},
       .summary =
           "Draw the characters' glyphs from a font file FreeType reads (TrueType,\n"
           "OpenType, BDF, PCF) into the chars of their codes: outlines at --size\n"
           "pixels (12; fit: the largest from 6 to 16 at which every glyph fits the cell\n"
           "and no two are alike), standing on row --baseline (the font's own, or 9), set\n"
           "pixels of value --ink (1); each width fitted with a gap of --gap pixels (1),\n"
           "or with --advance the glyph's advance. With --preview, the font file stays as\n"
           "it is and a picture (PNG or BMP) shows the new chars beside their base letters.\n"
           "Glyphs cut by the cell and letters that come out the same give warnings.",
       .example = "kestrin glyphs font.kft DejaVuSans.ttf \"ąęłż\" --table polish.tbl --size fit"},
      {FontOption("N", &GlyphLineOptions::font), GlyphSizeOption(),
       RangeOption("--baseline", "ROW", "a row", 0, kCellHeight, &GlyphLineOptions::baseline,
                   "The row of the cell the glyphs stand on, {range} counted from the top; the "
                   "font's own unless given."),
       RangeOption("--ink", "V", "a pixel value", 1, kLargestInk, &GlyphLineOptions::ink,
                   "The pixel value of a set pixel of an outline or 1-bit glyph, {range}; "
                   "{default} unless given."),
       gap,
       FlagOption("--advance", &GlyphLineOptions::advance,
                  "Give each char its glyph's advance as its width rather than a fitted one."),
       FileOption("--table", "FILE", Files({"tbl"}), &GlyphLineOptions::table, kTableHelp),
       FileOption("--preview", "PICTURE", FilesOf(kPictureOutputs), &GlyphLineOptions::preview,
                  "Change nothing; write a picture (PNG or BMP by its name) of the chars as they "
                  "would come in, 4 times their size, each beside the font's char of its base "
                  "letter (É beside E, ł beside l), with a red bar of its width under each cell, "
                  "a red frame round a cut one and the baseline as a red line.")},
      [](const Operands& a, const GlyphLineOptions& o, std::ostream&, std::ostream& err) {
        // Translates the options as typed into the form RunGlyphs takes, where the settings for
        // drawing are kept apart from the choices about baseline, size search and files.
        GlyphOptions options;
        options.font = o.font;
        // Worked out before the settings, because their baseline depends on it.
        options.ownBaseline = o.baseline == GlyphLineOptions::kOwnBaseline;
        options.fitSize = o.fitSize;
        // The marker -1 must not get into the settings as a row. Without --baseline they hold
        // kDefaultBaseline and ownBaseline is true; with --baseline 10 they hold 10 and it is
        // false.
        options.settings = {.size = o.size,
                            .baseline = options.ownBaseline ? kDefaultBaseline : o.baseline,
                            .ink = o.ink,
                            .gap = o.gap,
                            .advance = o.advance};
        options.tablePath = o.table;
        options.previewPath = o.preview;
        return RunGlyphs(a[0], a[1], a[2], options, err);
      },
      GlyphsProblem));
  // Uses GlyphLineOptions although it needs only font and gap, because the gap rule it shares with
  // glyphs writes into that struct. The other fields keep their defaults and are not read.
  table.push_back(MakeCommand<GlyphLineOptions>(
      {.name = "fit-widths",
       .operands = {kFontFile},
       .summary = "Set the width of every char with ink to 1 + its rightmost column with ink,\n"
                  "plus --gap pixels (1); chars with no ink keep their widths.",
       .example = "kestrin fit-widths font.kft --font 2"},
      {FontOption("N", &GlyphLineOptions::font), gap},
      [](const Operands& a, const GlyphLineOptions& o, std::ostream&, std::ostream& err) {
        return RunFitWidths(a[0], o.font, o.gap, err);
      }));
  // Takes neither operands nor options; NoOptions is there because MakeCommand needs a struct to
  // be made for.
  table.push_back(MakeCommand<NoOptions>(
      {.name = "layouts",
       .summary = "List the layouts built in: for each, the ROM images it matches (least size,\n"
                  "game code) and its fonts' chars, cell, bit depth, instances, glyphs and widths.",
       .example = "kestrin layouts"},
      {}, [](const Operands&, const NoOptions&, std::ostream& out, std::ostream& err) {
        return RunLayouts(out, err);
      }));
  table.push_back(MakeCommand<FindWidthsLine>(
      {.name = "find-widths",
       .operands = {kRomFile},
       .summary =
           "Read a font's glyphs through a layout and list the places in the ROM image whose\n"
           "bytes follow their ink widths (a byte or a nibble a char, the ink width plus 0\n"
           "to 3) for at least 90% of the drawn chars: offset, form and agreement, one a\n"
           "line, best first. Finding none is exit code 1.",
       .example = "kestrin find-widths game.gba --layout game.toml --font 2"},
      {FileOption("--layout", "NAME|FILE", Files({"toml"}), &FindWidthsLine::layout,
                  "The layout the glyphs are read through: a built-in layout's name, as "
                  "`kestrin layouts` lists it, or a layout description file (TOML); the built-in "
                  "layout that matches the ROM image (its size and game code) unless given."),
       NumberOption("--font", 1, kMostLayoutFonts, &FindWidthsLine::font,
                    "The font, counted from 1 over the layout's fonts and each one's "
                    "instances, as `kestrin layouts` numbers them; {default} unless given.")},
      [](const Operands& a, const FindWidthsLine& o, std::ostream& out, std::ostream& err) {
        // Goes from the user's count to the code's: --font 2 asks for font 1 counted from 0.
        return RunFindWidths(a[0], o.layout, o.font - 1, out, err);
      }));
  table.push_back(MakeCommand<ShotOptions>(
      {.name = "shot",
       .operands = {kFontFile, kRomFile, {"<picture>", Files({"png"})}},
       .summary = "Run the game from a save state of mGBA with the font file's fonts written into\n"
                  "its ROM image (in memory: the file is not changed) and write its screen after\n"
                  "--frames frames (120) as a PNG picture, --scale times as large.",
       .example = "kestrin shot font.kft game.gba shot.png --state game.ss1 --press A@30"},
      {FileOption("--state", "FILE",
                  Files({"ss0", "ss1", "ss2", "ss3", "ss4", "ss5", "ss6", "ss7", "ss8", "ss9"}),
                  &ShotOptions::statePath,
                  "The save state to start from, as mGBA saves it (.ss1 to .ss9, with its "
                  "screen or without); it must be of the same game. Needed."),
       FramesOption(), PressOption(),
       RangeOption("--scale", "S", "a number", 1, kLargestShotScale, &ShotOptions::scale,
                   "Each of the game's pixels as a square of S x S, {range}; {default} unless "
                   "given.")},
      [](const Operands& a, const ShotOptions& o, std::ostream&, std::ostream& err) {
        // By now ShotProblem has made sure of a save state and of a .png name, and FramesOption
        // has put the counts in order.
        return RunShotCommand(a[0], a[1], a[2], o, err);
      },
      ShotProblem));
  return table;
}

}  // namespace

// Works on its own copy of the text. With the limits 1 and 15 and the initial value 1, "{range};
// {default} unless given." becomes "from 1 to 15; 1 unless given."
std::string FillInHelp(std::string help, int lowest, int highest, int initial) {
  const auto fill = [&help](std::string_view field, const std::string& value) {
    // Replaces the first occurrence only, and a help text without the field is left as it is. A
    // text that names a field twice would keep the second one in braces.
    if (const auto at = help.find(field); at != std::string::npos)
      help.replace(at, field.size(), value);
  };
  fill("{range}", "from " + std::to_string(lowest) + " to " + std::to_string(highest));
  fill("{default}", std::to_string(initial));
  return help;
}

// Takes the words in one string with spaces between them, as in "plain atlas", so a single word
// cannot contain a space.
Completion Words(std::string words) {
  return {Completion::Kind::Words, std::move(words)};
}

// Extensions are given without their dot and joined with a bar: kft and gba become kft|gba. The
// bar goes in only when something already stands before it, so there is none at either end.
Completion Files(std::initializer_list<std::string_view> extensions) {
  Completion files{Completion::Kind::Files, ""};
  for (const std::string_view extension : extensions)
    files.choices += (files.choices.empty() ? "" : "|") + std::string(extension);
  return files;
}

// The same value as Files with an empty list, under a name that says what is meant where an
// operand or option takes a file of any kind.
Completion AnyFile() {
  return {Completion::Kind::Files, ""};
}

// Accepts a text only if all of it is a decimal number between lowest and highest, both included.
// Whatever the reason for refusing, the result is the same empty optional, so the message is left
// to the caller, who knows the option. Leading zeros are allowed: 007 reads as 7.
std::optional<int> ReadNumber(std::string_view text, int lowest, int highest) {
  // from_chars takes a minus sign too; a number here has digits alone.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  // The end comes from the length because a string_view need not end in a zero byte: for --frames
  // 60,120 the first piece is followed directly by the comma and the next number.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // All the conditions are needed. 12px stops before the end. A number too large for an int leaves
  // value at 0 with stop at the end, so where lowest is 0 the error is all that tells it from a
  // real 0.
  if (error != std::errc() || stop != end || value < lowest || value > highest) return std::nullopt;
  return value;
}

// Compares whole names, so the text must be the option alone, without a value attached. Returns
// null for an option this command does not have; otherwise the pointer leads into the entry and is
// good for as long as the entry is.
const OptionHelp* CommandEntry::Option(std::string_view given) const {
  for (const auto& option : options)
    if (given == option.name) return &option;
  return nullptr;
}

// False for every command without a second form. For render it is true for --script and
// --box-width but false for --font, which is absent from the form's list though the command
// accepts it.
bool CommandEntry::IsFormOption(std::string_view option) const {
  if (!otherForm) return false;
  const auto& own = otherForm->options;
  // One side is a string_view, so this compares characters and not the addresses of the two
  // strings.
  return std::any_of(own.begin(), own.end(), [option](const char* o) { return option == o; });
}

const std::vector<CommandEntry>& CommandTable() {
  // A local static is built once, on the first call, even if several threads make it together. The
  // vector is const and lives until the program ends, so pointers to its entries and their options
  // may be kept.
  static const std::vector<CommandEntry> table = MakeTable();
  return table;
}

// Matches the exact name, with case counting, and returns null for a name no entry has, which the
// caller must test for. The alias is a null pointer in entries without one, so it is tested before
// the comparison: comparing a string with a null pointer is undefined.
const CommandEntry* FindCommand(const std::string& name) {
  for (const CommandEntry& entry : CommandTable())
    if (name == entry.name || (entry.alias && name == entry.alias)) return &entry;
  return nullptr;
}

// Options of the program rather than of one command, so Option of an entry does not find them
// here. forCommands is set on --help and --, which also have a meaning after a command's name, and
// left unset on --version and --lang. As with the command table, the list is built on first use
// and stays in place.
const std::vector<ProgramOption>& ProgramOptions() {
  static const std::vector<ProgramOption> options = {
      {.names = {"-h", "--help"},
       .help = "Show the help, then exit: every command with its usage and an example, or "
               "after a command's name, that command's usage and options.",
       .forCommands = true},
      {.names = {"--version"}, .help = "Show the version, then exit."},
      {.names = {"--lang"},
       .shown = "CODE",
       .help = "The editor's language (en for English); the system's unless given. The "
               "editor's Help menu lists the languages. The command line speaks English only, "
               "whatever the language, for the scripts that read its messages."},
      {.names = {"--"},
       .help = "End the options: every argument after it is a file name or text, even one "
               "that starts with \"--\".",
       .forCommands = true},
  };
  return options;
}

}  // namespace kestrin
