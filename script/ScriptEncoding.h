// How script text becomes what the game draws: control-code tokens first,
// then the table file's entries (or Windows-1252 without one), each time the
// longest that matches where the text stands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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
  Match MatchAt(const unsigned char* p, const unsigned char* end) const;

  // The code of byte b when that byte alone is always that one code (no
  // longer entry or token starts with it), or -1.
  int SimpleCode(unsigned char b) const { return simple_[b]; }

  std::span<const std::uint8_t> StandIn() const { return standIn_; }
  bool HasTable() const { return hasTable_; }

 private:
  struct Node {
    std::uint32_t edgesBegin = 0;
    std::uint32_t edgeCount = 0;
    std::int32_t token = -1;  // action of the token ending here
    std::int32_t entry = -1;  // action of the table entry ending here
  };
  struct Action {
    MatchKind kind;
    std::uint16_t width;
    std::uint32_t codesBegin, codesCount;
  };

  std::int32_t Child(const Node& node, unsigned char b) const;
  Match MakeMatch(std::int32_t action, std::size_t length) const;

  std::vector<Node> nodes_;  // 0 is the root
  std::vector<unsigned char> edgeBytes_;
  std::vector<std::int32_t> edgeTargets_;
  std::array<std::int32_t, 256> rootChild_{};
  std::vector<Action> actions_;
  std::vector<std::uint8_t> codePool_;
  std::array<std::int16_t, 256> simple_{};
  std::vector<std::uint8_t> standIn_;
  bool hasTable_ = false;
};

}  // namespace kestrin
