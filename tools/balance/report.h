// Sums up many games: per stage and overall, as a table and as a small SVG plot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "simulator.h"

namespace np::balance {

class Report {
 public:
  void Add(const GameRecord& game);

  // The table, headed by what was run.
  std::string Table(const std::string& policy, unsigned long seed, double wallSeconds) const;
  // Two charts side by side: the boss beaten per stage and the hero's level on arrival.
  std::string Svg(const std::string& policy, unsigned long seed) const;

  int games() const { return games_; }
  int capped() const { return capped_; }

 private:
  struct Stage {
    int reached = 0;
    int beaten = 0;
    int lostToOthers = 0;  // games lost on the stage before its boss
    std::vector<int> levels;
    std::vector<double> minutes;
  };
  double BeatenPercent(const Stage& st) const;
  static double Mean(const std::vector<double>& v);

  std::array<Stage, kMainStages> stages_{};
  int games_ = 0;
  int won_ = 0;
  int capped_ = 0;
  int lostBeforeFive_ = 0;
  std::vector<double> wonMinutes_;
};

}  // namespace np::balance
