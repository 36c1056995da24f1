// The balance curves of one or more policies as a small SVG plot.
#pragma once

#include <string>
#include <vector>

#include "report.h"

namespace np::balance {

struct NamedReport {
  std::string policy;
  const Report* report;
};

// Two charts side by side: the boss beaten per stage, over the band a human's bosses aim for,
// and the hero's mean level on arrival over the stage's ordinary enemy levels. One colour per
// policy, in the order given.
std::string PlotSvg(const std::vector<NamedReport>& runs, unsigned long seed);

}  // namespace np::balance
