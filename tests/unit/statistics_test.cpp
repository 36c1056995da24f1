// The chances of walking and of the deal, counted over long seeded runs. The runs are
// repeatable, and the bounds lie six standard deviations out, so a correct draw can't fail
// them while a wrong weight or a missing outcome does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "testing/fake_platform.h"
#include "journey/journey.h"
#include "panels/panels.h"
#include "core/seeded_draws.h"
#include "shell/shell.h"

namespace np {
namespace {

class SeededPlatform : public test::FakePlatform {
 public:
  SeededPlatform() { draws_.Seed(20261212); }
  float Rnd() override { return draws_.Next(); }
  void OnLog(const std::string& text) override { ++lines[text]; }
  std::map<std::string, int> lines;

 private:
  SeededDraws draws_;
};

void ExpectNear(double count, double trials, double p, const char* what) {
  double sd = std::sqrt(trials * p * (1 - p));
  EXPECT_NEAR(count, trials * p, 6 * sd + 1) << what;
}

TEST(Statistics, WalkingMeetsEnemiesAndNarratesAtItsRates) {
  SeededPlatform platform;
  Game g{platform};
  g.s.TimeLeft = 100;
  g.s.Level = 1;
  const int steps = 200000;
  int ordinary[5] = {}, star = 0;
  for (int i = 0; i < steps; ++i) {
    g.s.ScreenMode = 0;
    g.s.EventKind.clear();
    g.s.EnemyNo = 0;
    Advance(g);
    if (g.s.EventKind == ev::kBattle) {
      if (g.s.EnemyNo == 5) ++star; else ++ordinary[g.s.EnemyNo];
    }
  }
  for (int n = 0; n < 5; ++n) ExpectNear(ordinary[n], steps, 49.0 / 2500, "each ordinary enemy");
  ExpectNear(star, steps, 1.0 / 500, "the star enemy");
  ExpectNear(platform.lines["・"], steps, 9.0 / 11, "the plain step");
  for (const char* line : {"スターダスト「・・・・」", "ここは広すぎる。", "スターダスト「あ、流れ星？」"})
    ExpectNear(platform.lines[line], steps, 3.0 / 440, line);
  EXPECT_EQ(g.s.LightYears, steps);
}

TEST(Statistics, TheDealWeighsEachCodeByItsCount) {
  SeededPlatform platform;
  Game g{platform};
  InitPanelStock(g);
  g.s.StagePanels = g.s.PanelStock;
  g.s.StagePanels[11] = 4;  // a bought special attack: out of the deal at tension 0
  const int deals = 40000;
  std::map<int, int> first;
  for (int i = 0; i < deals; ++i) {
    DealHand(g);
    ++first[g.s.Hand[0]];
  }
  const double total = 22;
  const int counts[9] = {0, 5, 5, 2, 1, 1, 1, 2, 5};
  for (int code = 1; code <= 8; ++code)
    ExpectNear(first[code], deals, counts[code] / total, PanelName(code).c_str());
  EXPECT_EQ(first[11], 0);

  g.s.Tension = 1;
  first.clear();
  for (int i = 0; i < deals; ++i) {
    DealHand(g);
    ++first[g.s.Hand[0]];
  }
  ExpectNear(first[11], deals, 4 / 26.0, "TgFg at tension 1");
  ExpectNear(first[1], deals, 5 / 26.0, "ひといき at tension 1");
}

}  // namespace
}  // namespace np
