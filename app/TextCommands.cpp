// measure, render and wrap: the translator's script check, text picture and
// line wrapping for build scripts, all reading text as the game does.
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "platform/FileIo.h"
#include "script/ScriptCheck.h"
#include "script/ScriptLines.h"
#include "script/ScriptWrap.h"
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
    RequireFile(options.tablePath, "table file");
    inputs.table = ReadTableFile(options.tablePath, err);
  }
  if (!options.codesPath.empty()) {
    RequireFile(options.codesPath, "codes file");
    inputs.codes = ReadControlCodes(options.codesPath);
  }
  return inputs;
}

void RequireOtherInputs(const std::string& output, const ScriptOptions& options) {
  if (!options.tablePath.empty()) RequireOtherFile(output, options.tablePath);
  if (!options.codesPath.empty()) RequireOtherFile(output, options.codesPath);
}

std::string_view Text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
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
    const ScriptEncoding encoding = ReadScriptInputs(options, err).Encoding();
    const ScriptSettings settings{options.boxWidth, options.spacing, options.linesPerBox};
    const std::vector<std::uint8_t> script = ReadFileBytes(textPath);
    const ScriptCheck check =
        CheckScript(document->FontData[options.font], script, encoding, settings);
    // Measured all the same, but a script in another code page is not what
    // the game will show.
    if (!IsUtf8Script(check, script))
      err << "kestrin: " << textPath
          << ": the file is not all UTF-8; what is not is read as U+FFFD and measured as the "
             "stand-in char\n";
    std::vector<std::string> lines;
    for (const Finding& f : check.findings) lines.push_back(FormatFinding(f, options.linesPerBox));
    WriteLines(out, lines);
    if (!check.findings.empty())
      throw CommandFailure{textPath + ": " + FindingsSummary(check, options.boxWidth)};
  });
}

int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              const ScriptOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    // The picture must not replace the font file it is drawn from.
    RequireOtherFile(picturePath, fontPath);
    RequireOtherInputs(picturePath, options);
    const ScriptText script = ReadScriptText(text, ReadScriptInputs(options, err).Encoding());
    IndexPicture drawn;
    try {
      drawn = RenderText(document->FontData[options.font], script.lines, options.spacing);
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
    if (!options.newlineToken.empty()) {
      const ControlCode* code = inputs.codes.Find(options.newlineToken);
      if (!code || code->action != CodeAction::Newline)
        throw CommandUsage{"--newline '" + options.newlineToken + "' is not a newline token" +
                           (options.codesPath.empty() ? "" : " of " + options.codesPath)};
    }
    const ScriptEncoding encoding = inputs.Encoding();
    const Font& font = document->FontData[options.font];
    const std::vector<std::uint8_t> script = ReadFileBytes(scriptPath);
    const WrapResult wrapped = WrapScript(
        font, Text(script), encoding, options.boxWidth, options.spacing,
        options.newlineToken.empty() ? std::nullopt
                                     : std::optional<std::string_view>(options.newlineToken));
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(wrapped.text.data()), wrapped.text.size());
    WriteFileAtomic(outputPath, bytes);
    // What is still too wide is a word with no space to break at: listed, by
    // the output's own line numbers.
    const ScriptCheck check =
        CheckScript(font, bytes, encoding, ScriptSettings{options.boxWidth, options.spacing, 0});
    std::vector<std::string> lines;
    for (const Finding& f : check.findings)
      if (f.kind == Finding::Kind::TooWide) lines.push_back(FormatFinding(f, 0));
    WriteLines(out, lines);
    if (const std::size_t n = lines.size())
      throw CommandFailure{outputPath + ": " + std::to_string(n) + (n == 1 ? " line" : " lines") +
                           " wider than " + std::to_string(options.boxWidth) +
                           " px with no space to break at"};
  });
}

}  // namespace kestrin
