// Plays one whole game headless through the engine's entry points, in simulated time, with a
// player who follows a policy, and records how far it got.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace np::balance {

inline constexpr int kMainStages = 10;    // stages 0..9; the ending follows the last
inline constexpr int kAnotherStage = 10;  // played from the save made after stage 9
inline constexpr int kStages = 11;

enum class Policy {
  Careful,  // reads, walks, rests, shops, laughs when safe, spends panels on bosses
  Human,    // a person's pace and judgement: never laughs for speed, rests below half HP
  Naive,    // presses only the first command button: すすむ, 戦う and ≫
};

struct StageRecord {
  bool reached = false;
  bool beaten = false;
  int levelOnArrival = 0;
  long msTaken = 0;  // game time from the stage's start to its clear (beaten stages)
};

struct GameRecord {
  std::array<StageRecord, kStages> stages{};
  bool won = false;      // reached the ending
  bool capped = false;   // stopped by the press limit: the game never ended
  int lostAt = -1;       // stage of the lost battle, -1 when none was lost
  bool lostToBoss = false;
  long ms = 0;           // game time from the title to the end of the main route
  long entries = 0;      // entry points called
};

struct PlayOptions {
  // After the ending, resume the save made after stage 9, answer Yes to the Another question
  // and play stage 10.
  bool another = false;
  // Print every log line and every click with its game time.
  bool trace = false;
};

// Plays one game from the title until it is lost or won (the ending has run), then the Another
// stage when asked for.
GameRecord PlayGame(const std::filesystem::path& base, std::uint64_t seed, Policy policy,
                    const PlayOptions& options = {});

struct LevelRange {
  int low = 0;
  int high = 0;
};
struct StageLevels {
  LevelRange ordinary;  // enemies 0..4
  int boss = 0;
};

// Each stage's enemy levels, as its enemy file gives them.
std::array<StageLevels, kStages> ReadStageLevels(const std::filesystem::path& base);

}  // namespace np::balance
