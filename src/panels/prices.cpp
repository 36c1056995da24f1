#include "panels/prices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "panels/panel_steps.h"

namespace np {

namespace {

constexpr Integer kMostAngels = 10;

// Base price of the skill shop by tension; at 0 the shop is closed.
constexpr std::array<double, 6> kSkillPriceBase = {0, 500, 2000, 5000, 25000, 999999};

int ShopTension(const GameState& s) { return std::min<int>(s.Tension, 5); }

}  // namespace

Long InnPrice(const GameState& s) { return Long{s.StageNo} * 100; }

std::optional<Long> WeaponPrice(const GameState& s) {
  // An empty name ends the list, and a list that fills every name ends at the last.
  const int next = s.WeaponNo + 1;
  if (next >= kWeapons || s.WeaponNames[next].empty()) return std::nullopt;
  return Long{s.WeaponNo} * 500;
}

Byte SkillOnSale(const GameState& s) {
  const int tension = ShopTension(s);
  return tension == 0 ? Byte{0} : static_cast<Byte>(panel::kTgFg - 1 + tension);
}

std::optional<Long> SkillPrice(const GameState& s) {
  const Byte code = SkillOnSale(s);
  if (code == 0) return std::nullopt;
  const int tension = ShopTension(s);
  const Integer owned = s.PanelStock[code];
  if (owned >= 6 - tension) return std::nullopt;
  // Each panel already owned makes the next one ten times dearer.
  return RoundToLong(kSkillPriceBase[tension] * std::pow(10.0, owned));
}

std::optional<Long> MagicPrice(const GameState& s) {
  const Integer owned = s.PanelStock[panel::kAngel];
  if (owned >= kMostAngels) return std::nullopt;
  return RoundToLong(std::pow(owned + 1.0, 3) * 1000);
}

}  // namespace np
