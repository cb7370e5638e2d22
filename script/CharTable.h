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

  bool operator==(const TableEntry&) const = default;
};

// A line the user is told of: one that reads as an entry of some table but
// is not one of ours: another tool's entry ("$F0=<color>,%2X", "!C0=[wait]",
// "@10=x"), or an entry with no text ("20=", most often a space an editor
// dropped); an entry whose text an earlier one gives, which is never used;
// or an entry whose bytes an earlier one gives, whose text is read as those
// bytes too (an upper-case-only game's "41=A" and "41=a").
struct SkippedLine {
  enum class Why { OtherTool, NoText, SameText, SameBytes };
  std::size_t line = 0;  // 1-based, in the table file
  std::string text;      // the line as the file holds it
  Why why = Why::OtherTool;
  // SameText and SameBytes: the earlier entry's line and text, this entry's
  // text and (SameBytes) its bytes in hex.
  std::size_t earlierLine = 0;
  std::string earlierText, entryText, bytes;

  bool operator==(const SkippedLine&) const = default;
};

enum class EntryKind : std::uint8_t {
  Char,   // HEX=text: chars of the font
  Break,  // *HEX=text: a line break
  End,    // /HEX=text or /text: the end of a message
};

struct ReadingEntry {
  const TableEntry* entry = nullptr;
  EntryKind kind = EntryKind::Char;
};

// The entries of a table file, each kind in file order.
//
// A text that several entries give means what the first of them in the file
// says, whatever their kinds: with "*FE=x" above "41=x", "x" is a line break
// and no char has it as its text. Reading a script, a character's code (new
// letters, BDF) and a char's text (the status bar) all go by this rule.
struct CharTable {
  std::vector<TableEntry> chars;     // HEX=text
  std::vector<TableEntry> breaks;    // *HEX or *HEX=text: line-break codes
  std::vector<TableEntry> ends;      // /HEX=text or /text: end-of-message codes
  std::vector<SkippedLine> skipped;  // in file order

  // The entry that text means, or nothing; text is not empty.
  std::optional<ReadingEntry> EntryFor(std::string_view text) const;
  // The text of the one-byte char entry for code when that text means it,
  // or nothing.
  std::optional<std::string> TextOf(std::uint8_t code) const;
  // The codes of the char entry that text means, or nothing (no entry, or
  // a line-break or end entry).
  std::optional<std::vector<std::uint8_t>> CodesOf(std::string_view text) const;
};

// The entries by which text is read, in file order: for each text, the one
// it means (CharTable's rule); entries with no text are left out.
std::vector<ReadingEntry> ReadingEntries(const CharTable& table);

// Reads a table file's bytes: UTF-8, with or without a byte-order mark, or
// UTF-16 of either byte order with its byte-order mark; LF or CRLF line ends.
// A trailing "\n" (one or more) of an entry's text is a dumper's mark for the
// line ends it writes after the code, not text to match. Blank lines and
// lines of other kinds (comments, "#" lines) are ignored; other tools' entries
// and entries with no text are skipped and listed in skipped. Throws
// ScriptFileError, naming file and the line, for a line that is not UTF-8 (a
// table in another code page), bad UTF-16, an odd number of hex digits, or a
// bad code in a "*" or "/" line. A text or a byte sequence given twice is
// noted in skipped (see SkippedLine).
CharTable ParseCharTable(std::string_view bytes, const std::string& file);

// What the user should know of a table read without error, one line each in
// file order: "game.tbl: line 12 skipped: $F0=<color>,%2X", "game.tbl: line 4
// skipped: 20= has no text". file is the name to show.
std::vector<std::string> TableNotes(const CharTable& table, const std::string& file);

}  // namespace kestrin
