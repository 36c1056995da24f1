// The steps of each panel, called by the panel event's dispatcher; shared helpers of the
// panel files.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game.h"

namespace np {

void PanelRest(Game& g);
void PanelEscape(Game& g);
void PanelLaugh(Game& g);
void PanelBlank(Game& g);
void PanelInn(Game& g);
void PanelWeaponShop(Game& g);
void PanelSkillShop(Game& g);
void PanelMagicShop(Game& g);
void PanelAngel(Game& g);
void PanelTgFg(Game& g);
void PanelStSw(Game& g);
void PanelMssL(Game& g);
void PanelNcPt(Game& g);
void PanelThBt(Game& g);

// True when the running panel was used during a battle.
inline bool InBattle(const Game& g) { return g.s.EventKind == ev::kPanelInBattle; }

// A computed amount rounded to the nearest whole number (ties to even), held within a Long.
inline Long RoundToLong(double value) {
  const double rounded = std::nearbyint(value);
  return static_cast<Long>(std::clamp(rounded, double{std::numeric_limits<Long>::min()},
                                      double{std::numeric_limits<Long>::max()}));
}

}  // namespace np
