// The status display: every caption, the two HP gauges and the tension scale, and the display
// shown or hidden as a whole.
#include <array>
#include <cmath>
#include <fmt/format.h>

#include "core/output.h"
#include "core/text.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

// The width of a full HP gauge.
constexpr double kGaugeWidth = 2175;

// The order of the checks matters: HP above a zero maximum already gives a full gauge. For
// example, HP 50 of 100 gives 50 × 2175 / 100 = 1087.5.
double GaugeWidth(Long hp, Long maxHp) {
  if (hp < 0) return 0;
  if (hp > maxHp) return kGaugeWidth;
  if (maxHp == 0) return 0;  // no HP of no maximum: an empty gauge
  return static_cast<double>(hp) * kGaugeWidth / static_cast<double>(maxHp);
}

// Each "\r" starts a new line, so the HP line and the MP line have a blank line between them.
std::string Block(const Game& g, const std::string& name, long level, long hp, long maxHp,
                  long mp, long maxMp) {
  return Say(g, "{}  LV{}\rＨＰ：{}／{}\r\rＭＰ：{}／{}", name, level, hp, maxHp, mp, maxMp);
}

// Indexed by tension 0 to 5; only the current tension's mark is lit, and the others are grey,
// except the last, which is black.
constexpr std::array<Rgb, 6> kTensionLit = {
    Rgb{0, 0, 255}, Rgb{0, 255, 0}, Rgb{255, 255, 0},
    Rgb{255, 128, 0}, Rgb{255, 0, 0}, Rgb{255, 0, 255}};

}  // namespace

std::string DistanceText(const Game& g) {
  const GameState& s = g.s;
  return Say(g, "{}光年走破\r残り{}ナノ秒\r堕とした星：{}コ", s.LightYears, s.TimeLeft,
             s.StarsDropped);
}

void RefreshStatus(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  f.Label2->caption = Block(g, Say(g, kHero), s.Level, s.HP, s.MaxHP, s.MP, s.MaxMP);
  f.Shape2->width = GaugeWidth(s.HP, s.MaxHP);
  f.Label6->caption = Say(g, "{}  >>攻撃力{}", s.WeaponNames[s.WeaponNo], s.WeaponPowers[s.WeaponNo]);
  f.Label7->caption = Say(g, "星くず：     {}Ｐｓ．", s.Stardust);
  f.Label8->caption = DistanceText(g);
  f.Label9->caption = "stage" + StageText(s.StageNo);
  f.Label10->caption = Say(g, "『{}』", s.StageNo < kStages ? s.StageNames[s.StageNo] : "");
  f.Label13->caption = Say(g, "Exp：{}／100", s.Exp);
  // With no enemy name, the enemy block and its gauge are emptied.
  if (!s.EnemyName.empty()) {
    f.Label3->caption = Block(g, s.EnemyName, s.EnemyLevel, s.EnemyHP, s.EnemyMaxHP, s.EnemyMP,
                              s.EnemyMaxMP);
    f.Shape3->width = GaugeWidth(s.EnemyHP, s.EnemyMaxHP);
  } else {
    f.Label3->caption.clear();
    f.Shape3->width = 0;
  }
  if (s.ScreenMode == mode::kStory) HidePanels(g);
  // A tension outside 0 to 5 leaves every mark unlit.
  for (int i = 0; i < 6; ++i) {
    Rgb unlit = i == 5 ? RGB(0, 0, 0) : RGB(128, 128, 128);
    f.Label5[i]->foreColor = s.Tension == i ? kTensionLit[i] : unlit;
  }
}

void ShowStatus(Game& g, bool visible) {
  Form& f = g.f;
  for (Element* e : {f.Label2, f.Label3, f.Label4, f.Label6, f.Label7, f.Label8, f.Label9,
                     f.Label10, f.Label13, f.Shape2, f.Shape3})
    e->visible = visible;
  // The six tension marks are a separate array, so they are shown or hidden in their own loop.
  for (Element* e : f.Label5) e->visible = visible;
}

}  // namespace np
