// What every command does with its input files before its own work: each
// problem ends the command with exit code 1 and one line that names the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "font/FontDocument.h"
#include "script/CharTable.h"

namespace kestrin {

// A problem that ends a command; its text names the file.
struct CommandFailure {
  std::string text;
};

// A usage problem found only once the inputs are read (exit code 2).
struct CommandUsage {
  std::string text;
};

// Runs body; a CommandFailure or any other error becomes one line on err
// and exit code 1, a CommandUsage the usage error's lines and exit code 2,
// success exit code 0.
int RunChecked(std::ostream& err, const std::function<void()>& body);

// path names an existing regular file; what says what it is for the message
// ("font file", "ROM image").
void RequireFile(const std::string& path, const char* what);
// The document of the font file at path.
std::unique_ptr<FontDocument> ReadFontFile(const std::string& path);
// The problem with a font file of size bytes, which is not a font file's size.
std::string InvalidFontFileText(const std::string& path, std::uint64_t size);
// path is a ROM image long enough for the font tables.
void RequireRom(const std::string& path);
// output is not the file input, which a command never changes.
void RequireOtherFile(const std::string& output, const std::string& input);
// The table file at path (RequireFile first); what it skipped is told on
// err, a line each, before the command goes on.
CharTable ReadTableFile(const std::string& path, std::ostream& err);
// What reading the table at path skipped, told on err, a line each.
void WriteTableNotes(const CharTable& table, const std::string& path, std::ostream& err);

}  // namespace kestrin
