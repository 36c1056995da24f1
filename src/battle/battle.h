// Battles: the encounter, turns, the damage formula, victory and defeat.
#pragma once

#include <cstdint>

#include "shell/game.h"

namespace np {

void BattleEvent(Game& g);
void Encounter(Game& g);
void HeroTurn(Game& g);
void HeroAttack(Game& g);
void EnemyTurn(Game& g);
void BattleWon(Game& g);
void BattleLost(Game& g);

// The one damage formula: draws r1 then r2.
Integer Damage(Game& g, Integer attack, Integer defence);

// value + amount, held within the range of a Long (hit points and experience never wrap).
Long SaturatedAdd(Long value, std::int64_t amount);

}  // namespace np
