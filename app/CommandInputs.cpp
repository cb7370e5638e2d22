/*
 * Checks and reads the input files of commands, and turns what goes wrong into messages and exit
 * codes. The checks throw a CommandFailure whose text starts with the path, and the readers call
 * RequireFile before they open anything. RunChecked is the other end: a command's work runs inside
 * it, and it catches what these functions throw.
 */
#include "app/CommandInputs.h"

#include <filesystem>
#include <system_error>

#include "app/Commands.h"
#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "platform/Utf8Path.h"
#include "rom/RomFonts.h"

namespace kestrin {

void RequireFile(const std::string& path, const char* what) {
  std::error_code ec;
  // The status is taken once and all three tests use it. It follows symbolic links, so a link to a
  // regular file passes; with ec, a failed lookup does not throw here.
  const std::filesystem::file_status status = std::filesystem::status(Utf8Path(path), ec);
  if (std::filesystem::is_directory(status))
    throw CommandFailure{path + ": " + what + " is a folder"};
  if (!std::filesystem::exists(status)) throw CommandFailure{path + ": " + what + " not found"};
  // A pipe or a device could block the command or read as an empty file.
  if (!std::filesystem::is_regular_file(status))
    throw CommandFailure{path + ": " + what + " is not a regular file"};
}

std::string InvalidFontFileText(const std::string& path, std::uint64_t size) {
  return path + ": invalid font file: it is " + std::to_string(size) +
         " bytes long, a font file must be " + std::to_string(kFontFileBytes) + " bytes";
}

std::unique_ptr<FontDocument> ReadFontFile(const std::string& path) {
  RequireFile(path, "font file");
  auto document = std::make_unique<FontDocument>();
  // The size is looked up only for the message, and shown as 0 when it can't be read.
  if (!LoadFontFile(path, *document))
    throw CommandFailure{InvalidFontFileText(path, FileSize(path).value_or(0))};
  return document;
}

void RequireRom(const std::string& path) {
  // Goes first so that a missing file or a folder is reported as such before the length is looked
  // at.
  RequireFile(path, "ROM image");
  RequireRomImageSize(path);
}

// An output must not be one of the inputs, which a command never changes.
void RequireOtherFile(const std::string& output, const std::string& input) {
  std::error_code ec;
  // Compares the files themselves, not the names, so another spelling or a link to the input is
  // refused too. An output that does not exist yet makes the call fail with false, and passes.
  if (std::filesystem::equivalent(Utf8Path(output), Utf8Path(input), ec))
    throw CommandFailure{output + ": is the input " + input + "; give another file to write"};
}

// CommandFailure and CommandUsage do not derive from std::exception, so each needs its own
// handler. Usage returns at once; the other two fall through to kExitFailure.
int RunChecked(std::ostream& err, const std::function<void()>& body) {
  try {
    body();
    return kExitOk;
  } catch (const CommandFailure& f) {
    err << "kestrin: " << f.text << "\n";
  } catch (const CommandUsage& u) {
    err << "kestrin: " << u.text << "\nTry 'kestrin --help' for more information.\n";
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "kestrin: " << e.what() << "\n";
  }
  return kExitFailure;
}

void WriteTableNotes(const CharTable& table, const std::string& path, std::ostream& err) {
  // One write: standard error is unbuffered.
  std::string notes;
  for (const std::string& note : TableNotes(table, path)) notes += "kestrin: " + note + "\n";
  err << notes;
}

CharTable ReadTableFile(const std::string& path, std::ostream& err) {
  RequireFile(path, "table file");
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  CharTable table =
      ParseCharTable({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, path);
  // Reached only when parsing has succeeded; if it throws, no notes are written.
  WriteTableNotes(table, path, err);
  return table;
}

}  // namespace kestrin
