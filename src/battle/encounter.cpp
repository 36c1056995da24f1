// The encounter with its first-move draw, and the hero's turn.
#include <string>

#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "core/text.h"

namespace np {

void Encounter(Game& g) {
  if (g.s.EventStep != 0) return;
  GameState& s = g.s;
  const Byte n = s.EnemyNo;
  if (n >= kEnemySlots) return;  // no such row in the enemy table
  s.EnemyName = s.EnemyNames[n];
  s.EnemyLevel = s.EnemyLevels[n];
  s.EnemyExp = s.EnemyExps[n];
  s.EnemyStardust = s.EnemyStardusts[n];
  s.EnemyMaxHP = s.EnemyMaxHPs[n];
  s.EnemyMaxMP = s.EnemyMaxMPs[n];
  s.EnemyAttack = s.EnemyAttacks[n];
  s.EnemyHP = s.EnemyMaxHP;
  s.EnemyMP = s.EnemyMaxMP;

  if (n == kStarEnemySlot) {
    SetPicture(*g.f.PicOPP, g.f.PicSTAR->picture);
    ShowBanner(g, Say(g, "ＳｔａｒＥｎｅｍｙ"), 14, RGB(255, 255, 0), 4);
  } else if (n == kBossSlot) {
    SetPicture(*g.f.PicOPP, g.f.PicBoss->picture);
    ShowBanner(g, Say(g, "Ｂｏｓｓ！！！！"), 14, RGB(128, 0, 255), 10);
  } else {
    SetPicture(*g.f.PicOPP, g.f.PicENM[n]->picture);
  }
  ShowPicture(g, *g.f.PicOPP);
  AddLog(g, Say(g, "{}と遭遇！！", s.EnemyName));
  s.ScreenMode = mode::kEventRunning;

  // The hero moves first with probability Level / (Level + EnemyLevel); the sum is taken in
  // int so that two large levels cannot wrap.
  const int k = UniformInt(g, int{s.Level} + int{s.EnemyLevel});
  StartEvent(g, ev::kBattle, k < s.Level ? ev::kHeroTurn : ev::kEnemyTurn);
}

void HeroTurn(Game& g) {
  switch (g.s.EventStep) {
    case 0:
      AddLog(g, Say(g, "・"));
      break;
    case 1:
      AddLog(g, Say(g, "＞{}のターンです", Say(g, kHero)));
      g.s.ScreenMode = mode::kBattleCommand;
      break;
    default:
      break;
  }
}

}  // namespace np
