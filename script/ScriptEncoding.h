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

// The walk of ScriptEncoding::MakeMeasuringWalk: for each state, 256 cells,
// one for each byte that can come next, each a 32-bit word:
//   bits 0..16   the next state's first cell (state * 256)
//   bits 17..29  the width of the items that the byte ends
//   bit 30       the walk may stop before the byte: the state's stop
//   bit 31       an event: the walk cannot take the byte (a line end, a
//                character with no code, an item the walk is not to
//                measure, a state past the last)
// An event's next state is the root, so cells read past one stay inside.
constexpr std::uint32_t kWalkEvent = 1u << 31;
constexpr std::uint32_t kWalkStop = 1u << 30;
constexpr std::uint32_t kWalkWidthShift = 17;
constexpr std::uint32_t kWalkRowMask = (1u << kWalkWidthShift) - 1;
constexpr std::int64_t kMostWalkWidth = (1 << 13) - 1;
constexpr std::size_t kMostWalkStates = (kWalkRowMask + 1) / 256;  // 512: 512 KiB of cells

struct MeasuringWalk {
  std::vector<std::uint32_t> cells;
  // For each state: the bytes of the undecided item read so far, where the
  // walk steps back to on an event; and its stop, for an event with
  // kWalkStop and for the text's end: the width of the items that the bytes
  // read so far make (-1 when the walk must step back instead), and the
  // bytes it leaves to read again.
  std::vector<std::uint32_t> depth;
  std::vector<std::int64_t> stopWidth;
  std::vector<std::uint32_t> stopBack;
  // 1 for the bytes after which the walk is always at the root, wherever it
  // was: a walk may start right after one as well as from where it stands.
  std::array<std::uint8_t, 256> closes{};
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
    return MatchAfter(0, p, p, end);
  }
  // The same when the walk (see MakeMeasuringWalk) has read [from, p) and is
  // in state.
  Match MatchAfter(std::uint32_t state, const unsigned char* from, const unsigned char* p,
                   const unsigned char* end) const {
    // The first item the walk settles is the longest match; where the walk
    // has an event, the trie decides.
    for (;; ++p) {
      const std::uint32_t cell = p == end ? kWalkStop : walk_[state * 256 + *p];
      if (!(cell & (kWalkStop | kWalkEvent)) && (cell & kChainMask) == 0) {
        state = cell >> kNextShift & kStateMask;
        continue;
      }
      std::int64_t chain = cell & kChainMask;
      if (cell & kWalkStop) chain = walkStop_[state];
      if (cell & kWalkEvent && !(cell & kWalkStop)) chain = -1;
      if (chain <= 0) return TrieMatchAt(from, end);
      const std::int32_t item = FirstItem(static_cast<std::uint32_t>(chain));
      return MakeMatch(item, actions_[static_cast<std::size_t>(item)].length);
    }
  }

  // The code of byte b when that byte alone is always that one code (no
  // longer entry or token starts with it), or -1.
  int SimpleCode(unsigned char b) const { return simple_[b]; }

  // The items the text can match (tokens and entries), by number.
  std::size_t ItemCount() const { return actions_.size(); }
  // Item i as a match of no length.
  Match Item(std::size_t i) const { return MakeMatch(static_cast<std::int32_t>(i), 0); }

  // The longest-match walk as an automaton, for a sink that only adds up
  // the items' widths: its states are the places inside an item not yet
  // decided (the trie's nodes that have children; the root, between items,
  // is state 0); each byte of text leads from one state to the next and
  // may settle items. itemWidth[i] is item i's width, or negative for an
  // item the walk must leave to the slow way.
  MeasuringWalk MakeMeasuringWalk(std::span<const std::int64_t> itemWidth) const;

  std::span<const std::uint8_t> StandIn() const { return standIn_; }
  // The text of the table's first line-break entry whose text reads as a
  // line break (CharTable's rule), or "".
  const std::string& FirstBreakText() const { return firstBreak_; }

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
    std::uint32_t length;  // of its text
  };

  std::int32_t Child(const Node& node, unsigned char b) const {
    if (node.row >= 0) return rows_[static_cast<std::size_t>(node.row) * 256 + b];
    const unsigned char* first = edgeBytes_.data() + node.edgesBegin;
    for (std::uint32_t i = 0; i < node.edgeCount; ++i)
      if (first[i] == b) return edgeTargets_[node.edgesBegin + i];
    return -1;
  }
  Match TrieMatchAt(const unsigned char* p, const unsigned char* end) const {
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
  std::int32_t FirstItem(std::uint32_t chain) const {
    if (chain <= actions_.size()) return static_cast<std::int32_t>(chain - 1);
    return chainItems_[chainBegin_[chain - 1 - actions_.size()]];
  }
  void BuildWalk(const std::vector<std::uint32_t>& depth);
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
  // The walk's cells without widths, 256 a state: kWalkEvent, kWalkStop,
  // the next state << kNextShift and the chain of the items that the byte
  // ends. Chain 0 is none, 1 + i is item i alone, the others are listed.
  static constexpr std::uint32_t kNextShift = 20;
  static constexpr std::uint32_t kChainMask = (1u << kNextShift) - 1;
  static constexpr std::uint32_t kStateMask = 0x3FF;
  std::vector<std::uint32_t> walk_;
  std::vector<std::uint32_t> walkDepth_;
  std::vector<std::int32_t> walkStop_;  // the chain of each state's stop, or -1
  std::vector<std::uint32_t> walkStopBack_;
  std::array<std::uint8_t, 256> walkCloses_{};
  std::vector<std::uint32_t> chainBegin_;  // of the listed chains, in chainItems_
  std::vector<std::int32_t> chainItems_;
  std::vector<std::uint8_t> standIn_;
  std::string firstBreak_;
};

}  // namespace kestrin
