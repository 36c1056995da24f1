// Sums up many games of one policy, per stage and overall, as a table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "simulator.h"

namespace np::balance {

class Report {
 public:
  explicit Report(const std::array<StageLevels, kStages>& levels) : levels_(levels) {}

  void Add(const GameRecord& game);

  // The table, headed by what was run.
  std::string Table(const std::string& policy, unsigned long seed, double wallSeconds) const;

  int games() const { return games_; }
  int capped() const { return capped_; }
  const StageLevels& levels(int stage) const { return levels_[static_cast<size_t>(stage)]; }
  int Reached(int stage) const { return stages_[static_cast<size_t>(stage)].reached; }
  double BeatenPercent(int stage) const;
  double MeanLevel(int stage) const;

 private:
  struct Stage {
    int reached = 0;
    int beaten = 0;
    int lostToOthers = 0;  // games lost on the stage before its boss
    std::vector<int> levels;
    std::vector<double> minutes;
  };

  std::array<StageLevels, kStages> levels_;
  std::array<Stage, kStages> stages_{};
  int games_ = 0;
  int won_ = 0;
  int capped_ = 0;
  int lostBeforeFive_ = 0;
  std::vector<double> wonMinutes_;
};

}  // namespace np::balance
