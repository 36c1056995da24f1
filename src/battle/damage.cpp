// The damage formula shared by every attack of the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/battle.h"
#include "core/text.h"

namespace np {

namespace {

// A sum or difference of two Integers, held within the Integer range.
Integer ClampInteger(int value) {
  return static_cast<Integer>(std::clamp(value, int{std::numeric_limits<Integer>::min()},
                                          int{std::numeric_limits<Integer>::max()}));
}

}  // namespace

Integer Damage(Game& g, Integer attack, Integer defence) {
  const float r1 = g.pf.Rnd();
  const float r2 = g.pf.Rnd();
  const double a = attack;
  const double d = defence;

  // A point between the defence and the attack, and a random fraction of their mean.
  const float e = static_cast<float>((1.0 - r1) * d + r1 * a);
  const float m = static_cast<float>(ClampInteger(attack + defence) / 2.0 * r2);
  const float x = m > e ? static_cast<float>(1.0 - r1) : r1;

  const Integer lead = ClampInteger(attack - defence);
  const double bonus = lead > 0 ? lead : 0;
  // A negative attack has no real power; it deals only what its lead gives.
  const double power = attack < 0 ? 0.0 : std::pow(a, static_cast<double>(x));
  const double result = std::nearbyint(power + bonus);
  return static_cast<Integer>(std::min(result, double{std::numeric_limits<Integer>::max()}));
}

std::string DamageLine(const Game& g, const std::string& target, Integer damage) {
  return Say(g, "{}に {} ダメージ！", target, damage);
}

Long SaturatedAdd(Long value, std::int64_t amount) {
  const std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<Long>(std::clamp(sum, std::int64_t{std::numeric_limits<Long>::min()},
                                      std::int64_t{std::numeric_limits<Long>::max()}));
}

}  // namespace np
