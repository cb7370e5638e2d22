// A script as the game shows it: lines of items, ended by real line breaks,
// newline tokens, line-break codes, box tokens and end codes; and the text
// boxes those lines fall into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "script/InserterScript.h"
#include "script/ScriptEncoding.h"
#include "script/TextFileLines.h"
#include "script/Utf8.h"

namespace kestrin {

enum class LineEnd : std::uint8_t {
  Break,      // a real line break of the text
  Newline,    // a newline token or a line-break code
  Box,        // a box token or an end code: the box ends too
  EndOfText,  // the text ends without a break
};

// How a script is read: its form, and the encoding in use at each place of
// it (an inserter script's commands may switch tables).
struct EncodingSwitch {
  std::size_t at = 0;  // the first byte of the command line after which it is used
  const ScriptEncoding* encoding = nullptr;
};
struct ScriptReading {
  ScriptForm form = ScriptForm::Plain;
  const ScriptEncoding* encoding = nullptr;  // from the start
  std::vector<EncodingSwitch> switches;      // Atlas only; by place
};

// Walks the text (a byte-order mark at its start skipped) and tells sink
// what the game sees, in order:
//   sink.LineStart(scriptLine, at)      a game line begins at byte at, on
//                                       1-based line scriptLine of the text
//   sink.Char(code, begin, end)         one char, from text [begin, end)
//   sink.Run(p, end, encoding, begin, next)
//                                       optional: takes the items it can
//                                       from p on, and returns where the
//                                       first it leaves starts; it may set
//                                       next to that item's match when it
//                                       knows it
//   sink.Chars(codes, begin, end)       the chars of one table entry
//   sink.Blank(width, begin, end)       a width token
//   sink.Unknown(c, scriptLine)         a character with no code; its
//                                       stand-in follows as Chars
//   sink.LineEnd(how, at, length)       the game line's text ends at byte
//                                       at, with length bytes that end it
//   sink.EncodingChanged(encoding)      optional: the text from here on is
//                                       read through another encoding
// In a plain script a real line break right after a token or code that
// ended a line adds no further line, and a break at the very end of the text
// starts none. In an inserter script the file's line breaks, commands,
// comments and blank lines are not text at all.
// Returns the number of lines of the text (not of the game).
template <class Sink>
std::size_t ScanScript(std::string_view text, const ScriptReading& reading, Sink& sink) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  const unsigned char* p = begin + ByteOrderMarkLength(text);
  const bool inserter = reading.form == ScriptForm::Atlas;
  const ScriptEncoding* encoding = reading.encoding;
  auto nextSwitch = reading.switches.begin();
  std::size_t scriptLine = 1;
  bool lineOpen = false;
  bool afterCode = false;  // a token or code has just ended a line
  bool tail = false;       // bytes after the last real break
  bool fileLineStart = inserter;
  const auto at = [begin](const unsigned char* q) { return static_cast<std::size_t>(q - begin); };
  while (p < end) {
    if (fileLineStart) {
      // An inserter script's line that is not text goes whole; a command
      // may switch the table for what follows. Only the line's first bytes
      // tell, so a line of text is not read twice.
      fileLineStart = false;
      const unsigned char* q = p;
      while (q < end && (*q == ' ' || *q == '\t')) ++q;
      const bool blank = q == end || *q == '\n' || *q == '\r';
      const bool comment = end - q >= 2 && q[0] == '/' && q[1] == '/';
      if (*p == '#' || blank || comment) {
        for (; nextSwitch != reading.switches.end() && nextSwitch->at <= at(p); ++nextSwitch) {
          encoding = nextSwitch->encoding;
          if constexpr (requires { sink.EncodingChanged(*encoding); })
            sink.EncodingChanged(*encoding);
        }
        while (q < end && *q != '\n' && *q != '\r') ++q;
        tail = tail || q != p;
        p = q;
        continue;
      }
    }
    // Most of a script is items the sink can take by the run.
    Match known;  // the item at p, when the run has found it
    if (lineOpen) {
      const unsigned char* const runFrom = p;
      if constexpr (requires { sink.Run(p, end, *encoding, begin, known); }) {
        p = sink.Run(p, end, *encoding, begin, known);
      } else {
        int code;
        while (p < end && (code = encoding->SimpleCode(*p)) >= 0) {
          sink.Char(static_cast<std::uint8_t>(code), at(p), at(p) + 1);
          ++p;
        }
      }
      // An inserter script's game line may go on in the file's next line.
      tail = tail || p != runFrom;
      if (p == end) break;
    }
    const unsigned char b = *p;
    if (b == '\n' || b == '\r') {
      const unsigned char* next = p + LineEndLength(text, at(p));
      if (inserter) {
        fileLineStart = true;
      } else {
        if (!afterCode) {
          if (!lineOpen) sink.LineStart(scriptLine, at(p));
          sink.LineEnd(LineEnd::Break, at(p), static_cast<std::size_t>(next - p));
        }
        lineOpen = afterCode = false;
      }
      tail = false;
      ++scriptLine;
      p = next;
      continue;
    }
    afterCode = false;
    tail = true;
    if (!lineOpen) {
      sink.LineStart(scriptLine, at(p));
      lineOpen = true;
      continue;  // the line's first items are a run like the others
    }
    if (const int code = encoding->SimpleCode(b); code >= 0 && known.length == 0) {
      sink.Char(static_cast<std::uint8_t>(code), at(p), at(p) + 1);
      ++p;
      continue;
    }
    const Match m = known.length != 0 ? known : encoding->MatchAt(p, end);
    switch (m.kind) {
      case MatchKind::None: {
        std::size_t pos = at(p);
        const char32_t c = DecodeUtf8(text, pos);
        sink.Unknown(c, scriptLine);
        sink.Chars(encoding->StandIn(), at(p), pos);
        p = begin + pos;
        break;
      }
      case MatchKind::Chars:
        sink.Chars(m.codes, at(p), at(p) + m.length);
        p += m.length;
        break;
      case MatchKind::Blank:
        sink.Blank(m.width, at(p), at(p) + m.length);
        p += m.length;
        break;
      case MatchKind::Newline:
      case MatchKind::Box:
        sink.LineEnd(m.kind == MatchKind::Box ? LineEnd::Box : LineEnd::Newline, at(p), m.length);
        lineOpen = false;
        afterCode = true;
        p += m.length;
        break;
    }
  }
  if (lineOpen) sink.LineEnd(LineEnd::EndOfText, at(end), 0);
  return tail ? scriptLine : scriptLine - 1;
}

// A plain script read through one encoding.
template <class Sink>
std::size_t ScanScript(std::string_view text, const ScriptEncoding& encoding, Sink& sink) {
  return ScanScript(text, ScriptReading{ScriptForm::Plain, &encoding, {}}, sink);
}

// Where a game line stands: the text line it begins on, its text, how it ends.
struct LinePlace {
  std::size_t scriptLine = 0;      // 1-based
  std::size_t begin = 0, end = 0;  // its bytes in the text, without what ended it
  LineEnd ending = LineEnd::EndOfText;
  bool Empty() const { return begin == end; }
};

// A script read whole: its game lines' items and places, side by side.
struct ScriptText {
  std::vector<ItemLine> lines;
  std::vector<LinePlace> places;
  // Distinct characters with no code, in order of first appearance; invalid
  // UTF-8 shows here as U+FFFD.
  std::vector<char32_t> unknown;
  std::size_t scriptLines = 0;
};

ScriptText ReadScriptText(std::string_view text, const ScriptEncoding& encoding);
ScriptText ReadScriptText(std::string_view text, const ScriptReading& reading);

// The text of a game line as findings show it: for an inserter script,
// without the line ends, commands and comments among its bytes.
std::string GameLineText(std::string_view text, const LinePlace& place, ScriptForm form);

// The text boxes: with box tokens or end codes in the text, a box runs from
// one to the next; without, a box is every linesPerBox lines. An empty line
// at the start of a box is no line of it.
struct BoxLines {
  std::size_t firstLine = 0;  // index of its first game line
  std::size_t lineCount = 0;
};
struct BoxLayout {
  std::vector<BoxLines> boxes;
  // For each game line: its 1-based place in its box, 0 for an empty line
  // before a box's first line.
  std::vector<std::size_t> lineInBox;
};
BoxLayout PlaceInBoxes(std::span<const LinePlace> lines, int linesPerBox);

}  // namespace kestrin
