// Table files (.tbl), the plain-text format of script dumpers and inserters:
// which bytes of the game's text stand for which text. In this game each byte
// is a char code of the font, drawn with that char.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct TableEntry {
  std::vector<std::uint8_t> codes;  // first byte first; empty for "/text"
  std::string text;                 // UTF-8, as the script writes it; may be empty
  std::size_t line = 0;             // 1-based, in the table file
};

// The entries of a table file, each kind in file order.
struct CharTable {
  std::vector<TableEntry> chars;   // HEX=text
  std::vector<TableEntry> breaks;  // *HEX or *HEX=text: line-break codes
  std::vector<TableEntry> ends;    // /HEX=text or /text: end-of-message codes

  // The text of the first one-byte entry for code, or nothing.
  std::optional<std::string> TextOf(std::uint8_t code) const;
  // The codes of the first entry whose text is text, or nothing.
  std::optional<std::vector<std::uint8_t>> CodesOf(std::string_view text) const;
};

// Reads a table file's bytes (UTF-8, with or without a byte-order mark, LF or
// CRLF line ends). Blank lines and lines of other kinds (comments, other
// tools' "$", "!", "@" or "#" lines) are ignored. Throws ScriptFileError,
// naming file and the line, for an odd number of hex digits, a bad code in a
// "*" or "/" line, or a byte sequence given twice.
CharTable ParseCharTable(std::string_view bytes, const std::string& file);

// Reads the table file at path; file errors are InOutErrors.
CharTable ReadCharTable(const std::string& path);

}  // namespace kestrin
