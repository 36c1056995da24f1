// One step of walking: a light-year, then the boss scene, an enemy or a line of narration.
#include <array>

#include "core/output.h"
#include "core/text.h"
#include "journey/journey.h"

namespace np {
namespace {

// Entries are picked with UniformInt(g, 12) at the end of Advance, so this array's length and that
// bound must change together.
constexpr std::array<Key, 12> kNarration = {
    "{}「・・・・」",
    "星屑をまき散らし、彼方をめざす。",
    "そこにはなにもなかった。",
    "ここはひどく寒い。",
    "果てしなく世界は広がっている。",
    "ここは広すぎる。",
    "次の星までどのくらいだろうか？",
    "ひたすらに虚空を走り続ける。",
    "どこまでも駆け抜ける。",
    "虚無虚無虚無・・・・",
    "{}「敵は！？敵はいねーのか！？」",
    "{}「あ、流れ星？」",
};

constexpr Long kMaxLightYears = 99999999;

}  // namespace

void Advance(Game& g) {
  GameState& s = g.s;
  if (s.LightYears < kMaxLightYears) ++s.LightYears;
  // Once time has run out, walking ends: the status display hides and the boss script starts with
  // its first line logged at once.
  if (s.TimeLeft <= 0) {
    ShowStatus(g, false);
    s.ScreenMode = mode::kStory;
    s.ScriptKind = script::kBoss;
    ScriptStep(g);
    return;
  }
  if (UniformInt(g, 10) == 0) {
    s.ScreenMode = mode::kBattleCommand;
    s.EventKind = ev::kBattle;
    s.EventName = ev::kEncounter;
    s.EventStep = 0;
    // Within an encounter, a further draw of 0 from UniformInt(g, 50) brings the star enemy; any
    // other draw picks an ordinary enemy.
    s.EnemyNo = UniformInt(g, 50) == 0 ? kStarEnemySlot
                                       : static_cast<Byte>(UniformInt(g, kOrdinaryEnemies));
    RunEvent(g);
    return;
  }
  // With no encounter, a draw of 0 out of 11 logs narration; any other draw logs a plain dot.
  if (UniformInt(g, 11) != 0) AddLog(g, Say(g, "・"));
  else AddLog(g, HeroLine(g, kNarration[UniformInt(g, 12)]));
}

}  // namespace np
