// What the inn and the shops ask at this moment: the figures their first step quotes, for the
// shops themselves and for anyone who wants to tell the player before a panel is used.
#pragma once

#include <optional>

#include "state/game_state.h"

namespace np {

// A night at the inn.
Long InnPrice(const GameState& s);
// The fee for the next weapon; nothing when the hero holds the last one.
std::optional<Long> WeaponPrice(const GameState& s);
// The special-attack panel the skill shop sells at the current tension; 0 when it is closed.
Byte SkillOnSale(const GameState& s);
// The price of that panel; nothing when it is closed or the panel is sold out.
std::optional<Long> SkillPrice(const GameState& s);
// The price of the next angel panel; nothing when it is sold out.
std::optional<Long> MagicPrice(const GameState& s);

}  // namespace np
