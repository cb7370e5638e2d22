#include "script/ScriptReading.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/Utf8Path.h"
#include "script/ScriptFileError.h"

namespace kestrin {

std::string BesideScript(const std::string& scriptPath, const std::string& name) {
  // Scripts go between systems: a backslash is a folder separator on every one.
  std::string portable = name;
  std::replace(portable.begin(), portable.end(), '\\', '/');
  const std::filesystem::path file = Utf8Path(portable);
  if (file.is_absolute()) return portable;
  return Utf8Name(Utf8Path(scriptPath).parent_path() / file);
}

PreparedScript PrepareScript(std::string_view text, const std::string& scriptPath,
                             std::optional<ScriptForm> given, const ScriptEncoding& base,
                             const ControlCodes& codes, const FileLoader& loadTable) {
  PreparedScript prepared;
  const ScriptForm form = given ? *given : DetectScriptForm(text);
  prepared.formFound = !given && form == ScriptForm::Atlas;
  prepared.reading.form = form;
  prepared.reading.encoding = &base;
  if (form != ScriptForm::Atlas) return prepared;
  if (!loadTable) {
    // A table given for the whole script stands in for the script's own,
    // whose commands are then not the reader's concern; only counted.
    try {
      prepared.tablesNamed = ReadInserterCommands(text, scriptPath).tables.size();
    } catch (const ScriptFileError&) {
    }
    return prepared;
  }
  const InserterCommands commands = ReadInserterCommands(text, scriptPath);
  prepared.tablesNamed = commands.tables.size();
  // Every table named is read, as the inserter reads it, used or not.
  std::vector<const ScriptEncoding*> loaded;
  for (const NamedTable& named : commands.tables) {
    const std::string path = BesideScript(scriptPath, named.file);
    try {
      const std::vector<std::uint8_t> bytes = loadTable(path);
      prepared.tables.push_back(std::make_unique<CharTable>(
          ParseCharTable({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, path)));
    } catch (const std::exception& e) {
      throw ScriptFileError(scriptPath, named.line,
                            "the table \"" + named.file + "\" cannot be read: " + e.what());
    }
    prepared.tableFiles.push_back(path);
    prepared.encodings.push_back(
        std::make_unique<ScriptEncoding>(prepared.tables.back().get(), codes));
    loaded.push_back(prepared.encodings.back().get());
  }
  for (const TableSwitch& change : commands.switches)
    prepared.reading.switches.push_back({change.at, loaded[change.table]});
  return prepared;
}

}  // namespace kestrin
