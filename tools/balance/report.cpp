#include "report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace np::balance {
namespace {

double Median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

}  // namespace

void Report::Add(const GameRecord& game) {
  ++games_;
  if (game.won) {
    ++won_;
    wonMinutes_.push_back(game.ms / 60000.0);
  }
  if (game.capped) ++capped_;
  if (game.lostAt >= 0 && game.lostAt < 5) ++lostBeforeFive_;
  if (game.lostAt >= 0 && !game.lostToBoss) ++stages_[static_cast<size_t>(game.lostAt)].lostToOthers;
  for (int i = 0; i < kMainStages; ++i) {
    const StageRecord& r = game.stages[static_cast<size_t>(i)];
    if (!r.reached) continue;
    Stage& st = stages_[static_cast<size_t>(i)];
    ++st.reached;
    st.levels.push_back(r.levelOnArrival);
    if (r.beaten) {
      ++st.beaten;
      st.minutes.push_back(r.msTaken / 60000.0);
    }
  }
}

double Report::Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

double Report::BeatenPercent(const Stage& st) const {
  return st.reached ? 100.0 * st.beaten / st.reached : 0;
}

std::string Report::Table(const std::string& policy, unsigned long seed,
                          double wallSeconds) const {
  std::string out = fmt::format("policy {}, {} games, seed {}\n\n", policy, games_, seed);
  out += "| stage | reached | lost before the boss | boss beaten | level on arrival (mean / median) | minutes |\n";
  out += "|---:|---:|---:|---:|---:|---:|\n";
  double route = 0;
  for (int i = 0; i < kMainStages; ++i) {
    const Stage& st = stages_[static_cast<size_t>(i)];
    std::vector<double> levels(st.levels.begin(), st.levels.end());
    double minutes = Mean(st.minutes);
    route += minutes;
    out += fmt::format("| {} | {} | {} | {:.1f} % | {:.1f} / {:g} | {:.1f} |\n", i, st.reached,
                       st.lostToOthers, BeatenPercent(st), Mean(levels), Median(st.levels),
                       minutes);
  }
  auto percent = [&](int n) { return games_ ? 100.0 * n / games_ : 0.0; };
  out += fmt::format("\ncleared stages 0-9: {:.1f} % of games\n", percent(won_));
  out += fmt::format("lost before stage 5: {:.1f} % of games\n", percent(lostBeforeFive_));
  out += fmt::format("main route: {:.1f} minutes (sum of the stages' means); won games took {:.1f} minutes with the ending\n",
                     route, Mean(wonMinutes_));
  if (capped_) out += fmt::format("games stopped by the press limit: {}\n", capped_);
  out += fmt::format("speed: {:.0f} games per minute ({:.2f} s for {} games)\n",
                     wallSeconds > 0 ? games_ * 60.0 / wallSeconds : 0.0, wallSeconds, games_);
  return out;
}

std::string Report::Svg(const std::string& policy, unsigned long seed) const {
  constexpr int kW = 300, kH = 200, kLeft = 44, kTop = 34, kPlotW = 240, kPlotH = 130;
  double maxLevel = 10;
  for (const Stage& st : stages_) {
    std::vector<double> levels(st.levels.begin(), st.levels.end());
    maxLevel = std::max(maxLevel, Mean(levels));
  }
  maxLevel = std::ceil(maxLevel / 10) * 10;
  double step = static_cast<double>(kPlotW) / kMainStages;
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
      "font-family=\"sans-serif\" font-size=\"10\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#101828\"/>\n",
      2 * kW, kH + 16);
  svg += fmt::format(
      "<text x=\"{}\" y=\"{}\" fill=\"#8090b0\" text-anchor=\"middle\">policy {}, {} games, "
      "seed {}</text>\n",
      kW, kH + 10, policy, games_, seed);
  auto frame = [&](int ox, const std::string& title, double top, const std::string& unit) {
    std::string s = fmt::format(
        "<g transform=\"translate({},0)\">\n<text x=\"{}\" y=\"18\" fill=\"#e8e0ff\" "
        "font-size=\"12\">{}</text>\n",
        ox, kLeft, title);
    for (int k = 0; k <= 4; ++k) {
      double y = kTop + kPlotH - kPlotH * k / 4.0;
      s += fmt::format(
          "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#34405c\"/>\n"
          "<text x=\"{}\" y=\"{:.1f}\" fill=\"#8090b0\" text-anchor=\"end\">{:g}{}</text>\n",
          kLeft, y, kLeft + kPlotW, y, kLeft - 4, y + 3, top * k / 4, unit);
    }
    for (int i = 0; i < kMainStages; ++i)
      s += fmt::format(
          "<text x=\"{:.1f}\" y=\"{}\" fill=\"#8090b0\" text-anchor=\"middle\">{}</text>\n",
          kLeft + step * (i + 0.5), kTop + kPlotH + 13, i);
    s += fmt::format("<text x=\"{}\" y=\"{}\" fill=\"#8090b0\" text-anchor=\"middle\">stage</text>\n",
                     kLeft + kPlotW / 2, kTop + kPlotH + 26);
    return s;
  };
  // Boss beaten: bars over the band the game aims for.
  svg += frame(0, "boss beaten (% of games reaching the stage)", 100, "%");
  svg += fmt::format(
      "<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"#2c6e49\" "
      "opacity=\"0.35\"/>\n",
      kLeft, kTop + kPlotH * 0.02, kPlotW, kPlotH * 0.28);
  for (int i = 0; i < kMainStages; ++i) {
    const Stage& st = stages_[static_cast<size_t>(i)];
    if (!st.reached) continue;
    double h = kPlotH * BeatenPercent(st) / 100;
    svg += fmt::format(
        "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#ffd166\"/>\n",
        kLeft + step * i + 3, kTop + kPlotH - h, step - 6, h);
  }
  svg += "</g>\n";
  // Level on arrival: a line with a dot per stage reached.
  svg += frame(kW, "hero level on arrival (mean)", maxLevel, "");
  std::string points;
  for (int i = 0; i < kMainStages; ++i) {
    const Stage& st = stages_[static_cast<size_t>(i)];
    if (!st.reached) continue;
    std::vector<double> levels(st.levels.begin(), st.levels.end());
    double x = kLeft + step * (i + 0.5);
    double y = kTop + kPlotH - kPlotH * Mean(levels) / maxLevel;
    points += fmt::format("{:.1f},{:.1f} ", x, y);
    svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"#9ad1ff\"/>\n", x, y);
  }
  if (!points.empty()) points.pop_back();
  svg += fmt::format(
      "<polyline points=\"{}\" fill=\"none\" stroke=\"#9ad1ff\" stroke-width=\"2\"/>\n</g>\n"
      "</svg>\n",
      points);
  return svg;
}

}  // namespace np::balance
