// The commands for build scripts. Each reads its inputs, never changes them,
// and writes its one output through the atomic file layer, so that a failure
// leaves no output created or changed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrin {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // a file or data problem
constexpr int kExitUsage = 2;

int RunInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err);
int RunExtract(const std::string& romPath, const std::string& fontPath, std::ostream& err);
int RunExport(const std::string& sourcePath, const std::string& picturePath, int font,
              const std::string& palettePath, std::ostream& err);
int RunImport(const std::string& picturePath, const std::string& fontPath, int font,
              std::ostream& err);
enum class PatchFormat { Ips, Bps };
// The format a patch file's extension names (.ips or .bps, in any case), or
// nothing for another extension.
std::optional<PatchFormat> PatchFormatOf(const std::string& path);
int RunPatch(const std::string& fontPath, const std::string& romPath, const std::string& patchPath,
             PatchFormat format, std::ostream& err);
// How the script commands read text and lay it out.
struct ScriptOptions {
  int font = 0;  // 0..2
  int boxWidth = 240;
  int spacing = 0;
  int linesPerBox = 0;       // measure: 0 checks no boxes
  std::string tablePath;     // empty: Windows-1252
  std::string codesPath;     // empty: the built-in codes
  std::string newlineToken;  // wrap: empty breaks with the file's own line end
};
// Lists, in line order, each line of the script wider than the box, each
// line with characters that have no code and each box with too many lines
// on out, then, if there is any, fails with one line on err that counts them.
int RunMeasure(const std::string& fontPath, const std::string& textPath,
               const ScriptOptions& options, std::ostream& out, std::ostream& err);
int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              const ScriptOptions& options, std::ostream& err);
// Writes the script with its too-wide lines broken at spaces to output;
// lists the lines that still are (single words) as measure does and fails.
int RunWrap(const std::string& fontPath, const std::string& scriptPath,
            const std::string& outputPath, const ScriptOptions& options, std::ostream& out,
            std::ostream& err);

// True where the editor's window can be shown: a display, or a toolkit
// platform named in the environment or among the arguments.
bool CanOpenWindow(const std::vector<std::string>& arguments);

}  // namespace kestrin
