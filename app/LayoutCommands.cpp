/*
 * Describes the built-in layouts, turns a layout argument into a GameLayout, and searches a ROM
 * image for the width table of one font. Fonts are numbered straight through a layout, each
 * instance taking a number; users see them from 1, while RunFindWidths takes them from 0. Both
 * commands gather their whole text before writing to out, so a failure on the way leaves no
 * partial list there.
 */
#include "app/LayoutCommands.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "layout/BuiltInLayouts.h"
#include "layout/FindWidths.h"
#include "layout/LayoutChoice.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"
#include "platform/FileIo.h"
#include "platform/HexNumber.h"
#include "platform/Utf8Path.h"

namespace kestrin {

namespace {

std::string Glyphs(const FontLayout& font) {
  const GlyphPlacement& glyphs = font.glyphs;
  std::string text =
      "glyphs at " + HexNumber(glyphs.at) + ", " + std::to_string(glyphs.stride) + " bytes apart, ";
  // An empty codec means the glyphs are found by bit offsets, and the text ends here without
  // mentioning tiles.
  if (glyphs.codec.empty()) return text + "by bit offsets";
  text += "codec " + glyphs.codec;
  if (!glyphs.tiles.empty()) text += ", tiles in " + glyphs.tiles;
  return text;
}

std::string Widths(const FontLayout& font) {
  const WidthPlacement& widths = font.widths;
  switch (widths.form) {
    case WidthForm::None:
      return "widths: none, every char " + std::to_string(widths.advance) + " pixels";
    case WidthForm::Table:
      // Nibble order matters only when two widths share a byte, so a table of 8 bits is described
      // without it.
      if (widths.bits == 8) return "widths: a table of 8 bits at " + HexNumber(widths.at);
      return "widths: a table of 4 bits at " + HexNumber(widths.at) +
             (widths.order == NibbleOrder::LowFirst ? ", low nibble first" : ", high nibble first");
    case WidthForm::Record:
      return "widths: byte " + std::to_string(widths.offset) + " of each glyph's record";
  }
  return {};
}

// "fonts 1 to 3" or "font 4": the numbers --font gives this font's instances.
std::string FontNumbers(int first, int instances) {
  if (instances == 1) return "font " + std::to_string(first);
  // The last number is inclusive, hence the minus one: first 1 with 3 instances gives "fonts 1 to
  // 3".
  return "fonts " + std::to_string(first) + " to " + std::to_string(first + instances - 1);
}

std::string DescribeLayout(const GameLayout& layout) {
  std::string text = "\"" + layout.name + "\"\n  match: " + DescribeMatch(layout) + "\n";
  if (layout.text) {
    // Each value that is set brings its own leading ", " and an unset one gives nothing. With only
    // spacing 1 and lines per box 2, box is ", spacing 1, lines per box 2", and substr(2) drops
    // the first comma and space. With none set the text line is left out.
    const auto part = [](const char* what, const std::optional<int>& value) {
      return value ? std::string(", ") + what + " " + std::to_string(*value) : std::string();
    };
    std::string box = part("box width", layout.text->boxWidth) +
                      part("spacing", layout.text->spacing) +
                      part("lines per box", layout.text->linesPerBox);
    if (!box.empty()) text += "  text: " + box.substr(2) + "\n";
  }
  int number = 1;
  for (const FontLayout& font : layout.fonts) {
    text += "  " + FontNumbers(number, font.instances) + ": \"" + font.name + "\", " +
            std::to_string(font.count) + " chars from code " + std::to_string(font.firstCode) +
            ", cell " + std::to_string(font.cellWidth) + " x " + std::to_string(font.cellHeight) +
            ", " + std::to_string(font.bpp) + " bpp";
    if (font.instances > 1)
      text += ", " + std::to_string(font.instances) + " instances " + HexNumber(font.instanceStep) +
              " bytes apart";
    text += "\n    " + Glyphs(font) + "\n    " + Widths(font) + "\n";
    // Moves on by instances rather than by one, so a font of 3 instances is followed by font 4.
    // RunFindWidths must count the same way for the numbers shown here to work with --font.
    number += font.instances;
  }
  return text;
}

}  // namespace

int RunLayouts(std::ostream& out, std::ostream& err) {
  return RunChecked(err, [&] {
    std::string text;
    for (const GameLayout& layout : BuiltInLayouts()) {
      if (!text.empty()) text += '\n';
      text += DescribeLayout(layout);
    }
    out << text;
  });
}

GameLayout ReadLayoutArgument(const std::string& given) {
  // Built-in names come first, so a file of the same name is not reached by that name alone.
  if (const GameLayout* layout = FindBuiltInLayout(given)) return *layout;
  std::error_code ec;
  // With an error code exists gives false instead of throwing, so a path that cannot be examined
  // also ends in this message, which lists the names that would have worked.
  if (!std::filesystem::exists(Utf8Path(given), ec)) {
    std::string names;
    for (const GameLayout& layout : BuiltInLayouts())
      names += (names.empty() ? "\"" : ", \"") + layout.name + "\"";
    throw CommandFailure{given +
                         ": layout description not found, and no built-in layout is named so "
                         "(kestrin layouts lists them: " +
                         names + ")"};
  }
  RequireFile(given, "layout description");
  const std::vector<std::uint8_t> bytes = ReadFileBytes(given);
  return ReadLayoutDescription(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), given);
}

int RunFindWidths(const std::string& romPath, const std::string& layoutName, int font,
                  std::ostream& out, std::ostream& err) {
  return RunChecked(err, [&] {
    RequireFile(romPath, "ROM image");
    const std::vector<std::uint8_t> rom = ReadFileBytes(romPath);
    GameLayout layout;
    try {
      // Without a layout given, the one whose [match] fits the image.
      layout = layoutName.empty() ? RequireMatchingLayout(rom, BuiltInLayouts(), romPath)
                                  : ReadLayoutArgument(layoutName);
    } catch (const LayoutError& e) {
      throw CommandFailure{e.what()};
    }
    // Font numbers run over every font's instances, as the layouts list shows.
    int first = 0;
    // Points into layout, which therefore must not be changed or replaced after the search.
    const FontLayout* chosen = nullptr;
    int instance = 0;
    for (const FontLayout& each : layout.fonts) {
      // first is the number of instances before this font. With fonts of 3 and 1 instances, font 3
      // fails 3 < 3, first becomes 3, and the second font matches 3 < 4 as its instance 0. If
      // nothing matches, first has become the total that the message reports.
      if (font < first + each.instances) {
        chosen = &each;
        instance = font - first;
        break;
      }
      first += each.instances;
    }
    if (!chosen)
      throw CommandFailure{"--font " + std::to_string(font + 1) + ": the layout \"" + layout.name +
                           "\" has " + std::to_string(first) + (first == 1 ? " font" : " fonts")};
    LayoutFont chars;
    std::vector<WidthsCandidate> found;
    const FindWidthsOptions options;
    // Errors about the layout itself were passed on as they are; those from here on concern the
    // image's data, so its path is put in front.
    try {
      chars = ReadLayoutFont(rom, *chosen, instance);
      found = FindWidths(rom, chars, options);
    } catch (const LayoutError& e) {
      throw CommandFailure{romPath + ": " + e.what()};
    }
    if (found.empty()) {
      // Counted only for the message: a char with an ink width of 0 has nothing drawn and is left
      // out of the total that the percentage refers to.
      int drawn = 0;
      for (const int width : InkWidths(chars)) drawn += width > 0;
      throw CommandFailure{romPath + ": no width table found for font " + std::to_string(font + 1) +
                           " (\"" + chosen->name + "\"): no place holds the ink widths plus 0 to " +
                           std::to_string(options.maxAdd) + " of " +
                           std::to_string(options.minPercent) + "% of its " +
                           std::to_string(drawn) + " drawn chars"};
    }
    std::string lines;
    // More than one place may fit, so every candidate gets a line, in the order FindWidths
    // returned them.
    for (const WidthsCandidate& candidate : found)
      lines += DescribeWidthsCandidate(candidate) + "\n";
    out << lines;
  });
}

}  // namespace kestrin
