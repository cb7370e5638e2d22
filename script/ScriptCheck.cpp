#include "script/ScriptCheck.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "script/ScriptLines.h"
#include "script/TextFileLines.h"
#include "script/TextLayout.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

// Measures each game line as it goes by; keeps where each stands for the
// box check after the whole text is read.
struct Measurer {
  std::string_view text;
  ScriptForm form;
  const std::array<std::int64_t, 256>& step;     // a char's width plus the spacing
  const std::array<std::uint8_t, 256>& undrawn;  // 1 for the codes the font has not drawn
  int spacing;
  std::int64_t boxWidth;
  ScriptCheck& check;

  Measurer(std::string_view text_, ScriptForm form_, const std::array<std::int64_t, 256>& step_,
           const std::array<std::uint8_t, 256>& undrawn_, int spacing_, std::int64_t boxWidth_,
           ScriptCheck& check_)
      : text(text_),
        form(form_),
        step(step_),
        undrawn(undrawn_),
        spacing(spacing_),
        boxWidth(boxWidth_),
        check(check_) {}

  std::vector<LinePlace> places;
  std::array<std::int64_t, 256> byteStep{};  // the step of a plain byte's char
  std::array<std::int16_t, 256> byteCode{};  // its code, or -1
  std::array<std::uint8_t, 256> plain{};     // 1 for the bytes that are one drawn char each
  std::int64_t sum = 0;
  UnknownCharList all;
  UnknownCharList onLine;
  std::size_t unknownLine = 0;
  bool standInNext = false;  // the chars that follow stand for a character with no code
  // Where the chars the font has not drawn stand, gathered by line of the text.
  std::size_t cursorAt = 0, cursorLine = 0;  // a byte and its line
  std::size_t glyphlessLine = 0;
  std::vector<GlyphlessChar> glyphless;

  // The fast paths take only the bytes that are one drawn char each; a char
  // the font has not drawn goes the slow way, where it is noted.
  void UseEncoding(const ScriptEncoding& encoding) {
    for (int b = 0; b < 256; ++b) {
      const int code = encoding.SimpleCode(static_cast<unsigned char>(b));
      const bool simple = code >= 0 && !undrawn[static_cast<std::size_t>(code)];
      plain[b] = simple;
      byteCode[b] = static_cast<std::int16_t>(simple ? code : -1);
      byteStep[b] = simple ? step[static_cast<std::size_t>(code)] : 0;
    }
  }
  void EncodingChanged(const ScriptEncoding& encoding) { UseEncoding(encoding); }

  void LineStart(std::size_t scriptLine, std::size_t at) {
    places.push_back({scriptLine, at, at, LineEnd::EndOfText});
    cursorAt = at;
    cursorLine = scriptLine;
    sum = 0;
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    sum += step[code];
    if (undrawn[code]) Glyphless(code, begin, end);
  }
  // The sum kept in a register over a run of plain chars.
  const unsigned char* Run(const unsigned char* p, const unsigned char* end,
                           const ScriptEncoding& encoding, const unsigned char*) {
    std::int64_t s = sum;
    for (;;) {
      // Eight bytes at a time while all of them are plain chars: no branch
      // for each byte, and eight sums that do not wait for each other.
      while (end - p >= 8) {
        if ((plain[p[0]] & plain[p[1]] & plain[p[2]] & plain[p[3]] & plain[p[4]] & plain[p[5]] &
             plain[p[6]] & plain[p[7]]) == 0)
          break;
        s += (byteStep[p[0]] + byteStep[p[1]]) + (byteStep[p[2]] + byteStep[p[3]]) +
             (byteStep[p[4]] + byteStep[p[5]]) + (byteStep[p[6]] + byteStep[p[7]]);
        p += 8;
      }
      if (!encoding.HasTable()) {
        // Without a table a run stops at a line's end or a UTF-8 letter,
        // which the byte loop reaches soonest.
        while (p < end && plain[*p]) {
          s += byteStep[*p];
          ++p;
        }
        sum = s;
        return p;
      }
      // Then the chars that one byte or two decide (a table's two-letter
      // entries, a UTF-8 letter), two at a time: the second char's step is
      // looked up for both places it can start at before the first's length
      // is known, so each pair of chars waits on one lookup, not two.
      int steps = 0;
      while (steps < 8 && end - p >= 4) {
        const std::uint16_t first = encoding.PairStep(p[0], p[1]);
        const std::uint16_t afterOne = encoding.PairStep(p[1], p[2]);
        const std::uint16_t afterTwo = encoding.PairStep(p[2], p[3]);
        // Chosen by a mask, not a branch that would guess the length.
        const auto two = static_cast<std::uint16_t>(-((first >> 1) & 1));
        const auto second = static_cast<std::uint16_t>((afterOne & ~two) | (afterTwo & two));
        if ((first == 0) | (second == 0) | undrawn[first >> 2] | undrawn[second >> 2]) break;
        s += step[first >> 2] + step[second >> 2];
        p += (first & 3) + (second & 3);
        steps += 2;
      }
      if (steps >= 8) continue;
      // One char where two could not be taken; eight plain bytes may follow.
      const std::uint16_t one = end - p >= 2 ? encoding.PairStep(p[0], p[1]) : 0;
      if (one == 0 || undrawn[one >> 2]) break;
      s += step[one >> 2];
      p += one & 3;
    }
    if (end - p == 1 && plain[*p]) {
      s += byteStep[*p];
      ++p;
    }
    sum = s;
    return p;
  }
  void Chars(std::span<const std::uint8_t> codes, std::size_t begin, std::size_t end) {
    for (const std::uint8_t c : codes) sum += step[c];
    if (std::exchange(standInNext, false)) return;  // already a character with no code
    for (const std::uint8_t c : codes)
      if (undrawn[c]) Glyphless(c, begin, end);
  }
  void Blank(std::uint16_t width, std::size_t, std::size_t) {
    sum += width + std::int64_t{spacing};
  }
  void Unknown(char32_t c, std::size_t scriptLine) {
    if (scriptLine != unknownLine) FlushUnknown();
    unknownLine = scriptLine;
    onLine.Add(c);
    all.Add(c);
    standInNext = true;
  }
  void FlushUnknown() {
    if (onLine.Empty()) return;
    Finding f;
    f.kind = Finding::Kind::NoCode;
    f.line = unknownLine;
    f.characters = onLine.Take();
    check.findings.push_back(std::move(f));
  }
  // A char the font has not drawn, from text [begin, end), on the line of
  // the text where it stands (an inserter script's game line may run over
  // several).
  void Glyphless(std::uint8_t code, std::size_t begin, std::size_t end) {
    if (form == ScriptForm::Atlas) {
      cursorLine += LineEndsIn(text, cursorAt, begin);
      cursorAt = begin;
    }
    if (cursorLine != glyphlessLine) FlushGlyphless();
    glyphlessLine = cursorLine;
    const bool seen = std::any_of(glyphless.begin(), glyphless.end(),
                                  [code](const GlyphlessChar& g) { return g.code == code; });
    if (!seen) glyphless.push_back({ValidUtf8(text.substr(begin, end - begin)), code});
  }
  void FlushGlyphless() {
    if (glyphless.empty()) return;
    Finding f;
    f.kind = Finding::Kind::NoGlyph;
    f.line = glyphlessLine;
    f.glyphless = std::move(glyphless);
    glyphless.clear();
    check.findings.push_back(std::move(f));
  }
  void LineEnd(LineEnd how, std::size_t at, std::size_t) {
    LinePlace& place = places.back();
    place.end = at;
    place.ending = how;
    const std::int64_t width = WidthOfSteps(sum, spacing);
    if (width <= boxWidth) return;
    Finding f;
    f.kind = Finding::Kind::TooWide;
    f.line = place.scriptLine;
    f.width = width;
    f.text = ValidUtf8(GameLineText(text, place, form));
    check.findings.push_back(std::move(f));
  }
};

int Rank(Finding::Kind kind) {
  switch (kind) {
    case Finding::Kind::TooWide:
      return 0;
    case Finding::Kind::NoCode:
      return 1;
    case Finding::Kind::NoGlyph:
      return 2;
    case Finding::Kind::LongBox:
      return 3;
  }
  return 4;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ScriptCheck CheckScript(const Font& font, std::span<const std::uint8_t> script,
                        const ScriptEncoding& encoding, const ScriptSettings& settings) {
  return CheckScript(font, script, ScriptReading{ScriptForm::Plain, &encoding, {}}, settings);
}

ScriptCheck CheckScript(const Font& font, std::span<const std::uint8_t> script,
                        const ScriptReading& reading, const ScriptSettings& settings) {
  if (settings.spacing < 0)
    throw std::invalid_argument("Spacing must not be negative, not " +
                                std::to_string(settings.spacing));
  if (settings.boxWidth < 0)
    throw std::invalid_argument("Box width must not be negative, not " +
                                std::to_string(settings.boxWidth));
  if (settings.linesPerBox < 0)
    throw std::invalid_argument("Lines per box must not be negative, not " +
                                std::to_string(settings.linesPerBox));
  // No line is wider than every byte of the script as the widest item plus spacing.
  const std::int64_t widestStep = 65535 + std::int64_t{settings.spacing};
  if (!script.empty() && widestStep > std::numeric_limits<std::int64_t>::max() /
                                          static_cast<std::int64_t>(script.size()))
    throw std::length_error("Script of " + std::to_string(script.size()) +
                            " bytes is too long to measure with spacing " +
                            std::to_string(settings.spacing));

  const std::array<std::int64_t, 256> step = CharSteps(font, settings.spacing);
  std::array<std::uint8_t, 256> undrawn{};
  for (int c = 0; c < 256; ++c) undrawn[c] = !IsDrawn(font[c]);
  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  ScriptCheck check;
  Measurer measurer{text, reading.form, step, undrawn, settings.spacing, settings.boxWidth, check};
  measurer.UseEncoding(*reading.encoding);
  check.scriptLines = ScanScript(text, reading, measurer);
  measurer.FlushUnknown();
  measurer.FlushGlyphless();
  check.unknown = measurer.all.Take();

  if (settings.linesPerBox > 0) {
    const BoxLayout layout = PlaceInBoxes(measurer.places, settings.linesPerBox);
    for (const TextBox& box : layout.boxes) {
      if (box.lineCount <= static_cast<std::size_t>(settings.linesPerBox)) continue;
      Finding f;
      f.kind = Finding::Kind::LongBox;
      f.line = measurer.places[box.firstLine].scriptLine;
      f.boxLines = box.lineCount;
      check.findings.push_back(std::move(f));
    }
  }
  std::stable_sort(check.findings.begin(), check.findings.end(),
                   [](const Finding& a, const Finding& b) {
                     return a.line != b.line ? a.line < b.line : Rank(a.kind) < Rank(b.kind);
                   });
  for (const Finding& f : check.findings) {
    check.tooWide += f.kind == Finding::Kind::TooWide;
    check.noCode += f.kind == Finding::Kind::NoCode;
    check.noGlyph += f.kind == Finding::Kind::NoGlyph;
    check.longBoxes += f.kind == Finding::Kind::LongBox;
  }
  return check;
}

std::string GlyphlessList(const std::vector<GlyphlessChar>& chars) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string list;
  for (const GlyphlessChar& c : chars) {
    if (!list.empty()) list += ", ";
    // A space or a control character is named by its code point.
    const bool invisible = c.text.size() == 1 && static_cast<unsigned char>(c.text[0]) <= 0x20;
    list += invisible ? CodePointName(static_cast<unsigned char>(c.text[0])) : c.text;
    list += std::string(" (code ") + kHex[c.code >> 4] + kHex[c.code & 15] + ")";
  }
  return list;
}

bool IsUtf8Script(const ScriptCheck& check, std::span<const std::uint8_t> script) {
  if (std::ranges::find(check.unknown, kReplacementCharacter) == check.unknown.end()) return true;
  return IsValidUtf8({reinterpret_cast<const char*>(script.data()), script.size()});
}

std::string FormatFinding(const Finding& finding, int linesPerBox) {
  const std::string line = std::to_string(finding.line) + ": ";
  switch (finding.kind) {
    case Finding::Kind::TooWide:
      return line + std::to_string(finding.width) + " px: " + finding.text;
    case Finding::Kind::NoCode:
      return line + "no code for " + CharacterList(finding.characters);
    case Finding::Kind::NoGlyph:
      return line + "no glyph for " + GlyphlessList(finding.glyphless);
    case Finding::Kind::LongBox:
      return line + "box of " + std::to_string(finding.boxLines) + " lines, " +
             std::to_string(linesPerBox) + " fit";
  }
  return line;
}

std::string FindingsSummary(const ScriptCheck& check, std::int64_t boxWidth) {
  std::vector<std::string> parts;
  if (check.tooWide)
    parts.push_back(Counted(check.tooWide, "line", "lines") + " wider than " +
                    std::to_string(boxWidth) + " px");
  if (check.noCode)
    parts.push_back(Counted(check.noCode, "line", "lines") + " with characters that have no code");
  if (check.noGlyph)
    parts.push_back(Counted(check.noGlyph, "line", "lines") +
                    " with characters the font has not drawn");
  if (check.longBoxes) parts.push_back(Counted(check.longBoxes, "box", "boxes") + " too long");
  std::string summary;
  for (const std::string& part : parts) summary += (summary.empty() ? "" : ", ") + part;
  return summary;
}

}  // namespace kestrin
