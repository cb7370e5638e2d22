#include "script/CharTable.h"

#include <algorithm>
#include <map>

#include "platform/FileIo.h"
#include "script/ScriptFileError.h"
#include "script/TextFileLines.h"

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

}  // namespace

std::optional<std::string> CharTable::TextOf(std::uint8_t code) const {
  for (const TableEntry& e : chars)
    if (e.codes.size() == 1 && e.codes[0] == code) return e.text;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> CharTable::CodesOf(std::string_view text) const {
  for (const TableEntry& e : chars)
    if (e.text == text) return e.codes;
  return std::nullopt;
}

CharTable ParseCharTable(std::string_view bytes, const std::string& file) {
  CharTable table;
  std::map<std::vector<std::uint8_t>, std::size_t> seen;  // codes -> line
  ForEachTextLine(bytes, [&](std::string_view line, std::size_t number) {
    if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; })) return;
    const char kind = line[0] == '*' || line[0] == '/' ? line[0] : 0;
    std::string_view rest = kind ? line.substr(1) : line;
    const std::size_t digits = HexRun(rest);
    const bool hasText = digits < rest.size() && rest[digits] == '=';
    std::vector<TableEntry>* list = &table.chars;
    if (kind == 0) {
      // Only "HEX=text" is ours; any other line belongs to another tool.
      if (digits == 0 || !hasText) return;
    } else if (kind == '*') {
      list = &table.breaks;
      if (digits == 0 || (digits < rest.size() && !hasText))
        throw ScriptFileError(file, number, "a line-break code must be \"*HEX\" or \"*HEX=text\"");
    } else {
      list = &table.ends;
      if (digits == 0 || (digits < rest.size() && !hasText)) {
        // "/text": an end code the script writes, with no bytes.
        list->push_back({{}, std::string(rest), number});
        return;
      }
    }
    if (digits % 2 != 0)
      throw ScriptFileError(
          file, number,
          "\"" + std::string(rest.substr(0, digits)) + "\" has an odd number of hex digits");
    TableEntry entry{HexBytes(rest.substr(0, digits)),
                     hasText ? std::string(rest.substr(digits + 1)) : std::string(), number};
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

}  // namespace kestrin
