// The ordinary attacks: the hero's blow and the enemy's turn.
#include <string>

#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "core/text.h"

namespace np {

// Runs one step per call, chosen by EventStep: step 0 announces the blow, and step 1 deals the
// damage and starts the next battle event; any other step does nothing.
void HeroAttack(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      AddLog(g, Say(g, "{}の攻撃、", Say(g, kHero)));
      break;
    case 1:
      g.battle.HeroDamage = Damage(g, s.Attack, s.EnemyLevel);
      s.EnemyHP = SaturatedAdd(s.EnemyHP, -g.battle.HeroDamage);
      AddLog(g, DamageLine(g, s.EnemyName, g.battle.HeroDamage));
      // Enemy hit points below 1 win the battle; otherwise the enemy takes its turn.
      StartEvent(g, ev::kBattle, s.EnemyHP < 1 ? ev::kBattleWon : ev::kEnemyTurn);
      break;
    default:
      break;
  }
}

void EnemyTurn(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      AddLog(g, Say(g, "・"));
      break;
    case 1:
      AddLog(g, Say(g, "＞{}の攻撃、", s.EnemyName));
      break;
    case 2:
      // Damage draws two random numbers, so the draws follow the order of the steps.
      g.battle.EnemyDamage = Damage(g, s.EnemyAttack, s.Level);
      s.HP = SaturatedAdd(s.HP, -g.battle.EnemyDamage);
      AddLog(g, DamageLine(g, Say(g, kHero), g.battle.EnemyDamage));
      // At 0 hit points or fewer the hero loses; otherwise the turn passes back to the hero.
      StartEvent(g, ev::kBattle, s.HP <= 0 ? ev::kBattleLost : ev::kHeroTurn);
      break;
    default:
      break;
  }
}

}  // namespace np
