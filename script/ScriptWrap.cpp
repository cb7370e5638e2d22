#include "script/ScriptWrap.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "script/LineBreaks.h"
#include "script/ScriptLines.h"
#include "script/TextFileLines.h"
#include "script/TextLayout.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

// A width token reads, for the line-breaking rules, as one letter: it is
// most often a name or a wait inside a sentence, so it holds to a letter or
// a punctuation mark beside it as a word would, and a line breaks around it
// only where it would around a word.
constexpr char32_t kTokenAsChar = U'A';

// How many items before where a part stops fitting the rules are first
// asked from: most words are shorter.
constexpr std::size_t kItemsBack = 16;

// Measures each game line as it goes by, keeping where each item stands and
// the steps up to it; at the line's end, when it is too wide, it asks where
// the line may break and picks the breaks.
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

  // The items of the game line so far. An inserter script's game line may
  // run over lines of the file, so items need not touch.
  struct Item {
    std::size_t begin, end;  // its bytes in the text
    std::int64_t after;      // the steps of the line up to it and with it
    bool token;              // a width token
  };
  std::vector<Item> items;
  std::int64_t sum = 0;

  // A place the line may break: it ends before item space (the first of
  // the spaces before next, or next itself when there are none) and goes
  // on with item next.
  struct Break {
    std::size_t space, next;
  };
  std::vector<Break> places, chosen;
  std::vector<char32_t> chars;        // the line's chars, for the rules
  std::vector<std::size_t> charsEnd;  // each item's end among them
  std::vector<char> breakAfter;

  // The file line end found last: text [eolFrom, eolAt) holds none, and
  // eolAt is one or the text's end. None found yet.
  std::size_t eolFrom = std::string_view::npos, eolAt = 0;

  void EncodingChanged(const ScriptEncoding& encoding) { inUse = &encoding; }

  void LineStart(std::size_t scriptLine, std::size_t at) {
    lineBegin = at;
    lineScriptLine = scriptLine;
    sum = 0;
    items.clear();
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    sum += step[code];
    items.push_back({begin, end, sum, false});
  }
  // Over a run of plain chars, the sum is kept in a register.
  const unsigned char* Run(const unsigned char* p, const unsigned char* end,
                           const ScriptEncoding& encoding, const unsigned char* textBegin, Match&) {
    std::int64_t s = sum;
    int code;
    while (p < end && (code = encoding.SimpleCode(*p)) >= 0) {
      s += step[static_cast<std::size_t>(code)];
      const auto at = static_cast<std::size_t>(p - textBegin);
      items.push_back({at, at + 1, s, false});
      ++p;
    }
    sum = s;
    return p;
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    for (const std::uint8_t c : codes) sum += step[c];
    items.push_back({begin, end, sum, false});
  }
  void Blank(std::uint16_t width, std::size_t begin, std::size_t end) {
    sum += width + std::int64_t{settings.spacing};
    items.push_back({begin, end, sum, true});
  }
  void Unknown(char32_t, std::size_t) {}

  bool IsSpace(const Item& item) const {
    return !item.token && item.end - item.begin == 1 && text[item.begin] == ' ';
  }
  std::int64_t StepsBefore(std::size_t item) const { return item == 0 ? 0 : items[item - 1].after; }

  // Whether the rules can be asked from item on, leaving out what comes
  // before it, and give the same places after its first char: a token (a
  // letter) or a printable ASCII char, which is never a space or a
  // combining mark and is its own class whatever comes before.
  bool Anchors(const Item& item) const {
    const auto b = static_cast<unsigned char>(text[item.begin]);
    return item.token || (item.end - item.begin == 1 && b > 0x20 && b < 0x7F);
  }

  // The places the line may break before the items of (from, to) by the
  // rules, asked over those items alone; from is the line's start, the
  // start of a part (which begins with no space or combining mark) or an
  // anchor. A break falls between two items only: a token or a table entry
  // is never split.
  void FindPlaces(std::size_t from, std::size_t to) {
    chars.clear();
    charsEnd.clear();
    for (std::size_t i = from; i < to; ++i) {
      const Item& item = items[i];
      const auto first = static_cast<unsigned char>(text[item.begin]);
      if (item.token) {
        chars.push_back(kTokenAsChar);
      } else if (item.end - item.begin == 1 && first < 0x80) {
        chars.push_back(first);
      } else {
        for (std::size_t at = item.begin; at < item.end;)
          chars.push_back(DecodeUtf8(text.substr(0, item.end), at));
      }
      charsEnd.push_back(chars.size());
    }
    FindLineBreaks(chars, settings.language, breakAfter);
    places.clear();
    std::size_t spaces = 0;  // the run of spaces that ends before the item
    for (std::size_t next = from + 1; next < to; ++next) {
      spaces = IsSpace(items[next - 1]) ? spaces + 1 : 0;
      // A space never starts a line: the whole run goes with the break.
      if (breakAfter[charsEnd[next - 1 - from] - 1] && !IsSpace(items[next]))
        places.push_back({next - spaces, next});
    }
  }

  // The breaks of the line, greedily: each part takes as many items as fit.
  // The rules are asked only near where each part stops fitting, so that
  // the line is read about once however long, and mostly much less.
  void ChooseBreaks() {
    chosen.clear();
    std::int64_t start = 0;  // the steps before the part
    std::size_t first = 0;   // its first item
    const auto widthTo = [&](std::int64_t steps) {
      return WidthOfSteps(steps - start, settings.spacing);
    };
    const std::size_t count = items.size();
    std::size_t fit = 0;  // the part [first, fit) fits, and no longer one
    while (widthTo(sum) > settings.boxWidth) {
      fit = std::max(fit, first);
      while (widthTo(StepsBefore(fit + 1)) <= settings.boxWidth) ++fit;
      // A place whose part fits goes on at most with the first item after
      // the spaces that follow those that fit.
      std::size_t to = fit;
      while (to < count && IsSpace(items[to])) ++to;
      to = std::min(to + 1, count);
      // The last place whose part fits, asked from a few items back, then
      // further back while there is none; a part of nothing but spaces
      // would be an empty line.
      const Break* found = nullptr;
      std::size_t from = first;
      for (std::size_t back = kItemsBack;; back *= 2) {
        from = fit - first > back ? fit - back : first;
        while (from > first && !Anchors(items[from])) --from;
        FindPlaces(from, to);
        for (const Break& place : places)
          if (place.space > first && place.space <= fit) found = &place;
        if (found || from == first) break;
      }
      // Else the first place, so that what is wider than the box stands
      // alone, looked for further and further on.
      while (!found) {
        for (const Break& place : places)
          if (place.space > first) {
            found = &place;
            break;
          }
        if (found || to == count) break;
        to = std::min(count, first + 2 * (to - first));
        FindPlaces(first, to);
      }
      if (!found) break;  // nowhere to break: it stays whole
      chosen.push_back(*found);
      first = found->next;
      start = StepsBefore(first);
    }
  }

  void LineEnd(LineEnd how, std::size_t at, std::size_t length) {
    ChooseBreaks();
    // Each part of the line is a line of its box; an empty line before a
    // box's first one is none of its lines, as the box check counts them.
    const bool empty = at == lineBegin;
    if (!boxOpen && !(empty && how != LineEnd::Box)) {
      boxOpen = true;
      boxLines = 0;
    }
    for (std::size_t part = 0; part <= chosen.size(); ++part) {
      const bool newBox = boxOpen && settings.linesPerBox > 0 &&
                          ++boxLines > static_cast<std::size_t>(settings.linesPerBox);
      if (newBox) boxLines = 1;
      if (part > 0) {
        MakeBreak(chosen[part - 1], newBox);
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

  // Puts a line break, or the box token, where the line breaks: in place of
  // the spaces there, or between the two items when there are none.
  void MakeBreak(const Break& where, bool newBox) {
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
    }
    // The spaces that touch the first one go with the break; those of the
    // run on a later line of the file (an inserter script's) go each alone.
    std::size_t at = items[where.next - 1].end, to = at;
    std::size_t item = where.space;
    if (item < where.next) {
      at = items[item].begin;
      to = items[item].end;
      for (++item; item < where.next && items[item].begin == to; ++item) to = items[item].end;
    }
    if (written.empty() && lineWithoutBreak == 0)
      lineWithoutBreak = lineScriptLine + LineEndsIn(text, lineBegin, at);
    // In an inserter script the file goes on a game line a line of the file,
    // unless the rest would then read as a command, a comment or nothing.
    if (form == ScriptForm::Atlas && !IsInserterNonText(text.substr(to, FileLineEnd(to) - to)))
      written += lineEnd;
    edits.push_back({at, to - at, std::move(written)});
    for (; item < where.next; ++item)
      edits.push_back({items[item].begin, items[item].end - items[item].begin, {}});
  }

  // Where the line of the file that holds byte at ends. The breaks come in
  // the text's order, so each search starts past the last one found: the
  // text is read once however long its lines.
  std::size_t FileLineEnd(std::size_t at) {
    if (at < eolFrom || at > eolAt) {
      eolFrom = at;
      eolAt = std::min(text.find_first_of("\r\n", at), text.size());
    }
    return eolAt;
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
  if (!settings.language.empty() && !IsTextLanguage(settings.language))
    throw std::invalid_argument("No line-breaking rules for the language '" + settings.language +
                                "'");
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
