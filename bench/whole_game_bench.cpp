// The time of a whole game played headless by the balance simulator's player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "simulator.h"

namespace np {
namespace {

// One whole game from the title to its end, played by the balance simulator's careful player;
// each game has its own seed, so the figure is an average over many different games.
void BM_WholeGame(benchmark::State& state) {
  const std::filesystem::path base = N_PETL_BENCH_BASE;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const balance::GameRecord game = balance::PlayGame(base, seed++, balance::Policy::Careful);
    benchmark::DoNotOptimize(game.entries);
  }
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace np
