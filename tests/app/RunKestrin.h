// Runs the real program, as a build script would, with no display in its
// environment, and gathers its exit code and what it printed; and the random
// files the tests feed it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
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

extern char** environ;

namespace kestrin::test {

struct Outcome {
  int exitCode;
  std::string err;
  std::string out;
};

// What a test adds to the program's environment ("NAME=value", in place of
// the test's own value of NAME), and does to it once it has started.
struct Meanwhile {
  std::vector<std::string> env;
  std::function<void(pid_t)> act;
};

// Runs the program with args. Its standard output and error go through two
// files in dir, which are removed again before this returns; or its standard
// output goes to stdoutPath where one is given (out is then empty). A program
// ended by a signal gives 128 + the signal's number, as a shell would.
inline Outcome RunKestrin(const std::vector<std::string>& args, const TempDir& dir,
                          const std::string& stdoutPath = {}, const Meanwhile& meanwhile = {}) {
  const std::string errPath = dir.file(".stderr"), outPath = dir.file(".stdout");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (stdoutPath.empty())
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  else
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY, 0);
  std::vector<std::string> env;
  auto replaced = [&](const std::string& s) {
    return std::any_of(meanwhile.env.begin(), meanwhile.env.end(), [&](const std::string& m) {
      return s.rfind(m.substr(0, m.find('=') + 1), 0) == 0;
    });
  };
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    if (s.rfind("DISPLAY=", 0) != 0 && s.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
        s.rfind("QT_QPA_PLATFORM=", 0) != 0 && !replaced(s))
      env.push_back(s);
  }
  env.insert(env.end(), meanwhile.env.begin(), meanwhile.env.end());
  std::vector<char*> argv{const_cast<char*>(KESTRIN_EXE)}, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, KESTRIN_EXE, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  auto text = [](const std::string& p) {
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) return std::string();  // output went elsewhere
    auto b = ReadBytes(p);
    std::filesystem::remove(p);
    return std::string(b.begin(), b.end());
  };
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << KESTRIN_EXE << ": " << std::strerror(spawned);
    std::error_code ec;
    std::filesystem::remove(errPath, ec);
    std::filesystem::remove(outPath, ec);
    return {-1, "", ""};
  }
  if (meanwhile.act) meanwhile.act(pid);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text(errPath),
          text(outPath)};
}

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
