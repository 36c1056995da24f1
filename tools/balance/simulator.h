// Plays one whole game headless through the engine's entry points, in simulated time, with a
// player who follows a policy, and records how far it got.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace np::balance {

inline constexpr int kMainStages = 10;  // stages 0..9; the ending follows the last

enum class Policy {
  Careful,  // reads, walks, rests, shops, laughs when safe, spends panels on bosses
  Naive,    // presses only the first command button: すすむ, 戦う and ≫
};

struct StageRecord {
  bool reached = false;
  bool beaten = false;
  int levelOnArrival = 0;
  long msTaken = 0;  // game time from the stage's start to the next one (beaten stages)
};

struct GameRecord {
  std::array<StageRecord, kMainStages> stages{};
  bool won = false;      // reached the ending
  bool capped = false;   // stopped by the press limit: the game never ended
  int lostAt = -1;       // stage of the lost battle, -1 when none was lost
  bool lostToBoss = false;
  long ms = 0;           // game time from the title to the end
  long entries = 0;      // entry points called
};

// Plays one game from the title until it is won (the ending has run) or lost. With trace on,
// every log line and every click is printed with its game time.
GameRecord PlayGame(const std::filesystem::path& base, std::uint64_t seed, Policy policy,
                    bool trace = false);

}  // namespace np::balance
