#include "script/CharTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "script/ScriptFileError.h"
#include "script/TextFileForm.h"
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

// The text of the entry on line, which has been read.
std::string TextOnLine(const CharTable& table, std::size_t line) {
  for (const auto* list : {&table.chars, &table.breaks, &table.ends})
    for (const TableEntry& e : *list)
      if (e.line == line) return e.text;
  return {};
}

std::string HexText(const std::vector<std::uint8_t>& codes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t c : codes) hex += {kHex[c >> 4], kHex[c & 15]};
  return hex;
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
  const DecodedText decoded = DecodeTextFile(bytes, file, "table");
  bytes = decoded.text;
  RequireUtf8(bytes, file);

  CharTable table;
  std::map<std::vector<std::uint8_t>, std::size_t> firstBytes;  // codes -> line
  std::map<std::string, std::size_t, std::less<>> firstText;    // text -> line
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; })) return;
    const auto skip = [&](SkippedLine::Why why) {
      table.skipped.push_back({number, std::string(line), why, 0, {}, {}, {}});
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
        if (const auto [at, added] = firstText.emplace(end, number); !added)
          table.skipped.push_back({number, std::string(line), SkippedLine::Why::SameText,
                                   at->second, std::string(end), std::string(end), ""});
        list->push_back({{}, std::string(end), number});
        return;
      }
    }
    if (digits % 2 != 0)
      throw ScriptFileError(
          file, number,
          "\"" + std::string(rest.substr(0, digits)) + "\" has an odd number of hex digits");
    TableEntry entry{HexBytes(rest.substr(0, digits)), std::string(text), number};
    // Inserters read a text given twice by its first entry, and bytes given
    // twice as either text; neither stops the table, but the user is told.
    if (const auto [at, added] = firstText.emplace(entry.text, number); !added) {
      table.skipped.push_back({number, std::string(line), SkippedLine::Why::SameText, at->second,
                               entry.text, entry.text, ""});
    } else if (const auto [first, fresh] = firstBytes.emplace(entry.codes, number); !fresh) {
      table.skipped.push_back({number, std::string(line), SkippedLine::Why::SameBytes,
                               first->second, TextOnLine(table, first->second), entry.text,
                               HexText(entry.codes)});
    }
    list->push_back(std::move(entry));
  });
  return table;
}

std::vector<std::string> TableNotes(const CharTable& table, const std::string& file) {
  std::vector<std::string> notes;
  for (const SkippedLine& s : table.skipped) {
    const std::string at = file + ": line " + std::to_string(s.line);
    switch (s.why) {
      case SkippedLine::Why::OtherTool:
        notes.push_back(at + " skipped: " + s.text);
        break;
      case SkippedLine::Why::NoText:
        notes.push_back(at + " skipped: " + s.text + " has no text");
        break;
      case SkippedLine::Why::SameText:
        notes.push_back(at + ": \"" + s.earlierText + "\" is given already on line " +
                        std::to_string(s.earlierLine) + "; this entry is not used");
        break;
      case SkippedLine::Why::SameBytes:
        notes.push_back(at + ": the bytes " + s.bytes + " are given already on line " +
                        std::to_string(s.earlierLine) + " (\"" + s.earlierText + "\"); \"" +
                        s.entryText + "\" is read as them too, and \"" + s.earlierText +
                        "\" names them");
        break;
    }
  }
  return notes;
}

}  // namespace kestrin
