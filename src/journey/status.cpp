// The status display: every caption, the two HP gauges and the tension scale, and the display
// shown or hidden as a whole.
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <fmt/format.h>

#include "core/output.h"
#include "core/text.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

constexpr double kGaugeWidth = 2175;
const std::string kNoName;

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

// A caption is written again only when the values it shows have changed: at the highest
// tension the game presses thirty times a second, and most presses change one caption.
template <class... Values>
class CaptionMemo {
 public:
  // Runs `write` unless the values are those of the last write. Comparing copies nothing.
  template <class Write, class... Now>
  void Update(Write&& write, const Now&... now) {
    if (last_ && *last_ == std::tie(now...)) return;
    last_.emplace(now...);
    write();
  }

 private:
  std::optional<std::tuple<Values...>> last_;
};

struct StatusShown {
  CaptionMemo<Language, std::string_view, long, long, long, long, long> hero;
  CaptionMemo<Language, std::string, long, long, long, long, long> enemy;
  CaptionMemo<Language, std::string, long> weapon;
  CaptionMemo<Language, long> stardust, exp;
  CaptionMemo<Language, long, long, long> distance;
  CaptionMemo<Language, int, std::string> stage;
};

StatusShown& Shown(Game& g) {
  if (!g.statusShown) g.statusShown = std::make_shared<StatusShown>();
  return *static_cast<StatusShown*>(g.statusShown.get());
}

constexpr std::array<Rgb, 6> kTensionLit = {
    Rgb{0, 0, 255}, Rgb{0, 255, 0}, Rgb{255, 255, 0},
    Rgb{255, 128, 0}, Rgb{255, 0, 0}, Rgb{255, 0, 255}};

}  // namespace

void WriteDistance(Game& g) {
  const GameState& s = g.s;
  Shown(g).distance.Update(
      [&] {
        SayInto(g.f.Label8->caption, g, "{}光年走破\r残り{}ナノ秒\r堕とした星：{}コ",
                s.LightYears, s.TimeLeft, s.StarsDropped);
      },
      g.language, long{s.LightYears}, long{s.TimeLeft}, long{s.StarsDropped});
}

void RefreshStatus(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  StatusShown& shown = Shown(g);
  // The hero's name is the catalogue's, which lives as long as the program.
  const std::string_view hero = Text(g.language, kHero);
  shown.hero.Update(
      [&] { WriteBlock(f.Label2->caption, g, hero, s.Level, s.HP, s.MaxHP, s.MP, s.MaxMP); },
      g.language, hero, long{s.Level}, long{s.HP}, long{s.MaxHP}, long{s.MP}, long{s.MaxMP});
  f.Shape2->width = GaugeWidth(s.HP, s.MaxHP);
  const std::string& weapon = s.WeaponNames[s.WeaponNo];
  const long power = s.WeaponPowers[s.WeaponNo];
  shown.weapon.Update([&] { SayInto(f.Label6->caption, g, "{}  >>攻撃力{}", weapon, power); },
                      g.language, weapon, power);
  shown.stardust.Update(
      [&] { SayInto(f.Label7->caption, g, "星くず：     {}Ｐｓ．", s.Stardust); }, g.language,
      long{s.Stardust});
  WriteDistance(g);
  const std::string& stageName = s.StageNo < kStages ? s.StageNames[s.StageNo] : kNoName;
  shown.stage.Update(
      [&] {
        f.Label9->caption.assign("stage").append(StageText(s.StageNo));
        SayInto(f.Label10->caption, g, "『{}』", stageName);
      },
      g.language, int{s.StageNo}, stageName);
  shown.exp.Update([&] { SayInto(f.Label13->caption, g, "Exp：{}／100", s.Exp); }, g.language,
                   long{s.Exp});
  shown.enemy.Update(
      [&] {
        if (s.EnemyName.empty()) {
          f.Label3->caption.clear();
        } else {
          WriteBlock(f.Label3->caption, g, s.EnemyName, s.EnemyLevel, s.EnemyHP, s.EnemyMaxHP,
                     s.EnemyMP, s.EnemyMaxMP);
        }
      },
      g.language, s.EnemyName, long{s.EnemyLevel}, long{s.EnemyHP}, long{s.EnemyMaxHP},
      long{s.EnemyMP}, long{s.EnemyMaxMP});
  f.Shape3->width = s.EnemyName.empty() ? 0 : GaugeWidth(s.EnemyHP, s.EnemyMaxHP);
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
