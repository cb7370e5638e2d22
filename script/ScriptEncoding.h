// How script text becomes what the game draws: control-code tokens first,
// then the table file's entries (or Windows-1252 without one), each time the
// longest that matches where the text stands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/CharTable.h"
#include "script/ControlCodes.h"

namespace kestrin {

// One item of a line as the game lays it out: a char of the font, or a
// width token's blank of its own width. Spacing falls between items.
struct TextItem {
  std::uint8_t code = 0;
  bool blank = false;
  std::uint16_t width = 0;  // a blank's width

  static TextItem Char(std::uint8_t c) { return {c, false, 0}; }
  static TextItem Blank(std::uint16_t w) { return {0, true, w}; }
  bool operator==(const TextItem&) const = default;
};
using ItemLine = std::vector<TextItem>;

enum class MatchKind : std::uint8_t {
  None,     // nothing matches: a character with no code
  Chars,    // a table entry or a Windows-1252 character: its codes
  Blank,    // a width token
  Newline,  // a newline token or a line-break code
  Box,      // a box token or an end-of-message code
};

struct Match {
  MatchKind kind = MatchKind::None;
  std::size_t length = 0;  // bytes of text taken
  std::span<const std::uint8_t> codes;
  std::uint16_t width = 0;
};

class ScriptEncoding {
 public:
  // Without a table, Windows-1252 gives the codes. standIn is the text whose
  // codes stand for characters with no code; when it has none, code 0x3F.
  ScriptEncoding(const CharTable* table, const ControlCodes& codes, std::string_view standIn = "?");

  // What the text at [p, end) starts with; p < end. Line breaks are the
  // caller's: they never match.
  Match MatchAt(const unsigned char* p, const unsigned char* end) const {
    if (*p == '\n' || *p == '\r') return {};
    std::int32_t n = rootChild_[*p];
    if (n < 0) return {};
    // Each node knows the best match of the text that leads to it, so the
    // walk only has to go as deep as the text allows.
    const unsigned char* q = p + 1;
    while (q != end) {
      const Node& node = nodes_[static_cast<std::size_t>(n)];
      if (node.edgeCount == 0) break;
      const std::int32_t child = Child(node, *q);
      if (child < 0) break;
      n = child;
      ++q;
    }
    const Node& last = nodes_[static_cast<std::size_t>(n)];
    if (last.best < 0) return {};
    return MakeMatch(last.best, last.bestLength);
  }

  // The code of byte b when that byte alone is always that one code (no
  // longer entry or token starts with it), or -1.
  int SimpleCode(unsigned char b) const { return simple_[b]; }

  // Where two bytes decide the match: when the text at [p, end) starts with
  // one char code matched from one or two bytes and no token, (length |
  // code << 8); else 0, and MatchAt must decide.
  std::uint32_t QuickMatch(const unsigned char* p, const unsigned char* end) const {
    const std::int32_t row = quickRow_[*p];
    if (row <= 0 || end - p < 2) return 0;
    return quick_[static_cast<std::size_t>(row) * 256 + p[1]];
  }

  // QuickMatch and SimpleCode in one step for two bytes of text (b1 any
  // byte when b0 alone decides): (code << 2 | length), or 0 when MatchAt
  // must decide. No branch tells the two kinds apart, which lets a run of
  // mixed one- and two-byte chars go through without mispredictions.
  std::uint16_t PairStep(unsigned char b0, unsigned char b1) const {
    return pairs_[std::size_t{b0} << 8 | b1];
  }

  std::span<const std::uint8_t> StandIn() const { return standIn_; }
  // The text of the table's first line-break entry whose text reads as a
  // line break (CharTable's rule), or "".
  const std::string& FirstBreakText() const { return firstBreak_; }
  bool HasTable() const { return hasTable_; }

 private:
  struct Node {
    std::uint32_t edgesBegin = 0;
    std::uint32_t edgeCount = 0;
    std::int32_t token = -1;       // action of the token ending here
    std::int32_t entry = -1;       // action of the table entry ending here
    std::int32_t row = -1;         // its children as a row of 256, for the busy nodes
    std::int32_t best = -1;        // the action of the best match on the way here ...
    std::uint32_t bestLength = 0;  // ... and its length
  };
  struct Action {
    MatchKind kind;
    std::uint16_t width;
    std::uint32_t codesBegin, codesCount;
  };

  std::int32_t Child(const Node& node, unsigned char b) const {
    if (node.row >= 0) return rows_[static_cast<std::size_t>(node.row) * 256 + b];
    const unsigned char* first = edgeBytes_.data() + node.edgesBegin;
    for (std::uint32_t i = 0; i < node.edgeCount; ++i)
      if (first[i] == b) return edgeTargets_[node.edgesBegin + i];
    return -1;
  }
  Match MakeMatch(std::int32_t action, std::size_t length) const {
    const Action& a = actions_[static_cast<std::size_t>(action)];
    return Match{a.kind, length,
                 std::span<const std::uint8_t>(codePool_.data() + a.codesBegin, a.codesCount),
                 a.width};
  }

  std::vector<Node> nodes_;  // 0 is the root
  std::vector<unsigned char> edgeBytes_;
  std::vector<std::int32_t> edgeTargets_;
  std::vector<std::int32_t> rows_;
  std::array<std::int32_t, 256> rootChild_{};
  std::vector<Action> actions_;
  std::vector<std::uint8_t> codePool_;
  std::array<std::int16_t, 256> simple_{};
  std::array<std::int32_t, 256> quickRow_{};
  std::vector<std::uint32_t> quick_;  // row 0: no answers
  std::vector<std::uint16_t> pairs_;  // 256 x 256
  std::vector<std::uint8_t> standIn_;
  std::string firstBreak_;
  bool hasTable_ = false;
};

}  // namespace kestrin
