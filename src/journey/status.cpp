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

constexpr double kGaugeWidth = 2175;

double GaugeWidth(Long hp, Long maxHp) {
  if (hp < 0) return 0;
  if (hp > maxHp) return kGaugeWidth;
  if (maxHp == 0) return 0;  // no HP of no maximum: an empty gauge
  return static_cast<double>(hp) * kGaugeWidth / static_cast<double>(maxHp);
}

void WriteBlock(std::string& caption, const Game& g, std::string_view name, long level, long hp,
                long maxHp, long mp, long maxMp) {
  SayInto(caption, g, "{}  LV{}\rＨＰ：{}／{}\r\rＭＰ：{}／{}", name, level, hp, maxHp, mp,
          maxMp);
}

constexpr std::array<Rgb, 6> kTensionLit = {
    Rgb{0, 0, 255}, Rgb{0, 255, 0}, Rgb{255, 255, 0},
    Rgb{255, 128, 0}, Rgb{255, 0, 0}, Rgb{255, 0, 255}};

}  // namespace

void WriteDistance(Game& g) {
  const GameState& s = g.s;
  SayInto(g.f.Label8->caption, g, "{}光年走破\r残り{}ナノ秒\r堕とした星：{}コ", s.LightYears,
          s.TimeLeft, s.StarsDropped);
}

void RefreshStatus(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  WriteBlock(f.Label2->caption, g, Text(g.language, kHero), s.Level, s.HP, s.MaxHP, s.MP,
             s.MaxMP);
  f.Shape2->width = GaugeWidth(s.HP, s.MaxHP);
  SayInto(f.Label6->caption, g, "{}  >>攻撃力{}", s.WeaponNames[s.WeaponNo],
          s.WeaponPowers[s.WeaponNo]);
  SayInto(f.Label7->caption, g, "星くず：     {}Ｐｓ．", s.Stardust);
  WriteDistance(g);
  f.Label9->caption.assign("stage").append(StageText(s.StageNo));
  const std::string_view stageName =
      s.StageNo < kStages ? std::string_view(s.StageNames[s.StageNo]) : std::string_view();
  SayInto(f.Label10->caption, g, "『{}』", stageName);
  SayInto(f.Label13->caption, g, "Exp：{}／100", s.Exp);
  if (!s.EnemyName.empty()) {
    WriteBlock(f.Label3->caption, g, s.EnemyName, s.EnemyLevel, s.EnemyHP, s.EnemyMaxHP,
               s.EnemyMP, s.EnemyMaxMP);
    f.Shape3->width = GaugeWidth(s.EnemyHP, s.EnemyMaxHP);
  } else {
    f.Label3->caption.clear();
    f.Shape3->width = 0;
  }
  if (s.ScreenMode == mode::kStory) HidePanels(g);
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
  for (Element* e : f.Label5) e->visible = visible;
}

}  // namespace np
