// Everything needed to read one script: its form, and for an inserter script
// the tables its commands name, read from beside the script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/CharTable.h"
#include "script/ControlCodes.h"
#include "script/InserterScript.h"
#include "script/ScriptEncoding.h"
#include "script/ScriptLines.h"

namespace kestrin {

// A script's reading and the encodings it points to.
struct PreparedScript {
  ScriptReading reading;
  std::vector<std::string> tableFiles;  // the tables read for the script's commands, as paths
  std::vector<std::unique_ptr<CharTable>> tables;
  std::vector<std::unique_ptr<ScriptEncoding>> encodings;
  bool formFound = false;       // read as an inserter script that no one said it was
  std::size_t tablesNamed = 0;  // by the script's #ADDTBL commands, read or not

  // What a summary line adds when the form was found rather than given.
  std::string FormNote() const { return formFound ? " (read as an Atlas script)" : ""; }
};

// The bytes of the file at a path (UTF-8), from the caller: the script's
// reading opens no file itself.
using FileLoader = std::function<std::vector<std::uint8_t>(const std::string& path)>;

// How text is read in the form given, or else the one its first lines show
// (DetectScriptForm): through base from the start. An inserter
// script's #ACTIVETBL commands switch to the tables its #ADDTBL commands
// name (every one named is read through loadTable), relative to the folder
// of scriptPath and with codes, unless loadTable is empty (a table given for
// the whole script). A table that cannot be read throws ScriptFileError
// naming scriptPath, the command's line, the table and the reason.
PreparedScript PrepareScript(std::string_view text, const std::string& scriptPath,
                             std::optional<ScriptForm> given, const ScriptEncoding& base,
                             const ControlCodes& codes, const FileLoader& loadTable);

// The file a script names, relative to the script's folder (an absolute
// name stays as it is); a backslash in name separates folders, as on
// Windows. Both are UTF-8.
std::string BesideScript(const std::string& scriptPath, const std::string& name);

}  // namespace kestrin
