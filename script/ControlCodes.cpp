/*
 * Turns a codes file into a list of tokens, each with an action and perhaps a width, and looks
 * tokens up in it. The bytes are decoded first, then each line is trimmed, split at its first
 * blank and checked against the tokens already seen. The built-in codes are added last, so that
 * the file's own definitions take precedence.
 */
#include "script/ControlCodes.h"

#include <charconv>
#include <unordered_map>

#include "script/ScriptFileError.h"
#include "script/TextFileForm.h"
#include "script/TextFileLines.h"

namespace kestrin {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Needs a trimmed line that is not empty, which is what keeps the token from being empty.
ControlCode ParseLine(std::string_view line, const std::string& file, std::size_t number) {
  std::size_t split = 0;
  while (split < line.size() && !IsBlank(line[split])) ++split;
  ControlCode code;
  code.token = std::string(line.substr(0, split));
  const std::string_view value = Trimmed(line.substr(split));
  if (value.empty())
    throw ScriptFileError(
        file, number, "\"" + code.token + "\" has no value (a width in pixels, newline or box)");
  if (value == "newline") {
    code.action = CodeAction::Newline;
  } else if (value == "box") {
    code.action = CodeAction::Box;
  } else {
    unsigned width = 0;
    // The whole value must be consumed, so "12px" fails at "p"; "-1" fails because an unsigned
    // parse takes no sign. The limit is tested before the cast, which would turn 65536 into 0.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), width);
    if (ec != std::errc() || end != value.data() + value.size() || width > 65535)
      throw ScriptFileError(file, number,
                            "\"" + std::string(value) + "\" is not a width of 0 to 65535 pixels, " +
                                "newline or box");
    code.width = static_cast<std::uint16_t>(width);
  }
  return code;
}

}  // namespace

// The pointer leads into codes and holds only until that vector changes or goes away.
const ControlCode* ControlCodes::Find(std::string_view token) const {
  for (const ControlCode& c : codes)
    if (c.token == token) return &c;
  return nullptr;
}

ControlCodes DefaultControlCodes() {
  return ControlCodes{{ControlCode{std::string(kBuiltInNewline), CodeAction::Newline, 0}}};
}

ControlCodes ParseControlCodes(std::string_view bytes, const std::string& file) {
  const DecodedText decoded = DecodeTextFile(bytes, file, "codes file");
  const std::string_view text = decoded.text;
  ControlCodes result;
  std::unordered_map<std::string, std::size_t> firstLine;
  ForEachTextLine(text, [&](std::string_view raw, std::size_t number) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') return;
    ControlCode code = ParseLine(line, file, number);
    // The map copies the token, so code can still be moved into the list below.
    const auto [at, added] = firstLine.emplace(code.token, number);
    if (!added)
      throw ScriptFileError(file, number,
                            "\"" + code.token + "\" is given again (first on line " +
                                std::to_string(at->second) + ")");
    result.codes.push_back(std::move(code));
  });
  // A file that gives "\n" the value box keeps it, as Find then meets that entry and the built-in
  // one is left out.
  for (const ControlCode& builtIn : DefaultControlCodes().codes)
    if (!result.Find(builtIn.token)) result.codes.push_back(builtIn);
  return result;
}

}  // namespace kestrin
