#include "app/CommandLine.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "app/Commands.h"
#include "app/EditorStart.h"

#ifndef KESTRIN_VERSION
#define KESTRIN_VERSION "unknown"
#endif

namespace kestrin {

namespace {

// Each command: how many operands it takes, which options (with a value)
// and which flags (with none).
struct CommandShape {
  std::size_t minOperands, maxOperands;
  std::set<std::string> options;
  std::set<std::string> flags = {};
};

const std::map<std::string, CommandShape>& Commands() {
  static const std::map<std::string, CommandShape> commands = {
      {"insert", {2, 2, {}}},
      {"extract", {2, 2, {}}},
      {"export", {2, 2, {"--font", "--palette", "--table"}}},
      {"import", {2, 2, {"--font"}}},
      {"patch", {3, 3, {}}},
      {"measure",
       {2, 2, {"--font", "--box-width", "--spacing", "--table", "--codes", "--lines-per-box"}}},
      {"render", {3, 3, {"--font", "--spacing", "--table", "--codes"}}},
      {"wrap", {3, 3, {"--font", "--box-width", "--spacing", "--table", "--codes", "--newline"}}},
      {"glyphs",
       {3, 3, {"--font", "--size", "--baseline", "--ink", "--gap", "--table"}, {"--advance"}}},
      {"fit-widths", {1, 1, {"--font", "--gap"}}},
  };
  return commands;
}

// The toolkit's own options, which go to the editor; true for those that
// take a value.
const std::map<std::string, bool>& ToolkitOptions() {
  static const std::map<std::string, bool> options = {
      {"-style", true},           {"-stylesheet", true},
      {"-platform", true},        {"-platformpluginpath", true},
      {"-platformtheme", true},   {"-plugin", true},
      {"-qwindowgeometry", true}, {"-geometry", true},
      {"-qwindowicon", true},     {"-icon", true},
      {"-qwindowtitle", true},    {"-title", true},
      {"-display", true},         {"-name", true},
      {"-session", true},         {"-reverse", false},
      {"-widgetcount", false},    {"-nograb", false},
      {"-dograb", false},         {"-sync", false},
      {"-qmljsdebugger", true},
  };
  return options;
}

CommandLine Usage(std::string problem) {
  CommandLine line;
  line.what = CommandLine::What::UsageError;
  line.problem = std::move(problem);
  return line;
}

// The toolkit also takes its options with two dashes and with "=value".
std::string ToolkitName(const std::string& argument) {
  std::string name = argument.substr(0, argument.find('='));
  if (name.rfind("--", 0) == 0) name.erase(0, 1);
  return name;
}

// The value of an option, or null when it is not given.
const std::string* Option(const CommandLine& line, const std::string& name) {
  for (const auto& [n, v] : line.options)
    if (n == name) return &v;
  return nullptr;
}

// A whole number from lowest to highest, or nothing.
std::optional<int> Number(const std::string& text, int lowest, int highest) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const int value = std::stoi(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// A number option: its range, what it counts for the message, and where it
// goes, which holds its default when the option is not given.
struct NumberOption {
  const char* name;
  int lowest, highest;
  const char* what;
  int* value;
};

// Reads the option's value when it is given; the usage problem, if any.
std::optional<std::string> ReadNumberOption(const CommandLine& line, const NumberOption& option) {
  const std::string* text = Option(line, option.name);
  if (!text) return std::nullopt;
  const auto n = Number(*text, option.lowest, option.highest);
  if (!n)
    return std::string(option.name) + " must be " + option.what + " from " +
           std::to_string(option.lowest) + " to " + std::to_string(option.highest) + ", not '" +
           *text + "'";
  *option.value = *n;
  return std::nullopt;
}

// A usage error on err: one line saying what is wrong, then where to look.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "kestrin: " << problem << "\nTry 'kestrin --help' for more information.\n";
  return kExitUsage;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (arguments.empty()) return line;
  const std::string& first = arguments[0];
  if (first == "--help" || first == "-h") {
    if (arguments.size() > 1) return Usage("'" + first + "' takes no arguments");
    line.what = CommandLine::What::Help;
    return line;
  }
  if (first == "--version") {
    if (arguments.size() > 1) return Usage("'--version' takes no arguments");
    line.what = CommandLine::What::Version;
    return line;
  }

  std::string command = first;
  if (first == "-i") command = "insert";
  const auto known = Commands().find(command);
  if (known == Commands().end()) {
    // Not a command: the editor, with a font file and the toolkit's options.
    bool fileSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string& a = arguments[i];
      if (a.size() > 1 && a[0] == '-') {
        const auto option = ToolkitOptions().find(ToolkitName(a));
        if (option == ToolkitOptions().end()) return Usage("unknown option '" + a + "'");
        if (option->second && a.find('=') == std::string::npos) ++i;  // its value
        continue;
      }
      // A second name, or a first one that looks like a misspelt command,
      // would leave a build script waiting on a window.
      if (fileSeen) return Usage("unknown command '" + first + "'");
      fileSeen = true;
    }
    return line;
  }

  line.what = CommandLine::What::Command;
  line.command = command;
  // A lone "--" ends the options, so that a text or file name may start with "--".
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (optionsEnded) {
      line.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    if (a.rfind("--", 0) == 0) {
      const auto equals = a.find('=');
      const std::string name = a.substr(0, equals);
      if (known->second.flags.count(name)) {
        if (equals != std::string::npos) return Usage("option '" + name + "' takes no value");
        if (Option(line, name)) return Usage("option '" + name + "' given twice");
        line.options.emplace_back(name, std::string());
        continue;
      }
      if (!known->second.options.count(name))
        return Usage("unknown option '" + name + "' for '" + command + "'");
      std::string value;
      if (equals != std::string::npos) {
        value = a.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      // An empty value, as from an unset variable in a script, is no value.
      if (value.empty()) return Usage("option '" + name + "' needs a value");
      // A script that gives one twice has a mistake in it: neither is taken.
      if (Option(line, name)) return Usage("option '" + name + "' given twice");
      line.options.emplace_back(name, value);
      continue;
    }
    line.operands.push_back(a);
  }
  const std::size_t n = line.operands.size();
  if (n < known->second.minOperands || n > known->second.maxOperands)
    return Usage("'" + first + "' takes " + std::to_string(known->second.minOperands) +
                 " arguments, not " + std::to_string(n));
  return line;
}

std::string UsageText() {
  return R"(Usage: kestrin [font file]        open the editor, with the font file if given
       kestrin <command> [arguments]

Commands for build scripts (no window is opened):
  insert <font file> <rom file>
      Write the three fonts of a font file into a ROM image.
      Example: kestrin insert font.kft game.gba
  -i <font file> <rom file>
      The same as insert.
  extract <rom file> <font file>
      Read the three fonts of a ROM image into a new font file.
      Example: kestrin extract game.gba font.kft
  export <font file|rom file> <picture> [--font 1|2|3] [--palette FILE] [--table FILE]
      Write one font as a 128 x 192 sheet, BMP or PNG by the picture's extension,
      with the colours of a palette file (.act, .rgb, .pal or .gpl) if given; or,
      for a name ending in .bdf, as a BDF font of 2 bits a pixel.
      Example: kestrin export font.kft font1.png --font 1
  import <picture> <font file> [--font 1|2|3]
      Read a sheet (BMP or PNG) into one font of a font file; widths are kept.
      Example: kestrin import font1.png font.kft --font 1
  patch <font file> <rom file> <patch file>
      Write an IPS or BPS patch (by the extension) that inserts the fonts.
      Example: kestrin patch font.kft game.gba fonts.bps
  measure <font file> <text file> [--font N] [--box-width PX] [--spacing PX]
          [--table FILE] [--codes FILE] [--lines-per-box N]
      List every line of a UTF-8 script wider than the box (240 pixels unless given),
      every line with characters that have no code, and, with --lines-per-box, every
      text box with more lines than fit.
      Example: kestrin measure font.kft script.txt --table game.tbl --lines-per-box 2
  render <font file> <text> <picture.png> [--font N] [--spacing PX] [--table FILE]
         [--codes FILE]
      Draw the text in the font as an indexed PNG (a BMP for a .bmp name); "\n"
      starts a new line.
      Example: kestrin render font.kft "Hello\nworld" hello.png
  wrap <font file> <script> <output> [--font N] [--box-width PX] [--spacing PX]
       [--table FILE] [--codes FILE] [--newline TOKEN]
      Break every line wider than the box at spaces, as many words to a line as fit,
      and write the script to output; a word wider than the box is listed as measure
      lists it (exit code 1). The break is the file's own line end, or TOKEN, a
      newline token of the codes.
      Example: kestrin wrap font.kft script.txt wrapped.txt --box-width 224
  glyphs <font file> <face file> <characters> [--font N] [--size PX] [--baseline ROW]
         [--ink V] [--gap PX] [--advance] [--table FILE]
      Draw the characters' glyphs from a font file FreeType reads (TrueType,
      OpenType, BDF, PCF) into the chars of their codes: outlines at --size
      pixels (12), standing on row --baseline (9), set pixels of value --ink (1);
      each width fitted with a gap of --gap pixels (1), or with --advance the
      glyph's advance. A glyph cut by the cell gives a warning.
      Example: kestrin glyphs font.kft DejaVuSans.ttf "ąęłż" --table polish.tbl
  fit-widths <font file> [--font N] [--gap PX]
      Set the width of every char with ink to 1 + its rightmost column with ink,
      plus --gap pixels (1); chars with no ink keep their widths.
      Example: kestrin fit-widths font.kft --font 2

Options:
  -h, --help     Show this text.
  --version      Show the version.
  --font N       The font to use, 1, 2 or 3 (1 unless given).
  --table FILE   A table file (.tbl) that gives the codes of the script's text;
                 Windows-1252 unless given.
  --codes FILE   A codes file: one "TOKEN VALUE" a line, VALUE a width in pixels,
                 newline or box. "\n" is a newline unless the file says otherwise.
  --             End the options: every argument after it is a file name or text,
                 even one that starts with "--".

Exit codes: 0 success, 1 a file or data problem (one line on standard error names
the file and the problem; no output file is created or changed), 2 a usage error.
)";
}

int RunProgram(int argc, char** argv) {
  // The arguments as the user gave them, before the toolkit takes its own.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.what) {
    case CommandLine::What::Help:
      std::cout << UsageText();
      return 0;
    case CommandLine::What::Version:
      std::cout << "kestrin " << KESTRIN_VERSION << "\n";
      return 0;
    case CommandLine::What::UsageError:
      return UsageError(std::cerr, line.problem);
    case CommandLine::What::Command:
      return RunCommand(line, std::cout, std::cerr);
    case CommandLine::What::Editor:
      break;
  }
  if (!CanOpenWindow(arguments)) {
    std::cerr << "kestrin: cannot open the editor window: no display\n";
    return 1;
  }
  return StartEditor(argv, std::cerr);
}

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
  auto usage = [&](const std::string& problem) { return UsageError(err, problem); };
  int font = 0;
  if (const std::string* value = Option(line, "--font")) {
    const auto n = Number(*value, 1, 3);
    if (!n) return usage("--font must be 1, 2 or 3, not '" + *value + "'");
    font = *n - 1;
  }
  const auto& a = line.operands;
  if (line.command == "insert") return RunInsert(a[0], a[1], err);
  if (line.command == "extract") return RunExtract(a[0], a[1], err);
  const std::string* table = Option(line, "--table");
  if (line.command == "export") {
    const auto format = OutputFormatOf(a[1], kSheetOutputs);
    if (!format) return usage(OutputExtensionProblem(a[1], kSheetOutputs));
    const std::string* palette = Option(line, "--palette");
    // A BDF font has no colours, and a picture no characters.
    const bool bdf = *format == OutputFormat::Bdf;
    if (bdf && palette) return usage("--palette is for pictures; a BDF font has no colours");
    if (!bdf && table) return usage("--table is for a BDF font (.bdf), not a picture");
    return RunExport(a[0], a[1], *format, font, palette ? *palette : std::string(),
                     table ? *table : std::string(), err);
  }
  if (line.command == "fit-widths" || line.command == "glyphs") {
    GlyphOptions options;
    options.font = font;
    GlyphSettings& settings = options.settings;
    const NumberOption numbers[] = {
        {"--gap", 0, kWidestGap, "a number of pixels", &settings.gap},
        {"--size", 1, 255, "a number of pixels", &settings.size},
        {"--baseline", 0, kCellHeight, "a row", &settings.baseline},
        {"--ink", 1, 15, "a pixel value", &settings.ink},
    };
    for (const NumberOption& n : numbers)
      if (auto problem = ReadNumberOption(line, n)) return usage(*problem);
    if (line.command == "fit-widths") return RunFitWidths(a[0], font, settings.gap, err);
    settings.advance = Option(line, "--advance") != nullptr;
    if (table) options.tablePath = *table;
    return RunGlyphs(a[0], a[1], a[2], options, err);
  }
  if (line.command == "import") return RunImport(a[0], a[1], font, err);
  if (line.command == "patch") {
    const auto format = PatchFormatOf(a[2]);
    if (!format) return usage(a[2] + ": a patch file must end in .ips or .bps");
    return RunPatch(a[0], a[1], a[2], *format, err);
  }
  int spacing = 0;
  if (const std::string* value = Option(line, "--spacing")) {
    const auto n = Number(*value, 0, 255);
    if (!n)
      return usage("--spacing must be a number of pixels from 0 to 255, not '" + *value + "'");
    spacing = *n;
  }
  ScriptOptions script;
  script.font = font;
  script.spacing = spacing;
  if (const std::string* value = Option(line, "--box-width")) {
    constexpr int kWidest = 1 << 20;
    const auto n = Number(*value, 1, kWidest);
    if (!n)
      return usage("--box-width must be a number of pixels from 1 to " + std::to_string(kWidest) +
                   ", not '" + *value + "'");
    script.boxWidth = *n;
  }
  if (const std::string* value = Option(line, "--lines-per-box")) {
    const auto n = Number(*value, 0, 255);
    if (!n) return usage("--lines-per-box must be a number from 0 to 255, not '" + *value + "'");
    script.linesPerBox = *n;
  }
  if (const std::string* value = Option(line, "--table")) script.tablePath = *value;
  if (const std::string* value = Option(line, "--codes")) script.codesPath = *value;
  if (const std::string* value = Option(line, "--newline")) script.newlineToken = *value;
  if (line.command == "measure") return RunMeasure(a[0], a[1], script, out, err);
  if (line.command == "render") {
    const auto format = OutputFormatOf(a[2], kPictureOutputs);
    if (!format) return usage(OutputExtensionProblem(a[2], kPictureOutputs));
    return RunRender(a[0], a[1], a[2], *format, script, err);
  }
  if (line.command == "wrap") return RunWrap(a[0], a[1], a[2], script, out, err);
  return usage("unknown command '" + line.command + "'");
}

}  // namespace kestrin
