// Check Script and measure: a script file's bytes read as the game reads
// them (UTF-16 as its text, the form given or found, the tables an Atlas
// script names), then every line wider than the box, with characters that
// have no code or no glyph, and every box with too many lines.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptCheck.h"
#include "script/ScriptReading.h"
#include "script/TextFileForm.h"

namespace kestrin {

struct ScriptFileRead {
  std::span<const std::uint8_t> bytes;  // the file as read
  std::string name;                     // its path: messages, and the tables beside it
  std::optional<ScriptForm> form;       // nothing: as its first lines say
  const ScriptEncoding& encoding;       // the table chosen (or Windows-1252) and the codes
  const ControlCodes& codes;
  // A table chosen for the whole script stands in for the tables the script
  // names, which are then only counted, never read.
  bool tableChosen = false;
  FileLoader loadTable = {};  // reads a table the script names
};

struct ScriptFile {
  DecodedText decoded;
  PreparedScript prepared;
  // What reading the script's own tables skipped, a note each
  // ("game.tbl: line 4: ..."), table by table.
  std::vector<std::string> tableNotes;

  std::string_view Text() const { return decoded.text; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(decoded.text.data()), decoded.text.size()};
  }
};

// A file that does not read as text, or a table of it that does not read,
// throws its error naming the file.
ScriptFile ReadScriptFile(const ScriptFileRead& request);

struct ScriptFileCheck {
  ScriptFileRead read;
  const Font& font;
  ScriptSettings settings = {};
  // Told now and then how many bytes of the text (UTF-8) have been
  // checked, of how many; may throw to end the check.
  std::function<void(std::size_t read, std::size_t total)> progress = {};
};

struct CheckedScriptFile {
  ScriptFile file;
  ScriptCheck check;
  bool utf8 = true;  // the file is all UTF-8; what is not is measured as U+FFFD
};

CheckedScriptFile CheckScriptFile(const ScriptFileCheck& request);

}  // namespace kestrin
