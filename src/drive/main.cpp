// n_petl-drive: plays the game headless from a script of entry points and prints a transcript.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "drive/drive_platform.h"
#include "drive/runner.h"

namespace {

int Usage(const char* message) {
  std::fprintf(stderr,
               "n_petl-drive: %s\nusage: n_petl-drive --base DIR [--seed N | --draws FILE] "
               "[--lang ja|en] [SCRIPT]\n",
               message);
  // Code 2 marks a usage error, the same code the runner returns for a bad script line.
  return 2;
}

std::optional<std::vector<float>> ReadDraws(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<float> draws;
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    // The whole word must parse, and its value must lie in [0, 1). One bad word rejects the whole
    // file. The negated comparison also rejects NaN.
    if (*end != '\0' || !(v >= 0.0f && v < 1.0f)) return std::nullopt;
    draws.push_back(v);
  }
  return draws;
}

}  // namespace

int main(int argc, char** argv) {
  // Each option may be given once. value fails when the option is last with no value or was
  // already set, and a second non-option word falls through to the error branch.
  std::optional<std::string> base, seed, drawsFile, language, script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= argc || into) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--base") ok = value(base);
    else if (a == "--seed") ok = value(seed);
    else if (a == "--draws") ok = value(drawsFile);
    else if (a == "--lang") ok = value(language);
    else if (!a.empty() && a[0] != '-' && !script) script = a;
    else ok = false;
    if (!ok) return Usage(("bad argument " + a).c_str());
  }
  if (!base) return Usage("--base is required");
  if (seed && drawsFile) return Usage("--seed and --draws exclude each other");
  if (language && *language != "ja" && *language != "en") return Usage("--lang is ja or en");

  np::drive::Transcript out;
  np::drive::DrivePlatform platform(*base, out);
  if (seed) {
    char* end = nullptr;
    unsigned long n = std::strtoul(seed->c_str(), &end, 10);
    // An empty seed or one with trailing characters is rejected; SeedWith keeps only the low 32
    // bits.
    if (seed->empty() || *end != '\0') return Usage("--seed takes a whole number");
    platform.SeedWith(n);
  }
  if (drawsFile) {
    auto draws = ReadDraws(*drawsFile);
    if (!draws) return Usage("the draws file is missing or holds something other than numbers in [0, 1)");
    platform.DrawFrom(std::move(*draws));
  }

  np::drive::Runner runner(platform, out);
  // An absent --lang compares unequal, so the runner keeps its Japanese default.
  if (language == "en") runner.ChooseLanguage(np::Language::English);
  if (script) {
    std::ifstream in(*script);
    if (!in) return Usage(("cannot read script " + *script).c_str());
    // The runner's result is the exit code: 0 when the script or the game ends, otherwise the code
    // of the stop that ended it.
    return runner.Run(in);
  }
  // Without a script argument the commands come from standard input.
  return runner.Run(std::cin);
}
