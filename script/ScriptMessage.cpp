#include "script/ScriptMessage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "script/TextFileLines.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

// Reads the whole script: its lines of the game with their items and
// places, which of them an end code ended, and the first line of the game
// with text on the file line looked for.
struct MessageReader {
  std::string_view text;
  const ControlCodes& codes;
  std::size_t lookBegin, lookEnd;  // the bytes of the file line looked for

  std::vector<ItemLine> lines;
  std::vector<LinePlace> places;
  std::vector<bool> endCode;  // by line of the game: ended by an end code
  std::optional<std::size_t> found;

  void Touch(std::size_t at) {
    if (!found && at >= lookBegin && at < lookEnd) found = lines.size() - 1;
  }
  void LineStart(std::size_t scriptLine, std::size_t at) {
    lines.emplace_back();
    places.push_back({scriptLine, at, at, LineEnd::EndOfText});
    endCode.push_back(false);
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t) {
    Touch(begin);
    lines.back().push_back(TextItem::Char(code));
  }
  void Chars(std::span<const std::uint8_t> chars, std::size_t begin, std::size_t) {
    Touch(begin);
    for (const std::uint8_t c : chars) lines.back().push_back(TextItem::Char(c));
  }
  void Blank(std::uint16_t width, std::size_t begin, std::size_t) {
    Touch(begin);
    lines.back().push_back(TextItem::Blank(width));
  }
  void Unknown(char32_t, std::size_t) {}
  void LineEnd(LineEnd how, std::size_t at, std::size_t length) {
    // A code that ends the line is text of the game too; a line end of the
    // file is not.
    if (how == LineEnd::Newline || how == LineEnd::Box) Touch(at);
    places.back().end = at;
    places.back().ending = how;
    if (how == LineEnd::Box) {
      const ControlCode* token = codes.Find(text.substr(at, length));
      endCode.back() = !token || token->action != CodeAction::Box;
    }
  }
};

// Notes the characters with no code and the chars with no glyph of the
// lines of the game [lineBegin, lineEnd), each once, in order.
struct MessageNotes {
  std::string_view text;
  const Font& font;
  std::size_t lineBegin, lineEnd;

  std::size_t line = 0;  // of the game, counted from 1
  UnknownCharList unknown;
  std::vector<GlyphlessChar> glyphless;
  bool standInNext = false;  // the stand-in for a character with no code comes next

  bool Noted() const { return line > lineBegin && line <= lineEnd; }
  void Glyphless(std::uint8_t code, std::size_t begin, std::size_t end) {
    if (!Noted() || IsDrawn(font[code]) ||
        std::any_of(glyphless.begin(), glyphless.end(),
                    [code](const GlyphlessChar& g) { return g.code == code; }))
      return;
    glyphless.push_back({ValidUtf8(text.substr(begin, end - begin)), code});
  }

  void LineStart(std::size_t, std::size_t) { ++line; }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) { Glyphless(code, begin, end); }
  void Chars(std::span<const std::uint8_t> chars, std::size_t begin, std::size_t end) {
    // The stand-in is named as the character it stands for, not as a char.
    if (std::exchange(standInNext, false)) return;
    for (const std::uint8_t c : chars) Glyphless(c, begin, end);
  }
  void Blank(std::uint16_t, std::size_t, std::size_t) {}
  void Unknown(char32_t c, std::size_t) {
    if (Noted()) unknown.Add(c);
    standInNext = true;
  }
  void LineEnd(LineEnd, std::size_t, std::size_t) {}
};

}  // namespace

ScriptMessage FindMessage(const Font& font, std::string_view text, const ScriptReading& reading,
                          const ControlCodes& codes, std::size_t line, int linesPerBox) {
  // A line the text does not have holds no byte: nothing is found on it.
  const auto [lookBegin, lookEnd] =
      TextLineBytes(text, line).value_or(LineBytes{text.size() + 1, text.size() + 1});
  MessageReader reader{text, codes, lookBegin, lookEnd, {}, {}, {}, {}};
  ScriptMessage message;
  message.scriptLines = ScanScript(text, reading, reader);
  if (!reader.found) return message;

  const BoxLayout layout = PlaceInBoxes(reader.places, linesPerBox);
  const std::vector<BoxLines>& boxes = layout.boxes;
  const std::size_t held = *reader.found;
  // An empty line before a box's first line (a lone line-break code) is
  // no line of any box: it goes with the box after it.
  const auto after = std::find_if(boxes.begin(), boxes.end(), [held](const BoxLines& box) {
    return box.firstLine + box.lineCount > held;
  });
  if (after == boxes.end()) return message;
  const auto box = static_cast<std::size_t>(after - boxes.begin());
  const auto endsMessage = [&](std::size_t b) {
    return reader.endCode[boxes[b].firstLine + boxes[b].lineCount - 1];
  };
  std::size_t first = box, last = box;
  if (std::any_of(reader.endCode.begin(), reader.endCode.end(), [](bool e) { return e; })) {
    while (first > 0 && !endsMessage(first - 1)) --first;
    while (last + 1 < boxes.size() && !endsMessage(last)) ++last;
  }
  for (std::size_t b = first; b <= last; ++b) {
    const auto begin = reader.lines.begin() + static_cast<std::ptrdiff_t>(boxes[b].firstLine);
    message.boxes.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(boxes[b].lineCount));
  }

  // Read again for what the message holds: noting it for every line of a
  // long script would take more memory than the script.
  MessageNotes notes{
      text, font, boxes[first].firstLine, boxes[last].firstLine + boxes[last].lineCount, 0, {},
      {},   false};
  ScanScript(text, reading, notes);
  message.unknown = notes.unknown.Take();
  message.glyphless = std::move(notes.glyphless);
  return message;
}

}  // namespace kestrin
