/*
 * Gathers what one ScanScript pass reports into a ScriptText, then divides such lines into boxes
 * by their places alone. ScanScript opens a line before it sends items and closes it afterwards,
 * so the builder can write to the last line without a check. Lines and places grow together and
 * share an index.
 */
#include "script/ScriptLines.h"

#include <algorithm>

namespace kestrin {
namespace {

struct TextBuilder {
  ScriptText& out;
  UnknownCharList unknown;

  void LineStart(std::size_t scriptLine, std::size_t at) {
    out.lines.emplace_back();
    // End and ending are provisional until LineEnd overwrites them.
    out.places.push_back({scriptLine, at, at, LineEnd::EndOfText});
  }
  void Char(std::uint8_t code, std::size_t, std::size_t) {
    out.lines.back().push_back(TextItem::Char(code));
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t, std::size_t) {
    for (const std::uint8_t c : codes) out.lines.back().push_back(TextItem::Char(c));
  }
  void Blank(std::uint16_t width, std::size_t, std::size_t) {
    out.lines.back().push_back(TextItem::Blank(width));
  }
  void Unknown(char32_t c, std::size_t) { unknown.Add(c); }
  void LineEnd(LineEnd how, std::size_t at, std::size_t) {
    out.places.back().end = at;
    out.places.back().ending = how;
  }
};

}  // namespace

ScriptText ReadScriptText(std::string_view text, const ScriptReading& reading) {
  ScriptText result;
  TextBuilder builder{result, {}};
  result.scriptLines = ScanScript(text, reading, builder);
  result.unknown = builder.unknown.Take();
  return result;
}

ScriptText ReadScriptText(std::string_view text, const ScriptEncoding& encoding) {
  return ReadScriptText(text, ScriptReading{ScriptForm::Plain, &encoding, {}});
}

std::string GameLineText(std::string_view text, const LinePlace& place, ScriptForm form) {
  if (form == ScriptForm::Atlas) return InserterLineText(text, place.begin, place.end);
  return std::string(text.substr(place.begin, place.end - place.begin));
}

BoxLayout PlaceInBoxes(std::span<const LinePlace> lines, int linesPerBox) {
  // A single box ending anywhere makes linesPerBox irrelevant for the whole text.
  const bool boxCodes = std::any_of(lines.begin(), lines.end(), [](const LinePlace& line) {
    return line.ending == LineEnd::Box;
  });
  // At least 1: lineCount is already 1 when first compared, so a limit of 0 would never close a
  // box.
  const auto perBox = static_cast<std::size_t>(std::max(linesPerBox, 1));
  BoxLayout layout;
  layout.lineInBox.assign(lines.size(), 0);
  bool boxOpen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!boxOpen) {
      // An empty line that ends a box still counts, as a box of one line.
      if (lines[i].Empty() && lines[i].ending != LineEnd::Box) continue;
      layout.boxes.push_back({i, 0});
      boxOpen = true;
    }
    BoxLines& box = layout.boxes.back();
    layout.lineInBox[i] = ++box.lineCount;
    // Without box codes, seven non-empty lines at three per box give boxes of 3, 3 and 1.
    if (boxCodes ? lines[i].ending == LineEnd::Box : box.lineCount == perBox) boxOpen = false;
  }
  return layout;
}

}  // namespace kestrin
