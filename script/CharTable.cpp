#include "script/CharTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/FileIo.h"
#include "script/ScriptFileError.h"
#include "script/TextFileLines.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t HexRun(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && HexDigit(s[n]) >= 0) ++n;
  return n;
}

std::vector<std::uint8_t> HexBytes(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
  return bytes;
}

std::string Hex4(char32_t unit) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 12; shift >= 0; shift -= 4) hex += kDigits[(unit >> shift) & 0xF];
  return hex;
}

// UTF-16 text after its byte-order mark, as UTF-8. Lines are counted as
// ForEachTextLine counts them, so that an error names the line an editor shows.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian, const std::string& file) {
  const auto unit = [&](std::size_t i) {
    const auto hi = static_cast<std::uint8_t>(bytes[2 * i + (bigEndian ? 0 : 1)]);
    const auto lo = static_cast<std::uint8_t>(bytes[2 * i + (bigEndian ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  const std::size_t units = bytes.size() / 2;
  std::string text;
  text.reserve(bytes.size());
  std::size_t line = 1;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDFFF) {
      const char32_t low = i + 1 < units ? unit(i + 1) : 0;
      if (c > 0xDBFF || low < 0xDC00 || low > 0xDFFF)
        throw ScriptFileError(file, line, "a lone UTF-16 surrogate (" + Hex4(c) + ")");
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    }
    if (c == '\r' || (c == '\n' && !text.ends_with('\r'))) ++line;
    AppendUtf8(text, c);
  }
  if (bytes.size() % 2 != 0)
    throw ScriptFileError(file, line,
                          "the UTF-16 text ends in half a character (an odd number of bytes)");
  return text;
}

// A table in another code page would give wrong text for its bytes with no
// word said; the user can save it as UTF-8 in any editor.
void RequireUtf8(std::string_view text, const std::string& file) {
  ForEachTextLine(text, [&](std::string_view line, std::size_t number) {
    // Valid UTF-8, but no table holds them: UTF-16 that has no byte-order
    // mark, whose every line would otherwise be skipped as a comment.
    if (line.find('\0') != std::string_view::npos)
      throw ScriptFileError(file + ": line " + std::to_string(number) +
                            " holds NUL bytes (UTF-16 without a byte-order mark? save the table "
                            "as UTF-8)");
    if (!IsValidUtf8(line))
      throw ScriptFileError(file + ": line " + std::to_string(number) +
                            " is not UTF-8 (save the table as UTF-8)");
  });
}

// An entry's text without the "\n" marks a dumper puts at its end.
std::string_view WithoutLineEndMarks(std::string_view text) {
  while (text.ends_with("\\n")) text.remove_suffix(2);
  return text;
}

}  // namespace

std::optional<ReadingEntry> CharTable::EntryFor(std::string_view text) const {
  std::optional<ReadingEntry> first;
  const auto look = [&](const std::vector<TableEntry>& list, EntryKind kind) {
    // Each list is in file order: its first entry with the text is its earliest.
    for (const TableEntry& e : list)
      if (e.text == text) {
        if (!first || e.line < first->entry->line) first = ReadingEntry{&e, kind};
        return;
      }
  };
  look(chars, EntryKind::Char);
  look(breaks, EntryKind::Break);
  look(ends, EntryKind::End);
  return first;
}

std::optional<std::string> CharTable::TextOf(std::uint8_t code) const {
  for (const TableEntry& e : chars)
    if (e.codes.size() == 1 && e.codes[0] == code) {
      if (EntryFor(e.text)->entry != &e) break;
      return e.text;
    }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> CharTable::CodesOf(std::string_view text) const {
  const std::optional<ReadingEntry> found = text.empty() ? std::nullopt : EntryFor(text);
  if (!found || found->kind != EntryKind::Char) return std::nullopt;
  return found->entry->codes;
}

std::vector<ReadingEntry> ReadingEntries(const CharTable& table) {
  std::vector<ReadingEntry> entries;
  for (const TableEntry& e : table.chars) entries.push_back({&e, EntryKind::Char});
  for (const TableEntry& e : table.breaks) entries.push_back({&e, EntryKind::Break});
  for (const TableEntry& e : table.ends) entries.push_back({&e, EntryKind::End});
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const ReadingEntry& a, const ReadingEntry& b) { return a.entry->line < b.entry->line; });
  // The first of each text stays.
  std::set<std::string_view> seen;
  std::erase_if(entries, [&seen](const ReadingEntry& e) {
    return e.entry->text.empty() || !seen.insert(e.entry->text).second;
  });
  return entries;
}

CharTable ParseCharTable(std::string_view bytes, const std::string& file) {
  std::string decoded;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    decoded = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE', file);
    bytes = decoded;
  }
  RequireUtf8(bytes, file);

  CharTable table;
  std::map<std::vector<std::uint8_t>, std::size_t> seen;  // codes -> line
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; })) return;
    const auto skip = [&](SkippedLine::Why why) {
      table.skipped.push_back({number, std::string(line), why});
    };
    const char kind = line[0] == '*' || line[0] == '/' ? line[0] : 0;
    std::string_view rest = kind ? line.substr(1) : line;
    const std::size_t digits = HexRun(rest);
    const bool hasText = digits < rest.size() && rest[digits] == '=';
    const std::string_view text =
        hasText ? WithoutLineEndMarks(rest.substr(digits + 1)) : std::string_view();
    std::vector<TableEntry>* list = &table.chars;
    if (kind == 0) {
      // Only "HEX=text" is ours. Another tool's entry is named, as it may
      // well hold text the script needs; anything else is a comment.
      if (std::string_view("$!@").find(line[0]) != std::string_view::npos) {
        const std::size_t otherDigits = HexRun(line.substr(1));
        if (otherDigits > 0 && otherDigits + 1 < line.size() && line[otherDigits + 1] == '=')
          skip(SkippedLine::Why::OtherTool);
        return;
      }
      if (digits == 0 || !hasText) return;
      // No text to match: most often a space that an editor dropped.
      if (text.empty()) return skip(SkippedLine::Why::NoText);
    } else if (kind == '*') {
      list = &table.breaks;
      if (digits == 0 || (digits < rest.size() && !hasText))
        throw ScriptFileError(file, number, "a line-break code must be \"*HEX\" or \"*HEX=text\"");
    } else {
      list = &table.ends;
      if (digits == 0 || (digits < rest.size() && !hasText)) {
        // "/text": an end code the script writes, with no bytes; with no
        // text either it is nothing at all.
        const std::string_view end = WithoutLineEndMarks(rest);
        if (end.empty()) return skip(SkippedLine::Why::NoText);
        list->push_back({{}, std::string(end), number});
        return;
      }
    }
    if (digits % 2 != 0)
      throw ScriptFileError(
          file, number,
          "\"" + std::string(rest.substr(0, digits)) + "\" has an odd number of hex digits");
    TableEntry entry{HexBytes(rest.substr(0, digits)), std::string(text), number};
    const auto [at, added] = seen.emplace(entry.codes, number);
    if (!added)
      throw ScriptFileError(file, number,
                            "the bytes " + std::string(rest.substr(0, digits)) +
                                " are given again (first on line " + std::to_string(at->second) +
                                ")");
    list->push_back(std::move(entry));
  });
  return table;
}

CharTable ReadCharTable(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  return ParseCharTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        path);
}

std::vector<std::string> TableNotes(const CharTable& table, const std::string& file) {
  std::vector<std::string> notes;
  for (const SkippedLine& s : table.skipped)
    notes.push_back(file + ": line " + std::to_string(s.line) + " skipped: " + s.text +
                    (s.why == SkippedLine::Why::NoText ? " has no text" : ""));
  return notes;
}

}  // namespace kestrin
