// Battles: the encounter, turns, the damage formula and victory. Each step procedure runs one
// step of its battle event; the event table of the journey calls them by the event's name.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

namespace np {

void Encounter(Game& g);
void HeroTurn(Game& g);
void HeroAttack(Game& g);
void EnemyTurn(Game& g);
void BattleWon(Game& g);

// The one damage formula: draws r1 then r2.
Integer Damage(Game& g, Integer attack, Integer defence);
// The log line of a blow: "NAMEに N ダメージ！".
std::string DamageLine(const Game& g, const std::string& target, Integer damage);

// value + amount, held within the range of a Long (hit points and experience never wrap).
Long SaturatedAdd(Long value, std::int64_t amount);

}  // namespace np
