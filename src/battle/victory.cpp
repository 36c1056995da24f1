// Victory: experience and 星屑, level-ups one after another, and the star of a star enemy or
// a boss.
#include <cstdint>
#include <string>


#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "core/text.h"

namespace np {

namespace {

constexpr Integer kMaxLevel = 9999;
constexpr Long kMaxStardust = 99999999;
constexpr Integer kMaxStars = 9999;
constexpr Long kExpPerLevel = 100;

// A star enemy or a boss drops a star, up to the cap.
void DropStar(Game& g) {
  if (g.s.StarsDropped < kMaxStars) {
    g.s.StarsDropped += 1;
    AddLog(g, Say(g, "星をひとつ堕としたッ！！！！！！！"));
  } else {
    AddLog(g, Say(g, "もう星は堕ちない。"));
  }
}

// Either one level-up (the growth steps follow) or the end of the victory by the enemy's slot.
void LevelUpOrFinish(Game& g) {
  GameState& s = g.s;
  if (s.Exp >= kExpPerLevel) {
    if (s.Level >= kMaxLevel) {
      s.Exp = 0;
      AddLog(g, Say(g, "{}のレベルは上がらない。", Say(g, kHero)));
      s.EventStep = 2;
    } else {
      s.Exp -= kExpPerLevel;
      s.Level += 1;
      AddLog(g, Say(g, "{}はレベルが上がった！！！", Say(g, kHero)));
    }
    return;
  }
  if (s.EnemyNo == kStarEnemySlot) {
    DropStar(g);
    s.ScreenMode = mode::kWalking;
  } else if (s.EnemyNo == kBossSlot) {
    DropStar(g);
    StartEvent(g, ev::kStageStatus, ev::kStageClear);
  } else {
    AddLog(g, Say(g, "・"));
    s.ScreenMode = mode::kWalking;
  }
}

}  // namespace

void BattleWon(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      AddLog(g, Say(g, "{}をチリに帰した！！", s.EnemyName));
      break;
    case 1:
      ShowPicture(g, *g.f.Pics[1]);
      HideBanner(g);
      s.EnemyName.clear();
      s.Exp = SaturatedAdd(s.Exp, s.EnemyExp);
      AddLog(g, Say(g, "{} の経験値を獲得、", s.EnemyExp));
      break;
    case 2:
      // The amount logged is the amount actually gained under the cap.
      if (std::int64_t{s.EnemyStardust} + s.Stardust > kMaxStardust) {
        s.EnemyStardust = kMaxStardust - s.Stardust;
      }
      s.Stardust += s.EnemyStardust;
      AddLog(g, Say(g, "星屑 {} Ｐｓ．を収穫！", s.EnemyStardust));
      break;
    case 3:
      LevelUpOrFinish(g);
      break;
    case 4:
      g.battle.Growth = static_cast<Integer>(UniformInt(g, 5) + 1);
      s.MaxHP = SaturatedAdd(s.MaxHP, g.battle.Growth);
      AddLog(g, Say(g, "最大ＨＰが {} 上がった！", g.battle.Growth));
      g.battle.Growth = static_cast<Integer>(UniformInt(g, 3));
      if (g.battle.Growth == 0) s.EventStep = 2;
      break;
    case 5:
      s.MaxMP = SaturatedAdd(s.MaxMP, g.battle.Growth);
      AddLog(g, Say(g, "最大ＭＰが {} 上がった！", g.battle.Growth));
      s.EventStep = 2;
      break;
    default:
      break;
  }
}

}  // namespace np
