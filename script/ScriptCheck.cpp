#include "script/ScriptCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "script/ScriptLines.h"
#include "script/TextFileLines.h"
#include "script/TextLayout.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

// Where a second walk over the rest of a line can start: right after a byte
// that ends every item, about halfway to the line's end; or nullptr when the
// rest is too short to share.
const unsigned char* SecondWalkStart(const unsigned char* p, const unsigned char* end,
                                     const std::array<std::uint8_t, 256>& closes) {
  constexpr std::ptrdiff_t kShortest = 16, kFarthest = 256;
  const unsigned char* const limit = p + std::min(end - p, kFarthest);
  const unsigned char* lineEnd = p;
  // Eight bytes at a time: the lowest high bit of has(x, b) marks the first b
  // in x exactly.
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  const auto has = [](std::uint64_t x, unsigned char b) {
    const std::uint64_t v = x ^ (kOnes * b);
    return (v - kOnes) & ~v & kHighs;
  };
  for (;; lineEnd += 8) {
    if (limit - lineEnd < 8) {
      while (lineEnd != limit && *lineEnd != '\n' && *lineEnd != '\r') ++lineEnd;
      break;
    }
    std::uint64_t x;
    std::memcpy(&x, lineEnd, 8);
    if (const std::uint64_t found = has(x, '\n') | has(x, '\r')) {
      lineEnd += (std::endian::native == std::endian::little ? std::countr_zero(found)
                                                             : std::countl_zero(found)) /
                 8;
      break;
    }
  }
  // With no line end in sight (a file line of many messages), a token ends
  // the game line long before the middle, and the second walk is wasted.
  if (lineEnd - p < kShortest || lineEnd == p + kFarthest) return nullptr;
  for (const unsigned char* q = p + (lineEnd - p) / 2; q != lineEnd; ++q)
    if (closes[*q]) return q + 1;
  return nullptr;
}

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
  // The walk through an encoding with this font's widths; the chars the
  // font has not drawn are left to the slow way, where they are noted.
  struct Walk {
    const ScriptEncoding* encoding;
    MeasuringWalk walk;
    std::array<std::int64_t, 256> byteStep{};  // the step of a plain byte's char
    std::array<std::uint8_t, 256> plain{};     // 1 for the bytes that are one item each
  };
  std::vector<std::unique_ptr<Walk>> walks;  // each encoding's, made when first used
  const Walk* walk = nullptr;
  std::int64_t sum = 0;
  UnknownCharList all;
  // A game line's characters with no code and chars the font has not drawn
  // make one finding each, on the line of the text where it begins, however
  // many lines of the text it runs over; gameLine is 1 + its index.
  UnknownCharList onLine;
  std::size_t unknownGameLine = 0;
  bool standInNext = false;  // the chars that follow stand for a character with no code
  std::size_t glyphlessGameLine = 0;
  std::vector<GlyphlessChar> glyphless;

  void UseEncoding(const ScriptEncoding& encoding) {
    for (const auto& w : walks)
      if (w->encoding == &encoding) {
        walk = w.get();
        return;
      }
    std::vector<std::int64_t> itemWidth(encoding.ItemCount(), -1);
    for (std::size_t i = 0; i < itemWidth.size(); ++i) {
      const Match item = encoding.Item(i);
      if (item.kind == MatchKind::Blank) itemWidth[i] = item.width + std::int64_t{spacing};
      if (item.kind != MatchKind::Chars) continue;
      std::int64_t width = 0;
      for (const std::uint8_t c : item.codes) {
        if (undrawn[c]) {
          width = -1;
          break;
        }
        width += step[c];
      }
      itemWidth[i] = width;
    }
    auto made = std::make_unique<Walk>();
    made->encoding = &encoding;
    made->walk = encoding.MakeMeasuringWalk(itemWidth);
    for (std::size_t b = 0; b < 256; ++b) {
      const std::uint32_t cell = made->walk.cells[b];
      made->plain[b] = !(cell & kWalkEvent) && (cell & kWalkRowMask) == 0;
      made->byteStep[b] = made->plain[b] ? cell >> kWalkWidthShift : 0;
    }
    walk = made.get();
    walks.push_back(std::move(made));
  }
  void EncodingChanged(const ScriptEncoding& encoding) { UseEncoding(encoding); }

  // Told every kProgressBytes or so; SIZE_MAX when no one asked.
  const CheckProgress* progress = nullptr;
  std::size_t nextProgress = std::numeric_limits<std::size_t>::max();
  static constexpr std::size_t kProgressBytes = std::size_t{1} << 20;

  void LineStart(std::size_t scriptLine, std::size_t at) {
    if (at >= nextProgress) {
      nextProgress = at + kProgressBytes;
      (*progress)(at);
    }
    places.push_back({scriptLine, at, at, LineEnd::EndOfText});
    sum = 0;
  }
  void Char(std::uint8_t code, std::size_t begin, std::size_t end) {
    sum += step[code];
    if (undrawn[code]) Glyphless(code, begin, end);
  }
  // Takes the items that the walk settles, with the sum in a register, and
  // returns where the first item it leaves to the slow way starts.
  const unsigned char* Run(const unsigned char* p, const unsigned char* end,
                           const ScriptEncoding& encoding, const unsigned char*, Match& next) {
    const std::uint32_t* const cells = walk->walk.cells.data();
    const auto& plain = walk->plain;
    const auto& byteStep = walk->byteStep;
    std::int64_t s = sum;
    // Eight bytes at a time while all of them are one item each: no branch
    // for each byte, and eight sums that do not wait for each other.
    while (end - p >= 8) {
      if ((plain[p[0]] & plain[p[1]] & plain[p[2]] & plain[p[3]] & plain[p[4]] & plain[p[5]] &
           plain[p[6]] & plain[p[7]]) == 0)
        break;
      s += (byteStep[p[0]] + byteStep[p[1]]) + (byteStep[p[2]] + byteStep[p[3]]) +
           (byteStep[p[4]] + byteStep[p[5]]) + (byteStep[p[6]] + byteStep[p[7]]);
      p += 8;
    }
    // Each step of a walk waits for the one before, so a second walk takes
    // the second half of the line at the same time, from right after a byte
    // that ends every item.
    std::uint32_t row = 0;
    if (const unsigned char* mid = SecondWalkStart(p, end, walk->walk.closes)) {
      const unsigned char* q = mid;
      std::uint32_t rowB = 0;
      std::int64_t sB = 0;
      while (p != mid && q != end) {
        const std::uint32_t a = cells[row + *p], b = cells[rowB + *q];
        if ((a | b) & kWalkEvent) break;
        s += a >> kWalkWidthShift;
        row = a & kWalkRowMask;
        ++p;
        sB += b >> kWalkWidthShift;
        rowB = b & kWalkRowMask;
        ++q;
      }
      if (const std::uint32_t event = WalkTo(cells, p, mid, row, s))
        return Stop(p, end, row, event, s, encoding, next);
      // The first walk has reached the second's start, at the root.
      s += sB;
      p = q;
      row = rowB;
    }
    const std::uint32_t event = WalkTo(cells, p, end, row, s);
    // At the text's end the item read so far ends.
    return Stop(p, end, row, event ? event : kWalkStop, s, encoding, next);
  }
  static std::uint32_t WalkTo(const std::uint32_t* cells, const unsigned char*& p,
                              const unsigned char* stop, std::uint32_t& row, std::int64_t& s) {
    for (; p != stop; ++p) {
      const std::uint32_t cell = cells[row + *p];
      if (cell & kWalkEvent) return cell;
      s += cell >> kWalkWidthShift;
      row = cell & kWalkRowMask;
    }
    return 0;
  }
  // Where the walk stopped: the bytes read so far make whole items up to
  // where its stop leaves them; else the undecided item goes the slow way
  // from its first byte.
  const unsigned char* Stop(const unsigned char* p, const unsigned char* end, std::uint32_t row,
                            std::uint32_t event, std::int64_t s, const ScriptEncoding& encoding,
                            Match& next) {
    const std::size_t state = row >> 8;
    const std::int64_t stop = walk->walk.stopWidth[state];
    sum = s;
    if ((event & kWalkStop) && stop >= 0) {
      sum += stop;
      return p - walk->walk.stopBack[state];
    }
    // The walk has read the item this far: the rest of its matching starts here.
    const unsigned char* const from = p - walk->walk.depth[state];
    if (p != end) next = encoding.MatchAfter(static_cast<std::uint32_t>(state), from, p, end);
    return from;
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
  void Unknown(char32_t c, std::size_t) {
    if (places.size() != unknownGameLine) FlushUnknown();
    unknownGameLine = places.size();
    onLine.Add(c);
    all.Add(c);
    standInNext = true;
  }
  void FlushUnknown() {
    if (onLine.Empty()) return;
    Finding f;
    f.kind = Finding::Kind::NoCode;
    f.line = places[unknownGameLine - 1].scriptLine;
    f.characters = onLine.Take();
    check.findings.push_back(std::move(f));
  }
  // A char the font has not drawn, from text [begin, end).
  void Glyphless(std::uint8_t code, std::size_t begin, std::size_t end) {
    if (places.size() != glyphlessGameLine) FlushGlyphless();
    glyphlessGameLine = places.size();
    const bool seen = std::any_of(glyphless.begin(), glyphless.end(),
                                  [code](const GlyphlessChar& g) { return g.code == code; });
    if (!seen) glyphless.push_back({ValidUtf8(text.substr(begin, end - begin)), code});
  }
  void FlushGlyphless() {
    if (glyphless.empty()) return;
    Finding f;
    f.kind = Finding::Kind::NoGlyph;
    f.line = places[glyphlessGameLine - 1].scriptLine;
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
    f.text = WithControlsNamed(ValidUtf8(GameLineText(text, place, form)));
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

// As CharacterList, but a control is named by its code point alone: a
// finding never carries one raw.
std::string FindingCharacterList(const std::vector<char32_t>& characters) {
  std::string list;
  for (const char32_t c : characters) {
    if (!list.empty()) list += ", ";
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    list += control ? CodePointName(c) : CharacterList({c});
  }
  return list;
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
                        const ScriptReading& reading, const ScriptSettings& settings,
                        const CheckProgress& progress) {
  RequireNotNegative("Spacing", settings.spacing);
  RequireNotNegative("Box width", settings.boxWidth);
  RequireNotNegative("Lines per box", settings.linesPerBox);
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
  if (progress) {
    measurer.progress = &progress;
    measurer.nextProgress = Measurer::kProgressBytes;
  }
  check.scriptLines = ScanScript(text, reading, measurer);
  measurer.FlushUnknown();
  measurer.FlushGlyphless();
  check.unknown = measurer.all.Take();

  if (settings.linesPerBox > 0) {
    const BoxLayout layout = PlaceInBoxes(measurer.places, settings.linesPerBox);
    for (const BoxLines& box : layout.boxes) {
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

std::vector<GlyphlessChar> GlyphlessChars(const Font& font, std::string_view text,
                                          const ScriptEncoding& encoding) {
  const ScriptCheck check =
      CheckScript(font, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  encoding, ScriptSettings{std::numeric_limits<std::int64_t>::max(), 0, 0});
  std::vector<GlyphlessChar> all;
  for (const Finding& f : check.findings)
    for (const GlyphlessChar& c : f.glyphless)
      if (std::none_of(all.begin(), all.end(),
                       [&c](const GlyphlessChar& g) { return g.code == c.code; }))
        all.push_back(c);
  return all;
}

std::string GlyphlessName(const GlyphlessChar& c) {
  std::size_t end = 0;
  const char32_t first = c.text.empty() ? U'?' : DecodeUtf8(c.text, end);
  return end == c.text.size() && !IsVisibleCharacter(first) ? CodePointName(first)
                                                            : WithControlsNamed(c.text);
}

std::string GlyphlessList(const std::vector<GlyphlessChar>& chars) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string list;
  for (const GlyphlessChar& c : chars) {
    if (!list.empty()) list += ", ";
    list += GlyphlessName(c);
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
      return line + "no code for " + FindingCharacterList(finding.characters);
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
