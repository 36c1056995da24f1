// Timings of the engine: an automatic press while walking at the highest tension, and reading
// a stage's data files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/fake_platform.h"
#include "walking.h"
#include "files/files.h"
#include "shell/entry.h"
#include "core/form_changes.h"
#include "core/game.h"

namespace np {
namespace {

const std::filesystem::path kBase = N_PETL_BENCH_BASE;

// The median of the measured presses, in microseconds.
double MedianMicroseconds(std::vector<double>& seconds) {
  if (seconds.empty()) return 0;
  auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  return *middle * 1e6;
}

// One tick of the automatic-play timer at Tension 5 while walking. Every press starts from the
// same walking state (restored outside the timed part); the draws go on, so presses meet what
// steps meet: mostly a plain step, sometimes an enemy.
void BM_PressAtTension5(benchmark::State& state) {
  test::FakePlatform platform(kBase);
  Game g(platform);
  if (!bench::StartWalking(g, state)) return;
  g.s.Tension = 5;
  const GameState walking = g.s;
  std::vector<double> presses;
  for (auto _ : state) {
    g.s = walking;
    platform.log.clear();
    platform.mci.clear();
    platform.boxes.clear();
    const auto start = std::chrono::steady_clock::now();
    TimerTick(g, 1);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    presses.push_back(took.count());
  }
  state.counters["median_us"] = MedianMicroseconds(presses);
}
BENCHMARK(BM_PressAtTension5)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the window asks after every entry point: which areas of the walking screen look
// different. Every other round a caption changes, as a step changes one; the rounds between
// find nothing, as most timer ticks do.
void BM_FormChangesTake(benchmark::State& state) {
  test::FakePlatform platform(kBase);
  Game g(platform);
  if (!bench::StartWalking(g, state)) return;
  FormChanges changes(g.f);
  Element& line = *g.f.Label6;
  const std::string lines[] = {line.caption, line.caption + "!"};
  std::size_t areas = 0;
  int round = 0;
  for (auto _ : state) {
    if (++round % 2 == 0) line.caption = lines[round / 2 % 2];
    areas += changes.Take().size();
  }
  benchmark::DoNotOptimize(areas);
}
BENCHMARK(BM_FormChangesTake)->Unit(benchmark::kMicrosecond);

// Everything a stage reads from dat/ when it starts: its enemy file (with the enemies'
// pictures) and its stage file.
void BM_ReadStageFiles(benchmark::State& state) {
  test::FakePlatform platform(kBase);
  Game g(platform);
  g.s.StageNo = static_cast<Byte>(state.range(0));
  for (auto _ : state) {
    Enter(g, [&] {
      LoadEnemyFile(g);
      LoadStageFile(g);
    });
    if (g.ended) {
      state.SkipWithError("the stage's data files cannot be read");
      return;
    }
    benchmark::DoNotOptimize(g.s.OpeningScript.data());
  }
}
BENCHMARK(BM_ReadStageFiles)->Arg(0)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace np

BENCHMARK_MAIN();
