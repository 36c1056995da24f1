/*
 * Collects game records into per-stage counts and samples, then formats them. Add is called once
 * per game. Table, BeatenPercent and MeanLevel read the totals afterwards, so only the counts and
 * the level and minute samples are kept. Every average and percentage returns 0 on an empty sample
 * or zero count instead of dividing by zero.
 */
#include "report.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace np::balance {
namespace {

// The vector is taken by value, so sorting leaves the caller's samples in order. An even count
// averages the two middle values, so {3, 5, 8, 10} gives 6.5.
double Median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

template <class T>
double Mean(const std::vector<T>& v) {
  // The sum is accumulated in a double, so whole-number levels are not truncated.
  return v.empty() ? 0
                   : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

}  // namespace

void Report::Add(const GameRecord& game) {
  ++games_;
  if (game.won) {
    ++won_;
    // Game time is converted from milliseconds to minutes: 90000 ms becomes 1.5.
    wonMinutes_.push_back(game.ms / 60000.0);
  }
  if (game.capped) ++capped_;
  // A lostAt of -1 means the game was not lost; stages 0 to 4 count as lost before stage 5.
  if (game.lostAt >= 0 && game.lostAt < 5) ++lostBeforeFive_;
  // Losses to a boss are left out, and an ordinary loss is charged to the stage it happened on.
  if (game.lostAt >= 0 && !game.lostToBoss) ++stages_[static_cast<size_t>(game.lostAt)].lostToOthers;
  for (int i = 0; i < kStages; ++i) {
    const StageRecord& r = game.stages[static_cast<size_t>(i)];
    if (!r.reached) continue;
    Stage& st = stages_[static_cast<size_t>(i)];
    ++st.reached;
    st.levels.push_back(r.levelOnArrival);
    if (r.beaten) {
      ++st.beaten;
      // Only beaten stages add minutes, so a stage's minutes are the time from arrival until its
      // boss fell.
      st.minutes.push_back(r.msTaken / 60000.0);
    }
  }
}

double Report::BeatenPercent(int stage) const {
  const Stage& st = stages_[static_cast<size_t>(stage)];
  return st.reached ? 100.0 * st.beaten / st.reached : 0;
}

double Report::MeanLevel(int stage) const { return Mean(stages_[static_cast<size_t>(stage)].levels); }

std::string Report::Table(const std::string& policy, unsigned long seed,
                          double wallSeconds) const {
  std::string out = fmt::format("policy {}, {} games, seed {}\n\n", policy, games_, seed);
  out += "| stage | enemy levels (boss) | reached | lost before the boss | boss beaten | level on arrival (mean / median) | minutes |\n";
  out += "|---:|---:|---:|---:|---:|---:|---:|\n";
  double route = 0;
  int lostToOthers = 0, laterArrivals = 0;
  for (int i = 0; i < kStages; ++i) {
    const Stage& st = stages_[static_cast<size_t>(i)];
    const StageLevels& lv = levels(i);
    double minutes = Mean(st.minutes);
    // The route time sums the main stages' means; the Another stage is excluded.
    if (i < kMainStages) route += minutes;
    // Stage 0 is left out of the ordinary-loss ratio; its denominator is the number of arrivals at
    // stages 1 to kMainStages−1.
    if (i >= 1 && i < kMainStages) {
      lostToOthers += st.lostToOthers;
      laterArrivals += st.reached;
    }
    out += fmt::format("| {}{} | {}–{} ({}) | {} | {} | {:.1f} % | {:.1f} / {:g} | {:.1f} |\n", i,
                       i == kAnotherStage ? " Another" : "", lv.ordinary.low, lv.ordinary.high,
                       lv.boss, st.reached, st.lostToOthers, BeatenPercent(i), MeanLevel(i),
                       Median(st.levels), minutes);
  }
  // A zero denominator yields 0 % instead of a division by zero.
  auto percent = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
  out += fmt::format("\ncleared stages 0-9: {:.1f} % of games\n", percent(won_, games_));
  out += fmt::format("lost before stage 5: {:.1f} % of games\n", percent(lostBeforeFive_, games_));
  out += fmt::format("lost to ordinary enemies at stages 1-9: {:.1f} % of arrivals\n",
                     percent(lostToOthers, laterArrivals));
  out += fmt::format("main route: {:.1f} minutes (sum of the stages' means); won games took {:.1f} minutes with the ending\n",
                     route, Mean(wonMinutes_));
  if (capped_) out += fmt::format("games stopped by the press limit: {}\n", capped_);
  // 1000 games in 30 s prints 2000 games per minute; a zero wall time prints 0.
  out += fmt::format("speed: {:.0f} games per minute ({:.2f} s for {} games)\n",
                     wallSeconds > 0 ? games_ * 60.0 / wallSeconds : 0.0, wallSeconds, games_);
  return out;
}

}  // namespace np::balance
