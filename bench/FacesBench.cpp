// Glyphs from an outline face: 256 characters of DejaVu Sans at 12 pixels,
// brought into a font by the core and by the whole glyphs command, beside
// FreeType alone opening the face and rendering the same 256 glyphs, the
// least any import must do, and the program's start, which every command
// pays.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "faces/GlyphImport.h"
#include "font/FontFile.h"
#include "script/Utf8.h"

extern char** environ;

namespace kestrin {
namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char32_t kFirst = 0x100;  // Latin Extended-A and -B: 256 letters DejaVu Sans has

std::vector<CharacterCode> Characters() {
  std::vector<CharacterCode> characters;
  for (int code = 0; code < kCharCount; ++code)
    characters.push_back({kFirst + static_cast<char32_t>(code), static_cast<std::uint8_t>(code)});
  return characters;
}

void BM_FreeTypeAlone(benchmark::State& state) {
  const std::vector<CharacterCode> characters = Characters();
  for (auto _ : state) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, kDejaVuSans, 0, &face))
      return state.SkipWithError("cannot open DejaVu Sans");
    FT_Set_Pixel_Sizes(face, 0, 12);
    long ink = 0;
    for (const CharacterCode& c : characters) {
      const FT_UInt index = FT_Get_Char_Index(face, c.character);
      FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP);
      ink += face->glyph->bitmap.rows;
    }
    benchmark::DoNotOptimize(ink);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
}
BENCHMARK(BM_FreeTypeAlone)->Unit(benchmark::kMillisecond);

void BM_GlyphsCore(benchmark::State& state) {
  const std::vector<CharacterCode> characters = Characters();
  auto document = std::make_unique<FontDocument>();
  for (auto _ : state) {
    FaceFile face(kDejaVuSans);
    const GlyphImport import = RenderGlyphs(face, characters, GlyphSettings{});
    if (!import.missing.empty()) return state.SkipWithError("DejaVu Sans lacks a letter");
    ApplyGlyphs(document->FontData[0], import.glyphs);
    benchmark::DoNotOptimize(document->FontData[0][0]);
  }
}
BENCHMARK(BM_GlyphsCore)->Unit(benchmark::kMillisecond);

// Runs kestrin with args until state ends, what it prints (the warnings
// about cut glyphs) dropped.
void RunProgram(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.begin(), KESTRIN_EXE);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, KESTRIN_EXE, &quiet, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("kestrin failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

// What any command costs before its work: starting the program.
void BM_ProgramStart(benchmark::State& state) {
  RunProgram(state, {"--version"});
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

// The whole command as a build script runs it: a new process that reads the
// font file and a table of the 256 letters and writes the font file back.
// In memory where there is a file system there, so that the disk's flushes
// of the atomic write do not swamp what is measured.
void BM_GlyphsCommand(benchmark::State& state) {
  char inMemory[] = "/dev/shm/kestrin-bench-XXXXXX", onDisk[] = "/tmp/kestrin-bench-XXXXXX";
  char* folder = mkdtemp(inMemory) ? inMemory : mkdtemp(onDisk);
  if (!folder) return state.SkipWithError("no temporary folder");
  const std::string font = std::string(folder) + "/font.kft";
  const std::string table = std::string(folder) + "/letters.tbl";
  SaveFontFile(font, FontDocument{});
  std::string letters, entries;
  for (const CharacterCode& c : Characters()) {
    AppendUtf8(letters, c.character);
    char code[8];
    std::snprintf(code, sizeof code, "%02X=", c.code);
    entries += code + ToUtf8(c.character) + "\n";
  }
  std::ofstream(table) << entries;
  RunProgram(state, {"glyphs", font, kDejaVuSans, letters, "--table", table});
  std::remove(font.c_str());
  std::remove(table.c_str());
  rmdir(folder);
}
BENCHMARK(BM_GlyphsCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrin
