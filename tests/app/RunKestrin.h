// Runs the real program, as a build script would, with no display in its
// environment, and gathers its exit code and what it printed; and the random
// files the tests feed it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TempDir.h"
#include "font/FontDocument.h"

namespace kestrin::test {

struct Outcome {
  int exitCode;
  std::string err;
  std::string out;
};

// What a test adds to the program's environment ("NAME=value", in place of
// the test's own value of NAME), and does to it once it has started (given
// its process id; on Linux and the like only).
struct Meanwhile {
  std::vector<std::string> env;
  std::function<void(int)> act;
};

// Runs program with args, its arguments in UTF-8, and without DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM in its environment. Its standard output
// and error go through two files in dir, which are removed again before this
// returns; or its standard output goes to stdoutPath where one is given (out
// is then empty). A program ended by a signal gives 128 + the signal's
// number, as a shell would. The system's own way (RunProgramPosix.cpp,
// RunProgramWindows.cpp): on Windows, under wine too, the program's wide
// command line is quoted as its run time reads it back.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const TempDir& dir, const std::string& stdoutPath = {},
                   const Meanwhile& meanwhile = {});

#ifdef KESTRIN_EXE
// The program the tests are about: kestrin, or kestrin.exe.
inline Outcome RunKestrin(const std::vector<std::string>& args, const TempDir& dir,
                          const std::string& stdoutPath = {}, const Meanwhile& meanwhile = {}) {
  return RunProgram(KESTRIN_EXE, args, dir, stdoutPath, meanwhile);
}
#endif

// A document of random pixel bytes, widths and 24-bit colours.
inline std::unique_ptr<FontDocument> RandomDocument(unsigned seed) {
  auto document = std::make_unique<FontDocument>();
  const auto bytes = RandomBytes(kFontDataBytes, seed);
  std::copy(bytes.begin(), bytes.end(), FontDataBytes(document->FontData));
  std::mt19937 rng(seed + 1);
  for (TColor& c : document->Palette) c = rng() & 0xFFFFFF;
  return document;
}

// Every file in dir with its bytes: what a failed command must leave as it was.
inline std::map<std::string, std::vector<std::uint8_t>> Snapshot(const TempDir& dir) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const std::string& name : dir.entries())
    if (std::filesystem::is_regular_file(dir.file(name))) {
      // One read for the whole file: ROM images are megabytes.
      std::ifstream in(dir.file(name), std::ios::binary);
      auto& bytes = files[name];
      bytes.resize(std::filesystem::file_size(dir.file(name)));
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      EXPECT_TRUE(in) << name;
    }
  return files;
}

// The number of lines in text.
inline std::ptrdiff_t LineCount(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

}  // namespace kestrin::test
