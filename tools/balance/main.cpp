// n_petl-balance: plays many whole games headless through the engine with one or more player
// policies and prints, per policy and stage, how many reach it, beat its boss, at what level
// and how long the stage takes in game time; optionally plots the curves as SVG.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "plot.h"
#include "report.h"
#include "simulator.h"

namespace {

using np::balance::Policy;

int Usage(const std::string& message) {
  std::fprintf(stderr,
               "n_petl-balance: %s\nusage: n_petl-balance --base DIR [--games N] [--seed S] "
               "[--policy careful|human|naive[,...]] [--svg FILE] [--trace]\n",
               message.c_str());
  return 2;
}

std::optional<unsigned long> WholeNumber(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoul(text);
}

std::optional<Policy> PolicyNamed(const std::string& name) {
  if (name == "careful") return Policy::Careful;
  if (name == "human") return Policy::Human;
  if (name == "naive") return Policy::Naive;
  return std::nullopt;
}

// A game's seed: splitmix64 of the run's seed and the game's number, so games are independent.
std::uint64_t GameSeed(unsigned long seed, unsigned long game) {
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) + game + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> base, svg;
  unsigned long games = 1000, seed = 1;
  std::vector<std::string> policies{"careful"};
  np::balance::PlayOptions options{.another = true};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("missing value after " + a);
    std::string v = argv[++i];
    if (a == "--base") {
      base = v;
    } else if (a == "--svg") {
      svg = v;
    } else if (a == "--policy") {
      policies.clear();
      std::istringstream list(v);
      for (std::string name; std::getline(list, name, ',');) {
        if (!PolicyNamed(name)) return Usage("--policy takes careful, human or naive");
        policies.push_back(name);
      }
      if (policies.empty()) return Usage("--policy takes careful, human or naive");
    } else if (a == "--games" || a == "--seed") {
      auto n = WholeNumber(v);
      if (!n || (a == "--games" && *n == 0)) return Usage(a + " takes a whole number");
      (a == "--games" ? games : seed) = *n;
    } else {
      return Usage("bad argument " + a);
    }
  }
  if (!base) return Usage("--base is required");

  const auto levels = np::balance::ReadStageLevels(*base);
  std::vector<np::balance::Report> reports(policies.size(), np::balance::Report(levels));
  bool capped = false;
  for (size_t p = 0; p < policies.size(); ++p) {
    Policy policy = *PolicyNamed(policies[p]);
    auto start = std::chrono::steady_clock::now();
    for (unsigned long k = 0; k < games; ++k)
      reports[p].Add(np::balance::PlayGame(*base, GameSeed(seed, k), policy, options));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fputs(((p ? "\n" : "") + reports[p].Table(policies[p], seed, wall)).c_str(), stdout);
    capped = capped || reports[p].capped();
  }
  if (svg) {
    std::vector<np::balance::NamedReport> runs;
    for (size_t p = 0; p < policies.size(); ++p) runs.push_back({policies[p], &reports[p]});
    std::ofstream out(*svg);
    out << np::balance::PlotSvg(runs, seed);
    if (!out) {
      std::fprintf(stderr, "n_petl-balance: cannot write %s\n", svg->c_str());
      return 1;
    }
  }
  return capped ? 1 : 0;
}
