/*
 * Decodes a script file to text, prepares it for reading and checks the prepared bytes against a
 * font. CheckScriptFile starts with ReadScriptFile and keeps the file beside the check's outcome.
 */
#include "ops/ScriptFileCheck.h"

namespace kestrin {

ScriptFile ReadScriptFile(const ScriptFileRead& request) {
  ScriptFile file;
  file.decoded =
      DecodeTextFile({reinterpret_cast<const char*>(request.bytes.data()), request.bytes.size()},
                     request.name, "script");
  // When a table is already chosen, an empty loader goes in place of loadTable.
  file.prepared =
      PrepareScript(file.Text(), request.name, request.form, request.encoding, request.codes,
                    request.tableChosen ? FileLoader() : request.loadTable);
  for (std::size_t i = 0; i < file.prepared.tables.size(); ++i)
    for (std::string& note : TableNotes(*file.prepared.tables[i], file.prepared.tableFiles[i]))
      file.tableNotes.push_back(std::move(note));
  return file;
}

CheckedScriptFile CheckScriptFile(const ScriptFileCheck& request) {
  CheckedScriptFile checked{ReadScriptFile(request.read), {}, true};
  const std::span<const std::uint8_t> script = checked.file.Bytes();
  CheckProgress progress;
  // CheckScript reports only how far it has read, so the wrapper adds the script's size as the
  // total.
  if (request.progress) progress = [&](std::size_t read) { request.progress(read, script.size()); };
  checked.check =
      CheckScript(request.font, script, checked.file.prepared.reading, request.settings, progress);
  checked.utf8 = IsUtf8Script(checked.check, script);
  return checked;
}

}  // namespace kestrin
