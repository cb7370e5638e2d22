#include "script/ScriptWrap.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "script/ScriptLines.h"
#include "script/TextFileLines.h"
#include "script/TextLayout.h"

namespace kestrin {
namespace {

// Measures each game line as it goes by, keeping only its spaces: where
// each stands and the steps before it; at the line's end it picks the breaks.
struct Wrapper {
  std::string_view text;
  ScriptForm form;
  const std::array<std::int64_t, 256>& step;  // a char's width plus the spacing
  const WrapSettings& settings;
  const ScriptEncoding* inUse;  // where the text now stands
  std::string_view lineEnd;     // the text's own

  Wrapper(std::string_view text_, ScriptForm form_, const std::array<std::int64_t, 256>& step_,
          const WrapSettings& settings_, const ScriptEncoding* inUse_, std::string_view lineEnd_)
      : text(text_),
        form(form_),
        step(step_),
        settings(settings_),
        inUse(inUse_),
        lineEnd(lineEnd_) {}

  // What the wrapped text changes: bytes [at, at + length) become text.
  struct Edit {
    std::size_t at, length;
    std::string text;
  };
  std::vector<Edit> edits;
  std::size_t breaks = 0, boxBreaks = 0;
  std::size_t lineWithoutBreak = 0;

  // The box that the lines so far fill, and how the last line ended.
  bool boxOpen = false;
  std::size_t boxLines = 0;
  enum LineEnd lastEnding = LineEnd::EndOfText;
  std::size_t lastEndAt = 0, lastEndLength = 0;
  std::size_t lineBegin = 0, lineScriptLine = 0;

  struct Space {
    std::size_t index;           // its place among the line's items
    std::int64_t before, after;  // the steps of the items before it, and with it
    std::size_t at;              // its byte in the text
  };
  std::int64_t sum = 0;
  std::size_t items = 0;
  std::vector<Space> spaces;

  void EncodingChanged(const ScriptEncoding& encoding) { inUse = &encoding; }

  void LineStart(std::size_t scriptLine, std::size_t at) {
    lineBegin = at;
    lineScriptLine = scriptLine;
    sum = 0;
    items = 0;
    spaces.clear();
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    const std::int64_t before = sum;
    sum += step[code];
    if (text[begin] == ' ' && end - begin == 1) spaces.push_back({items, before, sum, begin});
    ++items;
  }
  // Over a run of plain chars, the sums are kept in registers.
  const unsigned char* Run(const unsigned char* p, const unsigned char* end,
                           const ScriptEncoding& encoding, const unsigned char* textBegin, Match&) {
    std::int64_t s = sum;
    std::size_t n = items;
    int code;
    while (p < end && (code = encoding.SimpleCode(*p)) >= 0) {
      const std::int64_t before = s;
      s += step[static_cast<std::size_t>(code)];
      if (*p == ' ') spaces.push_back({n, before, s, static_cast<std::size_t>(p - textBegin)});
      ++n;
      ++p;
    }
    sum = s;
    items = n;
    return p;
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    if (codes.size() == 1) return Char(codes[0], begin, end);
    for (const std::uint8_t c : codes) sum += step[c];
    items += codes.size();
  }
  void Blank(std::uint16_t width, std::size_t, std::size_t) {
    sum += width + std::int64_t{settings.spacing};
    ++items;
  }
  void Unknown(char32_t, std::size_t) {}

  void LineEnd(LineEnd how, std::size_t at, std::size_t length) {
    // The spaces where this line breaks, greedily; the line so far runs
    // from item first, with the steps start before it.
    std::vector<std::size_t> chosenSpaces;
    std::size_t first = 0;
    std::int64_t start = 0;
    const auto widthTo = [&](std::int64_t steps) {
      return WidthOfSteps(steps - start, settings.spacing);
    };
    std::size_t next = 0;  // the first space not yet passed
    while (widthTo(sum) > settings.boxWidth) {
      // A space at the line's very start would leave an empty line.
      while (next < spaces.size() && spaces[next].index <= first) ++next;
      if (next == spaces.size()) break;  // one word: it stays whole
      // The last space whose line fits; else the first, so that a word wider
      // than the box stands alone.
      std::size_t chosen = next;
      while (chosen + 1 < spaces.size() && widthTo(spaces[chosen + 1].before) <= settings.boxWidth)
        ++chosen;
      chosenSpaces.push_back(spaces[chosen].at);
      first = spaces[chosen].index + 1;
      start = spaces[chosen].after;
      next = chosen + 1;
    }

    // Each part of the line is a line of its box; an empty line before a
    // box's first one is none of its lines, as the box check counts them.
    const bool empty = at == lineBegin;
    if (!boxOpen && !(empty && how != LineEnd::Box)) {
      boxOpen = true;
      boxLines = 0;
    }
    for (std::size_t part = 0; part <= chosenSpaces.size(); ++part) {
      const bool newBox = boxOpen && settings.linesPerBox > 0 &&
                          ++boxLines > static_cast<std::size_t>(settings.linesPerBox);
      if (newBox) boxLines = 1;
      if (part > 0) {
        Break(chosenSpaces[part - 1], newBox);
      } else if (newBox) {
        // The line break already there, a token or code or a line end of a
        // plain script, becomes the box token.
        if (lastEnding == LineEnd::Newline) {
          edits.push_back({lastEndAt, lastEndLength, settings.boxBreak});
        } else {
          edits.push_back({lastEndAt, 0, settings.boxBreak});
        }
        ++boxBreaks;
      }
    }
    if (how == LineEnd::Box) boxOpen = false;
    lastEnding = how;
    lastEndAt = at;
    lastEndLength = length;
  }

  // Replaces the space at with a line break, or with the box token.
  void Break(std::size_t at, bool newBox) {
    std::string written;
    if (newBox) {
      written = settings.boxBreak;
      ++boxBreaks;
    } else {
      ++breaks;
      if (settings.newline)
        written = *settings.newline;
      else if (form == ScriptForm::Atlas)
        written = inUse->FirstBreakText();
      else
        written = lineEnd;
      if (written.empty() && lineWithoutBreak == 0) lineWithoutBreak = ScriptLineOf(at);
    }
    // In an inserter script the file goes on a game line a line of the file,
    // unless the rest would then read as a command, a comment or nothing.
    if (form == ScriptForm::Atlas) {
      const std::size_t restEnd = std::min(text.find_first_of("\r\n", at + 1), text.size());
      if (!IsInserterNonText(text.substr(at + 1, restEnd - (at + 1)))) written += lineEnd;
    }
    edits.push_back({at, 1, std::move(written)});
  }

  std::size_t ScriptLineOf(std::size_t at) const {
    return lineScriptLine + LineEndsIn(text, lineBegin, at);
  }
};

std::string_view OwnLineEnd(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  return text.substr(at, LineEndLength(text, at));
}

}  // namespace

WrapResult WrapScript(const Font& font, std::string_view text, const ScriptReading& reading,
                      const WrapSettings& settings) {
  RequireNotNegative("Spacing", settings.spacing);
  RequireNotNegative("Box width", settings.boxWidth);
  RequireNotNegative("Lines per box", settings.linesPerBox);
  if (settings.linesPerBox > 0 && settings.boxBreak.empty())
    throw std::invalid_argument("Boxes of lines need a box token to start a new box");
  const std::array<std::int64_t, 256> step = CharSteps(font, settings.spacing);
  Wrapper wrapper{text, reading.form, step, settings, reading.encoding, OwnLineEnd(text)};
  ScanScript(text, reading, wrapper);

  WrapResult result;
  result.lineWithoutBreak = wrapper.lineWithoutBreak;
  if (result.lineWithoutBreak != 0) return result;
  result.breaks = wrapper.breaks;
  result.boxBreaks = wrapper.boxBreaks;
  std::size_t copied = 0;
  for (const Wrapper::Edit& edit : wrapper.edits) {
    result.text.append(text.substr(copied, edit.at - copied));
    result.text.append(edit.text);
    copied = edit.at + edit.length;
  }
  result.text.append(text.substr(copied));
  return result;
}

WrapResult WrapScript(const Font& font, std::string_view text, const ScriptEncoding& encoding,
                      std::int64_t boxWidth, int spacing, std::optional<std::string_view> newline) {
  WrapSettings settings;
  settings.boxWidth = boxWidth;
  settings.spacing = spacing;
  if (newline) settings.newline = std::string(*newline);
  return WrapScript(font, text, ScriptReading{ScriptForm::Plain, &encoding, {}}, settings);
}

}  // namespace kestrin
