// measure, render and wrap: the translator's script check, text picture (of
// a text, or of a script's message) and line wrapping for build scripts, all
// reading text as the game does.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "bitmap/CharPicture.h"
#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "ops/ScriptFileCheck.h"
#include "ops/TextWrap.h"
#include "platform/FileIo.h"
#include "script/MessagePicture.h"
#include "script/ScriptCheck.h"
#include "script/ScriptLines.h"
#include "script/ScriptMessage.h"
#include "script/ScriptReading.h"
#include "script/ScriptWrap.h"
#include "script/TextFileForm.h"
#include "script/TextLayout.h"

namespace kestrin {
namespace {

// The table and codes the options name, each checked as an input.
struct ScriptInputs {
  std::optional<CharTable> table;
  ControlCodes codes = DefaultControlCodes();

  ScriptEncoding Encoding() const { return ScriptEncoding(table ? &*table : nullptr, codes); }
};

ScriptInputs ReadScriptInputs(const ScriptOptions& options, std::ostream& err) {
  ScriptInputs inputs;
  if (!options.tablePath.empty()) {
    inputs.table = ReadTableFile(options.tablePath, err);
  }
  if (!options.codesPath.empty()) {
    RequireFile(options.codesPath, "codes file");
    const std::vector<std::uint8_t> bytes = ReadFileBytes(options.codesPath);
    inputs.codes = ParseControlCodes({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                     options.codesPath);
  }
  return inputs;
}

void RequireOtherInputs(const std::string& output, const ScriptOptions& options) {
  if (!options.tablePath.empty()) RequireOtherFile(output, options.tablePath);
  if (!options.codesPath.empty()) RequireOtherFile(output, options.codesPath);
}

// The script file's reading: its text, form and tables, with the notes on
// the tables told on err.
ScriptFileRead ScriptReadRequest(std::span<const std::uint8_t> bytes, const std::string& path,
                                 const ScriptOptions& options, const ScriptInputs& inputs,
                                 const ScriptEncoding& base) {
  return {bytes,
          path,
          options.form,
          base,
          inputs.codes,
          !options.tablePath.empty(),
          [](const std::string& table) { return ReadFileBytes(table); }};
}

// The tables a script names are read from their files, unless --table
// stands in for them.
FileLoader TablesTheScriptNames(const ScriptOptions& options) {
  if (!options.tablePath.empty()) return {};
  return [](const std::string& path) { return ReadFileBytes(path); };
}

void WriteScriptNotes(const ScriptFile& file, const ScriptOptions& options, std::ostream& err) {
  std::string notes;  // one write: standard error is unbuffered
  for (const std::string& note : file.tableNotes) notes += "kestrin: " + note + "\n";
  // The script's own tables are not read at all: said, as it changes what is measured.
  if (const std::size_t n = file.prepared.tablesNamed; n > 0 && !options.tablePath.empty())
    notes += "kestrin: --table " + options.tablePath + " is used in place of " +
             (n == 1 ? std::string("the table") : "the " + std::to_string(n) + " tables") +
             " the script names\n";
  err << notes;
}

ScriptFile ReadScript(const std::string& path, const ScriptOptions& options,
                      const ScriptInputs& inputs, const ScriptEncoding& base, std::ostream& err) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  ScriptFile file = ReadScriptFile(ScriptReadRequest(bytes, path, options, inputs, base));
  WriteScriptNotes(file, options, err);
  return file;
}

// A picture file holds at most kMaxDibSide pixels on a side: said before
// anything is drawn, naming the picture and what would not fit.
void RequirePictureSides(const std::string& picturePath, const std::string& what,
                         std::int64_t width, std::int64_t height) {
  if (width > kMaxDibSide || height > kMaxDibSide)
    throw CommandFailure{picturePath + ": " + what + " is " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels; a picture can be at most " +
                         std::to_string(kMaxDibSide) + " pixels on a side"};
}

// The tables an inserter script names are inputs too.
void RequireOtherTables(const std::string& output, const ScriptFile& file) {
  for (const std::string& table : file.prepared.tableFiles) RequireOtherFile(output, table);
}

// The tables that read the script, with their files: --table, or those the
// script names.
std::vector<std::pair<const CharTable*, std::string>> ScriptTables(const ScriptOptions& options,
                                                                   const ScriptInputs& inputs,
                                                                   const ScriptFile& file) {
  std::vector<std::pair<const CharTable*, std::string>> tables;
  if (inputs.table) tables.emplace_back(&*inputs.table, options.tablePath);
  for (std::size_t i = 0; i < file.prepared.tables.size(); ++i)
    tables.emplace_back(file.prepared.tables[i].get(), file.prepared.tableFiles[i]);
  return tables;
}

// True when text reads as a line break in a table that reads the script.
bool IsBreakEntry(const std::string& text, const ScriptOptions& options, const ScriptInputs& inputs,
                  const ScriptFile& file) {
  const auto tables = ScriptTables(options, inputs, file);
  return std::any_of(tables.begin(), tables.end(), [&text](const auto& table) {
    const std::optional<ReadingEntry> entry = table.first->EntryFor(text);
    return entry && entry->kind == EntryKind::Break;
  });
}

// Why --newline cannot be a line-break entry whose text an earlier entry of
// its table gives, so that it is never read; or nothing.
std::optional<std::string> UnusedBreakEntry(const std::string& text, const ScriptOptions& options,
                                            const ScriptInputs& inputs, const ScriptFile& file) {
  for (const auto& [table, path] : ScriptTables(options, inputs, file))
    for (const TableEntry& e : table->breaks)
      if (e.text == text)
        return "--newline '" + text + "' is the line-break entry on line " +
               std::to_string(e.line) + " of " + path + ", which is not used: line " +
               std::to_string(table->EntryFor(text)->entry->line) + " gives \"" + text +
               "\" already";
  return std::nullopt;
}

// Writes lines to out; a list lost on a full disk must not read as a script
// that fits.
void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << "\n";
  if (!out.flush()) throw CommandFailure{"cannot write to standard output"};
}

}  // namespace

int RunMeasure(const std::string& fontPath, const std::string& textPath,
               const ScriptOptions& options, std::ostream& out, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    RequireFile(textPath, "text file");
    const ScriptInputs inputs = ReadScriptInputs(options, err);
    const ScriptEncoding encoding = inputs.Encoding();
    const std::vector<std::uint8_t> bytes = ReadFileBytes(textPath);
    const CheckedScriptFile checked =
        CheckScriptFile({ScriptReadRequest(bytes, textPath, options, inputs, encoding),
                         document->FontData[options.font],
                         ScriptSettings{options.boxWidth, options.spacing, options.linesPerBox},
                         {}});
    const ScriptFile& file = checked.file;
    const ScriptCheck& check = checked.check;
    WriteScriptNotes(file, options, err);
    // Measured all the same, but a script in another code page is not what
    // the game will show.
    if (!checked.utf8)
      err << "kestrin: " << textPath
          << ": the file is not all UTF-8; what is not is read as U+FFFD and measured as the "
             "stand-in char\n";
    std::vector<std::string> lines;
    for (const Finding& f : check.findings) lines.push_back(FormatFinding(f, options.linesPerBox));
    WriteLines(out, lines);
    if (!check.findings.empty())
      throw CommandFailure{textPath + ": " + FindingsSummary(check, options.boxWidth) +
                           file.prepared.FormNote()};
  });
}

int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              const ScriptOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    // The picture must not replace the font file it is drawn from.
    RequireOtherFile(picturePath, fontPath);
    RequireOtherInputs(picturePath, options);
    const ScriptEncoding encoding = ReadScriptInputs(options, err).Encoding();
    const ScriptText script = ReadScriptText(text, encoding);
    const Font& font = document->FontData[options.font];
    RequirePictureSides(picturePath, "the text", TextWidth(font, script.lines, options.spacing),
                        std::ssize(script.lines) * kLineHeight);
    IndexPicture drawn;
    try {
      drawn = RenderText(font, script.lines, options.spacing);
    } catch (const std::length_error& e) {
      throw CommandFailure{picturePath + ": " + e.what()};
    }
    if (drawn.Empty())
      throw CommandFailure{picturePath + ": the text draws no pixels, so there is no picture"};
    SavePictureFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document->Palette),
                    picturePath);
    // Drawn all the same, but the picture is not what the game would show.
    if (!script.unknown.empty())
      err << "kestrin: " << picturePath << ": no code for " << CharacterList(script.unknown)
          << "; drawn as the stand-in char\n";
    if (const auto glyphless = GlyphlessChars(document->FontData[options.font], text, encoding);
        !glyphless.empty())
      err << "kestrin: " << picturePath << ": no glyph for " << GlyphlessList(glyphless)
          << "; the font draws nothing for them\n";
  });
}

int RunRenderMessage(const std::string& fontPath, const std::string& picturePath,
                     const ScriptOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    const std::string& scriptPath = options.scriptPath;
    RequireFile(scriptPath, "script");
    RequireOtherFile(picturePath, fontPath);
    RequireOtherFile(picturePath, scriptPath);
    RequireOtherInputs(picturePath, options);
    const ScriptInputs inputs = ReadScriptInputs(options, err);
    const ScriptEncoding encoding = inputs.Encoding();
    const ScriptFile file = ReadScript(scriptPath, options, inputs, encoding, err);
    RequireOtherTables(picturePath, file);
    const Font& font = document->FontData[options.font];
    const auto line = static_cast<std::size_t>(options.line);
    const ScriptMessage message = FindMessage(font, file.Text(), file.prepared.reading,
                                              inputs.codes, line, options.linesPerBox);
    if (line > message.scriptLines)
      throw CommandUsage{"--line " + std::to_string(line) + " is past the end of " + scriptPath +
                         ", which has " + std::to_string(message.scriptLines) +
                         (message.scriptLines == 1 ? " line" : " lines")};
    if (message.boxes.empty())
      throw CommandFailure{scriptPath + ": line " + std::to_string(line) +
                           " has no text of the game on it" + file.prepared.FormNote()};
    const MessageBoxes layout{options.boxWidth, options.spacing, options.linesPerBox};
    IndexPicture drawn;
    try {
      // Sized first: a message too large for a picture file is not drawn at all.
      const PictureSize size = MessagePictureSize(font, message.boxes, layout);
      RequirePictureSides(picturePath, "the message", size.width, size.height);
      drawn = DrawMessage(font, message.boxes, layout);
    } catch (const std::length_error& e) {
      throw CommandFailure{picturePath + ": " + e.what()};
    }
    SavePictureFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document->Palette),
                    picturePath);
    // Drawn all the same, but the picture is not what the game would show.
    if (!message.unknown.empty())
      err << "kestrin: " << picturePath << ": no code for " << CharacterList(message.unknown)
          << "; drawn as the stand-in char\n";
    if (!message.glyphless.empty())
      err << "kestrin: " << picturePath << ": no glyph for " << GlyphlessList(message.glyphless)
          << "; the font draws nothing for them\n";
  });
}

int RunWrap(const std::string& fontPath, const std::string& scriptPath,
            const std::string& outputPath, const ScriptOptions& options, std::ostream& out,
            std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    RequireFile(scriptPath, "script");
    RequireOtherFile(outputPath, scriptPath);
    RequireOtherFile(outputPath, fontPath);
    RequireOtherInputs(outputPath, options);
    const ScriptInputs inputs = ReadScriptInputs(options, err);
    const ScriptEncoding encoding = inputs.Encoding();
    const ScriptFile file = ReadScript(scriptPath, options, inputs, encoding, err);
    RequireOtherTables(outputPath, file);
    // Bytes that are not text cannot be promised to come back as they were.
    if (file.decoded.form == TextFileForm::Utf8)
      if (const std::size_t line = FirstLineNotUtf8(file.Text()))
        throw CommandFailure{scriptPath + ": line " + std::to_string(line) +
                             " is not UTF-8, and wrap writes only what it can keep byte for "
                             "byte; save the script as UTF-8 or UTF-16"};
    if (!options.newlineToken.empty()) {
      const ControlCode* code = inputs.codes.Find(options.newlineToken);
      if ((!code || code->action != CodeAction::Newline) &&
          !IsBreakEntry(options.newlineToken, options, inputs, file)) {
        if (const auto unused = UnusedBreakEntry(options.newlineToken, options, inputs, file))
          throw CommandUsage{*unused};
        throw CommandUsage{"--newline '" + options.newlineToken + "' is not a newline token" +
                           (options.codesPath.empty() ? "" : " of " + options.codesPath) +
                           " or a line-break entry of the table"};
      }
    }
    const Font& font = document->FontData[options.font];
    const WrappedText result =
        WrapText({font, file.Text(), file.prepared.reading, inputs.codes,
                  TextBox{options.boxWidth, options.spacing, options.linesPerBox},
                  !options.boxBreak.empty(), options.boxBreak,
                  options.newlineToken.empty() ? std::nullopt : std::optional(options.newlineToken),
                  options.textLanguage});
    if (!result.boxBreakKnown)
      throw CommandUsage{"--box-break '" + options.boxBreak + "' is not a box token" +
                         (options.codesPath.empty() ? "" : " of " + options.codesPath)};
    const WrapResult& wrapped = result.wrapped;
    if (wrapped.lineWithoutBreak != 0)
      throw CommandUsage{scriptPath + ": line " + std::to_string(wrapped.lineWithoutBreak) +
                         " needs a line break, and the table in use there has no line-break "
                         "entry; give the break with --newline"};
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(wrapped.text.data()), wrapped.text.size());
    // What is still too wide has nowhere to break: listed, by
    // the output's own line numbers. Read before writing, so that nothing
    // fails once the output is there.
    const PreparedScript output =
        PrepareScript(wrapped.text, scriptPath, file.prepared.reading.form, encoding, inputs.codes,
                      TablesTheScriptNames(options));
    const ScriptCheck check = CheckScript(font, bytes, output.reading,
                                          ScriptSettings{options.boxWidth, options.spacing, 0});
    // Written as the input was: UTF-16 stays UTF-16, for the inserter that reads it.
    const std::string written = EncodeTextFile(wrapped.text, file.decoded.form);
    WriteFileAtomic(outputPath, std::span(reinterpret_cast<const std::uint8_t*>(written.data()),
                                          written.size()));
    std::vector<std::string> lines;
    for (const Finding& f : check.findings)
      if (f.kind == Finding::Kind::TooWide) lines.push_back(FormatFinding(f, 0));
    WriteLines(out, lines);
    if (const std::size_t n = lines.size())
      throw CommandFailure{outputPath + ": " + std::to_string(n) + (n == 1 ? " line" : " lines") +
                           " wider than " + std::to_string(options.boxWidth) +
                           " px with nowhere to break" + file.prepared.FormNote()};
  });
}

}  // namespace kestrin
