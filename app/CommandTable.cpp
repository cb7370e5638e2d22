#include "app/CommandTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "app/CommandOptions.h"
#include "app/Commands.h"
#include "faces/GlyphImport.h"
#include "font/FontStore.h"
#include "rom/FontPatch.h"
#include "script/LineBreaks.h"

namespace kestrin {

namespace {

using Operands = std::vector<std::string>;

// Each command's options, as read from the command line.
struct NoOptions {};
struct ImportOptions {
  int font = 0;
};
struct ExportOptions {
  int font = 0;
  std::string palette;  // empty: the font file's colours
  std::string table;    // for a BDF font; empty: Windows-1252
};
// glyphs and fit-widths, as given; GlyphSettings holds the defaults.
struct GlyphLineOptions {
  int font = 0;
  int size = GlyphSettings().size;
  bool fitSize = false;  // --size fit
  int baseline = kOwnBaseline;
  int ink = GlyphSettings().ink;
  int gap = GlyphSettings().gap;
  bool advance = false;
  std::string table;    // empty: Windows-1252
  std::string preview;  // empty: into the font file

  static constexpr int kOwnBaseline = -1;  // no --baseline: the font's own
};
struct NewOptions {
  bool force = false;
};
constexpr int kLargestGlyphSize = 255;
constexpr int kLargestInk = 15;
constexpr int kWidestBox = 1 << 20;
constexpr int kWidestSpacing = 255;
constexpr int kMostLinesPerBox = 255;
// A command's line in --help goes on, under its first operand, rather than
// grow wider than this.
constexpr std::size_t kHelpLineWidth = 87;

std::optional<std::string> PatchFileProblem(const Operands& operands, const NoOptions&) {
  if (PatchFormatOf(operands[2])) return std::nullopt;
  return operands[2] + ": a patch file must end in .ips or .bps";
}

// The sheet's name ends in an extension export writes; a BDF font has no
// colours, and a picture no characters.
std::optional<std::string> ExportProblem(const Operands& operands, const ExportOptions& options) {
  const auto format = OutputFormatOf(operands[1], kSheetOutputs);
  if (!format) return OutputExtensionProblem(operands[1], kSheetOutputs);
  const bool bdf = *format == OutputFormat::Bdf;
  if (bdf && !options.palette.empty())
    return "--palette is for pictures; a BDF font has no colours";
  if (!bdf && !options.table.empty()) return "--table is for a BDF font (.bdf), not a picture";
  return std::nullopt;
}

// The picture is the last operand of either form.
std::optional<std::string> RenderProblem(const Operands& operands, const ScriptOptions&) {
  if (OutputFormatOf(operands.back(), kPictureOutputs)) return std::nullopt;
  return OutputExtensionProblem(operands.back(), kPictureOutputs);
}

// --format: how a script is read.
OptionRule<ScriptOptions> FormatOption() {
  return {
      "--format", "plain|atlas", [](const std::string& text, ScriptOptions& options) {
        options.form = ScriptFormNamed(text);
        if (!options.form)
          return std::optional<std::string>("--format must be plain or atlas, not '" + text + "'");
        return std::optional<std::string>();
      }};
}

// --text-lang: a language whose line-breaking rules libunibreak tailors.
OptionRule<ScriptOptions> TextLanguageOption() {
  return {"--text-lang", "CODE", [](const std::string& text, ScriptOptions& options) {
            if (!IsTextLanguage(text)) {
              std::string codes;
              for (const std::string_view code : TextLanguages())
                codes += (codes.empty() ? "" : ", ") + std::string(code);
              return std::optional<std::string>("--text-lang must be one of " + codes + ", not '" +
                                                text + "'");
            }
            options.textLanguage = text;
            return std::optional<std::string>();
          }};
}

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
  return {"--size", "PX|fit", [](const std::string& text, GlyphLineOptions& options) {
            if (text == "fit") {
              options.fitSize = true;
              return std::optional<std::string>();
            }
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
  if (options.preview.empty() || OutputFormatOf(options.preview, kPictureOutputs))
    return std::nullopt;
  return OutputExtensionProblem(options.preview, kPictureOutputs);
}

std::vector<CommandEntry> MakeTable() {
  std::vector<CommandEntry> table;
  table.push_back(MakeCommand<NoOptions>(
      {.name = "insert",
       .alias = "-i",
       .operands = {"<font file>", "<rom file>"},
       .summary = "Write the three fonts of a font file into a ROM image.",
       .example = "kestrin insert font.kft game.gba"},
      {}, [](const Operands& a, const NoOptions&, std::ostream&, std::ostream& err) {
        return RunInsert(a[0], a[1], err);
      }));
  table.push_back(MakeCommand<NoOptions>(
      {.name = "extract",
       .operands = {"<rom file>", "<font file>"},
       .summary = "Read the three fonts of a ROM image into a new font file.",
       .example = "kestrin extract game.gba font.kft"},
      {}, [](const Operands& a, const NoOptions&, std::ostream&, std::ostream& err) {
        return RunExtract(a[0], a[1], err);
      }));
  table.push_back(MakeCommand<ExportOptions>(
      {.name = "export",
       .operands = {"<font file|rom file>", "<picture>"},
       .summary = "Write one font as a 128 x 192 sheet, BMP or PNG by the picture's extension,\n"
                  "with the colours of a palette file (.act, .rgb, .pal or .gpl) if given; or,\n"
                  "for a name ending in .bdf, as a BDF font of 2 bits a pixel.",
       .example = "kestrin export font.kft font1.png --font 1"},
      {FontOption("1|2|3", &ExportOptions::font),
       TextOption("--palette", "FILE", &ExportOptions::palette),
       TextOption("--table", "FILE", &ExportOptions::table)},
      [](const Operands& a, const ExportOptions& o, std::ostream&, std::ostream& err) {
        return RunExport(a[0], a[1], *OutputFormatOf(a[1], kSheetOutputs), o.font, o.palette,
                         o.table, err);
      },
      ExportProblem));
  table.push_back(MakeCommand<ImportOptions>(
      {.name = "import",
       .operands = {"<picture>", "<font file>"},
       .summary = "Read a sheet (BMP or PNG) into one font of a font file; widths are kept.",
       .example = "kestrin import font1.png font.kft --font 1"},
      {FontOption("1|2|3", &ImportOptions::font)},
      [](const Operands& a, const ImportOptions& o, std::ostream&, std::ostream& err) {
        return RunImport(a[0], a[1], o.font, err);
      }));
  table.push_back(MakeCommand<NoOptions>(
      {.name = "patch",
       .operands = {"<font file>", "<rom file>", "<patch file>"},
       .summary = "Write an IPS or BPS patch (by the extension) that inserts the fonts.",
       .example = "kestrin patch font.kft game.gba fonts.bps"},
      {},
      [](const Operands& a, const NoOptions&, std::ostream&, std::ostream& err) {
        return RunPatch(a[0], a[1], a[2], *PatchFormatOf(a[2]), err);
      },
      PatchFileProblem));
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "measure",
       .operands = {"<font file>", "<text file>"},
       .summary =
           "List every line of a UTF-8 script wider than the box (240 pixels unless given),\n"
           "every line with characters that have no code or that the font has not drawn,\n"
           "and, with --lines-per-box, every text box with more lines than fit. A script\n"
           "whose first line (after comments) is a # command is read as an Atlas script\n"
           "unless --format plain is given.",
       .example = "kestrin measure font.kft script.txt --table game.tbl --lines-per-box 2"},
      {FontOption("N", &ScriptOptions::font),
       PixelsOption("--box-width", 1, kWidestBox, &ScriptOptions::boxWidth),
       PixelsOption("--spacing", 0, kWidestSpacing, &ScriptOptions::spacing),
       TextOption("--table", "FILE", &ScriptOptions::tablePath),
       TextOption("--codes", "FILE", &ScriptOptions::codesPath),
       NumberOption("--lines-per-box", 0, kMostLinesPerBox, &ScriptOptions::linesPerBox),
       FormatOption()},
      [](const Operands& a, const ScriptOptions& o, std::ostream& out, std::ostream& err) {
        return RunMeasure(a[0], a[1], o, out, err);
      }));
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "render",
       .operands = {"<font file>", "<text>", "<picture>"},
       .summary =
           "Draw the text in the font as an indexed PNG (a BMP for a .bmp name); \"\\n\"\n"
           "starts a new line. With --script, draw the message (up to an end code) that holds\n"
           "line N of the script, read as measure reads it: its text boxes one under another,\n"
           "each framed in palette index 1 (2 for a box of more than --lines-per-box lines),\n"
           "a line wider than the box drawn whole, across the frame.",
       .example = "kestrin render font.kft \"Hello\\nworld\" hello.png",
       .otherForm =
           CommandForm{
               .operands = {"<font file>", "<picture>"},
               .options = {"--script", "--line", "--box-width", "--lines-per-box", "--format"},
               .needed = 2,
               .example = "kestrin render font.kft msg.png --script script.txt --line 12"}},
      {TextOption("--script", "FILE", &ScriptOptions::scriptPath),
       NumberOption("--line", 1, std::numeric_limits<int>::max(), &ScriptOptions::line),
       PixelsOption("--box-width", 1, kWidestBox, &ScriptOptions::boxWidth),
       NumberOption("--lines-per-box", 0, kMostLinesPerBox, &ScriptOptions::linesPerBox),
       FormatOption(), FontOption("N", &ScriptOptions::font),
       PixelsOption("--spacing", 0, kWidestSpacing, &ScriptOptions::spacing),
       TextOption("--table", "FILE", &ScriptOptions::tablePath),
       TextOption("--codes", "FILE", &ScriptOptions::codesPath)},
      [](const Operands& a, const ScriptOptions& o, std::ostream&, std::ostream& err) {
        if (!o.scriptPath.empty()) return RunRenderMessage(a[0], a[1], o, err);
        return RunRender(a[0], a[1], a[2], o, err);
      },
      RenderProblem));
  table.push_back(MakeCommand<ScriptOptions>(
      {.name = "wrap",
       .operands = {"<font file>", "<script>", "<output>"},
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
      {FontOption("N", &ScriptOptions::font),
       PixelsOption("--box-width", 1, kWidestBox, &ScriptOptions::boxWidth),
       PixelsOption("--spacing", 0, kWidestSpacing, &ScriptOptions::spacing),
       TextOption("--table", "FILE", &ScriptOptions::tablePath),
       TextOption("--codes", "FILE", &ScriptOptions::codesPath),
       TextOption("--newline", "TOKEN", &ScriptOptions::newlineToken),
       NumberOption("--lines-per-box", 1, kMostLinesPerBox, &ScriptOptions::linesPerBox),
       TextOption("--box-break", "TOKEN", &ScriptOptions::boxBreak), FormatOption(),
       TextLanguageOption()},
      [](const Operands& a, const ScriptOptions& o, std::ostream& out, std::ostream& err) {
        return RunWrap(a[0], a[1], a[2], o, out, err);
      },
      WrapProblem));
  table.push_back(MakeCommand<NewOptions>(
      {.name = "new",
       .operands = {"<font file>"},
       .summary = "Write a new font file: every char of the three fonts empty with width 0, and\n"
                  "the default palette. An existing file is replaced only with --force.",
       .example = "kestrin new font.kft"},
      {FlagOption("--force", &NewOptions::force)},
      [](const Operands& a, const NewOptions& o, std::ostream&, std::ostream& err) {
        return RunNew(a[0], o.force, err);
      }));
  table.push_back(MakeCommand<GlyphLineOptions>(
      {.name = "glyphs",
       .operands = {"<font file>", "<face file>", "<characters>"},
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
       RangeOption("--baseline", "ROW", "a row", 0, kCellHeight, &GlyphLineOptions::baseline),
       RangeOption("--ink", "V", "a pixel value", 1, kLargestInk, &GlyphLineOptions::ink),
       PixelsOption("--gap", 0, kWidestGap, &GlyphLineOptions::gap),
       FlagOption("--advance", &GlyphLineOptions::advance),
       TextOption("--table", "FILE", &GlyphLineOptions::table),
       TextOption("--preview", "PICTURE", &GlyphLineOptions::preview)},
      [](const Operands& a, const GlyphLineOptions& o, std::ostream&, std::ostream& err) {
        GlyphOptions options;
        options.font = o.font;
        options.ownBaseline = o.baseline == GlyphLineOptions::kOwnBaseline;
        options.fitSize = o.fitSize;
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
  table.push_back(MakeCommand<GlyphLineOptions>(
      {.name = "fit-widths",
       .operands = {"<font file>"},
       .summary = "Set the width of every char with ink to 1 + its rightmost column with ink,\n"
                  "plus --gap pixels (1); chars with no ink keep their widths.",
       .example = "kestrin fit-widths font.kft --font 2"},
      {FontOption("N", &GlyphLineOptions::font),
       PixelsOption("--gap", 0, kWidestGap, &GlyphLineOptions::gap)},
      [](const Operands& a, const GlyphLineOptions& o, std::ostream&, std::ostream& err) {
        return RunFitWidths(a[0], o.font, o.gap, err);
      }));
  return table;
}

// An option as a usage line shows it: "--font N", or "--advance" for a flag.
std::string OptionText(const std::pair<const char*, const char*>& option) {
  return std::string(option.first) + (option.second ? std::string(" ") + option.second : "");
}

bool IsFormOption(const CommandEntry& entry, const char* name) {
  if (!entry.otherForm) return false;
  const auto& own = entry.otherForm->options;
  return std::any_of(own.begin(), own.end(),
                     [name](const char* o) { return std::strcmp(o, name) == 0; });
}

// A usage line of the command in --help: its name (or alias), operands,
// the options it needs, then the others in brackets; form is null for the
// command's own form.
std::string Synopsis(const CommandEntry& entry, const char* name, const CommandForm* form) {
  const std::string indent(2 + std::strlen(name) + 1, ' ');
  std::string text = "  " + std::string(name);
  std::size_t lineStart = 0;
  auto add = [&](const std::string& item) {
    if (text.size() - lineStart + 1 + item.size() > kHelpLineWidth) {
      text += "\n";
      lineStart = text.size();
      text += indent + item;
    } else {
      text += " " + item;
    }
  };
  for (const char* operand : form ? form->operands : entry.operands) add(operand);
  if (form) {
    for (std::size_t i = 0; i < form->options.size(); ++i)
      if (const auto* option = entry.Option(form->options[i]))
        add(i < form->needed ? OptionText(*option) : "[" + OptionText(*option) + "]");
  }
  for (const auto& option : entry.options)
    if (!IsFormOption(entry, option.first)) add("[" + OptionText(option) + "]");
  return text;
}

}  // namespace

std::optional<int> ReadNumber(std::string_view text, int lowest, int highest) {
  // from_chars takes a minus sign too; a number here has digits alone.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < lowest || value > highest) return std::nullopt;
  return value;
}

const std::pair<const char*, const char*>* CommandEntry::Option(const std::string& given) const {
  for (const auto& option : options)
    if (given == option.first) return &option;
  return nullptr;
}

const std::vector<CommandEntry>& CommandTable() {
  static const std::vector<CommandEntry> table = MakeTable();
  return table;
}

const CommandEntry* FindCommand(const std::string& name) {
  for (const CommandEntry& entry : CommandTable())
    if (name == entry.name || (entry.alias && name == entry.alias)) return &entry;
  return nullptr;
}

std::string CommandsHelp() {
  std::string text;
  for (const CommandEntry& entry : CommandTable()) {
    std::string summary = entry.summary;
    for (std::size_t at = summary.find('\n'); at != std::string::npos;
         at = summary.find('\n', at + 1))
      summary.insert(at + 1, "      ");
    const CommandForm* form = entry.otherForm ? &*entry.otherForm : nullptr;
    text += Synopsis(entry, entry.name, nullptr) + "\n";
    if (form) text += Synopsis(entry, entry.name, form) + "\n";
    text += "      " + summary + "\n      Example: " + entry.example + "\n";
    if (form && *form->example) text += "      Example: " + std::string(form->example) + "\n";
    if (entry.alias)
      text += Synopsis(entry, entry.alias, nullptr) + "\n      The same as " + entry.name + ".\n";
  }
  return text;
}

}  // namespace kestrin
