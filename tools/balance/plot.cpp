/*
 * Builds the SVG text for two charts laid side by side, each kW pixels wide. PlotSvg writes the
 * background and a legend strip below the charts, then appends BossChart and LevelChart. Each of
 * those starts with Frame, which opens a translated group, and closes that group itself. Every
 * vertical position goes through Y, which maps a value from 0 to the chart's top onto the plot
 * area. Colours are chosen by policy index and repeat after four policies.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace np::balance {
namespace {

constexpr int kW = 340, kH = 200, kLeft = 44, kTop = 34, kPlotW = 280, kPlotH = 130;
// The width of one stage's column; every x position is kLeft plus a multiple of it.
constexpr double kStep = static_cast<double>(kPlotW) / kStages;
constexpr const char* kColours[] = {"#ffd166", "#9ad1ff", "#ef8a9b", "#b8f2a0"};
constexpr double kBandLow = 75, kBandHigh = 95;  // the boss share a human should see

// SVG y grows downward, so value 0 lands on the bottom edge (34 + 130 = 164) and value == top
// lands on kTop (34).
double Y(double value, double top) { return kTop + kPlotH - kPlotH * value / top; }

// A chart's title, its grid with the scale on the left and the stage numbers below.
std::string Frame(int ox, const std::string& title, double top, const std::string& unit) {
  std::string s = fmt::format(
      "<g transform=\"translate({},0)\">\n<text x=\"{}\" y=\"18\" fill=\"#e8e0ff\" "
      "font-size=\"12\">{}</text>\n",
      ox, kLeft, title);
  // Five grid lines sit at 0, ¼, ½, ¾ and all of top. The {:g} format prints 25 rather than
  // 25.000000.
  for (int k = 0; k <= 4; ++k) {
    double y = Y(top * k / 4, top);
    s += fmt::format(
        "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#34405c\"/>\n"
        "<text x=\"{}\" y=\"{:.1f}\" fill=\"#8090b0\" text-anchor=\"end\">{:g}{}</text>\n",
        kLeft, y, kLeft + kPlotW, y, kLeft - 4, y + 3, top * k / 4, unit);
  }
  // Each label is centred under its stage's column, and the Another stage is labelled "A" instead
  // of its number.
  for (int i = 0; i < kStages; ++i)
    s += fmt::format(
        "<text x=\"{:.1f}\" y=\"{}\" fill=\"#8090b0\" text-anchor=\"middle\">{}</text>\n",
        kLeft + kStep * (i + 0.5), kTop + kPlotH + 13, i == kAnotherStage ? "A" : std::to_string(i));
  s += fmt::format("<text x=\"{}\" y=\"{}\" fill=\"#8090b0\" text-anchor=\"middle\">stage</text>\n",
                   kLeft + kPlotW / 2, kTop + kPlotH + 26);
  return s;
}

std::string BossChart(const std::vector<NamedReport>& runs) {
  std::string svg = Frame(0, "boss beaten (% of games reaching the stage)", 100, "%");
  // The shaded target band runs from 75 % to 95 %. Y(95, 100) = 40.5 and Y(75, 100) = 66.5, so the
  // band is 26 px tall.
  svg += fmt::format(
      "<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"#2c6e49\" "
      "opacity=\"0.35\"/>\n",
      kLeft, Y(kBandHigh, 100), kPlotW, Y(kBandLow, 100) - Y(kBandHigh, 100));
  // Each stage column, less a 4 px margin, is split evenly among the policies, so bar k sits k
  // widths to the right. The max with 1 keeps an empty run list from dividing by zero.
  double bar = (kStep - 4) / static_cast<double>(std::max<size_t>(1, runs.size()));
  for (size_t k = 0; k < runs.size(); ++k)
    for (int i = 0; i < kStages; ++i) {
      // A stage that no game reached gets no bar at all.
      if (!runs[k].report->Reached(i)) continue;
      double top = Y(runs[k].report->BeatenPercent(i), 100);
      svg += fmt::format(
          "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
          kLeft + kStep * i + 2 + bar * static_cast<double>(k), top, bar,
          kTop + kPlotH - top, kColours[k % std::size(kColours)]);
    }
  return svg + "</g>\n";
}

std::string LevelChart(const std::vector<NamedReport>& runs) {
  // The scale starts at 10, grows to the largest mean level or ordinary enemy high level, then
  // rounds up to a multiple of 20: 47 becomes 60, and 10 becomes 20.
  double top = 10;
  for (const NamedReport& run : runs)
    for (int i = 0; i < kStages; ++i)
      top = std::max({top, run.report->MeanLevel(i),
                      static_cast<double>(run.report->levels(i).ordinary.high)});
  top = std::ceil(top / 20) * 20;
  std::string svg = Frame(kW, "hero level on arrival (mean) and enemy levels", top, "");
  // The enemy level ranges are drawn once, taken from the first run's report.
  if (!runs.empty())
    for (int i = 0; i < kStages; ++i) {
      const LevelRange& r = runs.front().report->levels(i).ordinary;
      svg += fmt::format(
          "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#5a6a8c\" "
          "opacity=\"0.6\"/>\n",
          kLeft + kStep * i + 3, Y(r.high, top), kStep - 6,
          std::max(2.0, Y(r.low, top) - Y(r.high, top)));
    }
  for (size_t k = 0; k < runs.size(); ++k) {
    const char* colour = kColours[k % std::size(kColours)];
    std::string points;
    for (int i = 0; i < kStages; ++i) {
      // Unreached stages are left out of the points, so the polyline joins the nearest reached
      // stages directly.
      if (!runs[k].report->Reached(i)) continue;
      double x = kLeft + kStep * (i + 0.5), y = Y(runs[k].report->MeanLevel(i), top);
      points += fmt::format("{:.1f},{:.1f} ", x, y);
      svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.5\" fill=\"{}\"/>\n", x, y,
                         colour);
    }
    // Drops the space left after the last point.
    if (!points.empty()) points.pop_back();
    svg += fmt::format(
        "<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", points,
        colour);
  }
  return svg + "</g>\n";
}

}  // namespace

std::string PlotSvg(const std::vector<NamedReport>& runs, unsigned long seed) {
  // The extra 16 px of height below both charts is the strip the legend is written into.
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
      "font-family=\"sans-serif\" font-size=\"10\">\n"
      "<rect width=\"{}\" height=\"{}\" fill=\"#101828\"/>\n",
      2 * kW, kH + 16, 2 * kW, kH + 16);
  // The legend: one swatch per policy with its number of games, then the seed.
  double x = kLeft;
  for (size_t k = 0; k < runs.size(); ++k) {
    svg += fmt::format(
        "<rect x=\"{:.0f}\" y=\"{}\" width=\"10\" height=\"10\" fill=\"{}\"/>\n"
        "<text x=\"{:.0f}\" y=\"{}\" fill=\"#8090b0\">{} ({} games)</text>\n",
        x, kH + 1, kColours[k % std::size(kColours)], x + 14, kH + 10, runs[k].policy,
        runs[k].report->games());
    // Legend entries are 150 px apart, and the seed is written after the last one.
    x += 150;
  }
  svg += fmt::format("<text x=\"{:.0f}\" y=\"{}\" fill=\"#8090b0\">seed {}</text>\n", x, kH + 10,
                     seed);
  svg += BossChart(runs);
  svg += LevelChart(runs);
  return svg + "</svg>\n";
}

}  // namespace np::balance
